/*
 * Keeps the hub's mode buttons in step with the championships they lead to. GetChampionship turns
 * a button's GameMode into a championship, and each Refresh reads that championship's state,
 * switches the matching containers on and off, and fills in the next fixture or the final result.
 * The play-off and winter games buttons share ShowStage, PopulateFixture and ShowResult, and
 * differ in how they judge success. No championship is cached between refreshes.
 */
#include "competitions/hub/mode_buttons.h"

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hub/fixture_sides.h"
#include "competitions/stages/league.h"
#include "competitions/tournament_runner.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"

namespace Championship {

using Club::FranchiseTeamManager;

using Engine::Localization::Translate;
using RoundType = ChampionshipBase::RoundType;

ENGINE_ENUM(ModeButton::ChampionshipType)
    .Values({"Franchise", "Online", "PlayOffs", "WinterGames"});

ENGINE_TYPE(ModeButton, Shell::HubButton).Field("GameMode", &ModeButton::GameMode);

ENGINE_TYPE(PlayButton, ModeButton)
    .Field("NextMatchContainer", &PlayButton::NextMatchContainer)
    .Field("EndOfSeasonContainer", &PlayButton::EndOfSeasonContainer)
    .Field("ButtonName", &PlayButton::ButtonName)
    .Field("HomeTeamName", &PlayButton::HomeTeamName)
    .Field("AwayTeamName", &PlayButton::AwayTeamName)
    .Field("HomeTeamShirt", &PlayButton::HomeTeamShirt)
    .Field("AwayTeamShirt", &PlayButton::AwayTeamShirt)
    .Field("HomeTeamOverall", &PlayButton::HomeTeamOverall)
    .Field("HomeTeamOverallRadial", &PlayButton::HomeTeamOverallRadial)
    .Field("AwayTeamOverall", &PlayButton::AwayTeamOverall)
    .Field("AwayTeamOverallRadial", &PlayButton::AwayTeamOverallRadial)
    .Field("MatchNumber", &PlayButton::MatchNumber)
    .Field("Message", &PlayButton::Message);

ENGINE_TYPE(PlayOffButton, ModeButton)
    .Field("NotStartedContainer", &PlayOffButton::NotStartedContainer)
    .Field("InProgressContainer", &PlayOffButton::InProgressContainer)
    .Field("FinishedContainer", &PlayOffButton::FinishedContainer)
    .Field("WonContainer", &PlayOffButton::WonContainer)
    .Field("WinnerShirt", &PlayOffButton::WinnerShirt)
    .Field("WonMessage", &PlayOffButton::WonMessage)
    .Field("WonMessageId", &PlayOffButton::WonMessageId)
    .Field("LostContainer", &PlayOffButton::LostContainer)
    .Field("LoserShirt", &PlayOffButton::LoserShirt)
    .Field("LostMessage", &PlayOffButton::LostMessage)
    .Field("LostMessageId", &PlayOffButton::LostMessageId)
    .Field("NextFixtureContainer", &PlayOffButton::NextFixtureContainer)
    .Field("HomeTeamName", &PlayOffButton::HomeTeamName)
    .Field("AwayTeamName", &PlayOffButton::AwayTeamName)
    .Field("HomeTeamShirt", &PlayOffButton::HomeTeamShirt)
    .Field("AwayTeamShirt", &PlayOffButton::AwayTeamShirt)
    .Field("HomeTeamOverall", &PlayOffButton::HomeTeamOverall)
    .Field("HomeTeamOverallRadial", &PlayOffButton::HomeTeamOverallRadial)
    .Field("AwayTeamOverall", &PlayOffButton::AwayTeamOverall)
    .Field("AwayTeamOverallRadial", &PlayOffButton::AwayTeamOverallRadial)
    .Field("HomeTeamUserIcon", &PlayOffButton::HomeTeamUserIcon)
    .Field("AwayTeamUserIcon", &PlayOffButton::AwayTeamUserIcon);

// MedalIds and MedalSprites are both indexed by final position from 0, so their order must agree.
ENGINE_TYPE(WinterGamesButton, PlayOffButton)
    .Field("CurrentRound", &WinterGamesButton::CurrentRound)
    .Field("MedalImage", &WinterGamesButton::MedalImage)
    .Field("MedalMessage", &WinterGamesButton::MedalMessage)
    .Field("MedalMessageId", &WinterGamesButton::MedalMessageId)
    .Field("MedalIds", &WinterGamesButton::MedalIds)
    .Field("MedalSprites", &WinterGamesButton::MedalSprites);

namespace {

// Scene references may be left unset on a button; this helper and SetText skip those, which lets
// the callers drive all their containers and labels without testing each.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetValue(value);
}

// Null when the championship has no data for the id or the data is not a hockey team's.
std::shared_ptr<Club::HockeyTeamData> HockeyTeam(HockeyChampionshipBase& championship, int id) {
    return std::dynamic_pointer_cast<Club::HockeyTeamData>(championship.GetTeamData(id));
}

/// The user's club team in the championship's first league, if it holds one.
ClubLeagueTeam* UserLeagueTeam(HockeyChampionshipBase& championship) {
    LeagueBase* league = championship.GetLeague(0);
    if (!league) return nullptr;
    // The cast also covers a user who is not in the league: a null from the search stays null.
    return dynamic_cast<ClubLeagueTeam*>(league->FindTeamById(championship.GetUserTeamId()));
}

}  // namespace

// With a tournament runner, its answer for the mode is final, even when that is null. The active
// championship is used only when there is no runner or GameMode is none of the four values, and it
// too gives null if it is not a hockey championship. Callers must therefore be ready for null.
std::shared_ptr<HockeyChampionshipBase> ModeButton::GetChampionship() const {
    if (const TournamentRunner* runner = TournamentRunner::Instance()) {
        switch (GameMode) {
            case ChampionshipType::Franchise: return runner->GetLeague();
            case ChampionshipType::Online: return runner->GetOnline();
            case ChampionshipType::PlayOffs: return runner->GetPlayOffs();
            case ChampionshipType::WinterGames: return runner->GetWinterGames();
        }
    }
    auto* manager = ChampionshipManager::Instance();
    if (!manager) return nullptr;
    return std::dynamic_pointer_cast<HockeyChampionshipBase>(manager->ActiveChampionship);
}

void PlayButton::Refresh() {
    HubButton::Refresh();
    // Set again on every refresh, since ShowSeasonEnd replaces this label and a new season has to
    // get it back.
    if (ButtonName) ButtonName->SetValue(Translate("HUB/Button_NextGame"));
    const auto championship = GetChampionship();
    if (!championship) {
        // With no championship neither container applies, so both are hidden rather than left as
        // the last refresh had them.
        SetActive(NextMatchContainer, false);
        SetActive(EndOfSeasonContainer, false);
        return;
    }
    const bool seasonEnded = championship->GetCurrentRoundType() == RoundType::SeasonEnded;
    SetActive(NextMatchContainer, !seasonEnded);
    SetActive(EndOfSeasonContainer, seasonEnded);
    if (seasonEnded) return ShowSeasonEnd(*championship);

    const Fixture* fixture = championship->GetUserFixture();
    if (!fixture) return;
    // The overall rating comes from the user's current squad, and is 0 when there is no team
    // manager.
    const float clubOverall =
        FranchiseTeamManager::Instance()
            ? FranchiseTeamManager::Instance()->GetFranchise().Squad().TeamAttributes.Overall
            : 0.0f;
    ShowFixtureSides(*championship, fixture->HomeTeamId(), fixture->AwayTeamId(), clubOverall,
                     {HomeTeamName, HomeTeamShirt, HomeTeamOverall, HomeTeamOverallRadial},
                     {AwayTeamName, AwayTeamShirt, AwayTeamOverall, AwayTeamOverallRadial});
    if (const ClubLeagueTeam* team = UserLeagueTeam(*championship); team && MatchNumber) {
        // Played counts finished matches, so after 4 of them the label says 5.
        MatchNumber->SetValue(Engine::ReplaceAll(Translate("HUB/NextGame_GameNum"), "{NUM}",
                                                 std::to_string(team->Played + 1)));
    }
}

// Chooses the closing message from the user's final place. Position counts from 0, so 0 is the
// champion, and the promotion places are those below promotionPlaces.
void PlayButton::ShowSeasonEnd(HockeyChampionshipBase& championship) const {
    SetText(ButtonName, Translate("HUB/Button_NextGame_SeasonEnd"));
    SetText(MatchNumber, "");
    const ClubLeagueTeam* team = UserLeagueTeam(championship);
    // A user without a team in the league is given 5, which lies outside the default 2 promotion
    // places and so leads to the message without promotion.
    const int position = team ? team->Position : 5;
    int promotionPlaces = 2;
    int shownLevel = 2;
    if (const auto* league = dynamic_cast<const FranchiseLeague*>(&championship)) {
        promotionPlaces = league->GetNumberOfPromotedTeams();
        // A franchise league replaces both defaults; a DisplayLevel of 3 puts 4 in the message.
        shownLevel = league->SaveData->DisplayLevel() + 1;
    }
    // The champion is tested first, because position 0 would also pass the promotion test. With 2
    // promotion places, position 1 gets the promotion message and position 2 the one without.
    const char* term = position == 0                ? "HUB/NextGame_Message_Champs"
                       : position < promotionPlaces ? "HUB/NextGame_Message_Promotion"
                                                    : "HUB/NextGame_Message_NoPromotion";
    SetText(Message, Engine::ReplaceAll(Translate(term), "{NUM}", std::to_string(shownLevel)));
}

// Shows exactly one of the three stage containers, where they are set, and returns the stage it
// chose. A null championship counts as not started, so for the other two stages the callers may
// dereference their pointer without another test.
PlayOffButton::Stage PlayOffButton::ShowStage(const HockeyChampionshipBase* champ) const {
    const bool started = champ && champ->HasChampionshipStarted();
    // The end is asked about only once the championship has started, so one that has not started
    // cannot appear finished.
    const bool ended = started && champ->HasChampionshipEnded();
    SetActive(NotStartedContainer, !started);
    SetActive(InProgressContainer, started && !ended);
    SetActive(FinishedContainer, ended);
    return !started ? Stage::NotStarted : ended ? Stage::Finished : Stage::InProgress;
}

void PlayOffButton::Refresh() {
    HubButton::Refresh();
    const auto champ = GetChampionship();
    const Stage stage = ShowStage(champ.get());
    if (stage == Stage::NotStarted) return;
    if (stage == Stage::InProgress) return PopulateFixture(champ.get());
    // DidWin decides between the won and lost containers here; the winter games button passes its
    // own verdict instead.
    ShowResult(*champ, champ->DidWin());
}

// Both containers are set on each call, so a result shown earlier gives way to the new one. Only
// the shirt and message of the chosen side are filled in. Without team data for the user, the name
// put in place of {0} is empty.
void PlayOffButton::ShowResult(HockeyChampionshipBase& champ, bool won) const {
    SetActive(WonContainer, won);
    SetActive(LostContainer, !won);
    const auto user = HockeyTeam(champ, champ.GetUserTeamId());
    ShowShirt(won ? WinnerShirt : LoserShirt, user.get(), true);
    const std::string name = user ? user->GetName() : "";
    SetText(won ? WonMessage : LostMessage,
            Engine::ReplaceAll(Translate(won ? WonMessageId : LostMessageId), "{0}", name));
}

void PlayOffButton::PopulateFixture(HockeyChampionshipBase* champ) const {
    const Fixture* fixture = champ ? champ->GetUserFixture() : nullptr;
    // A championship in progress may have no fixture for the user, for instance when
    // GetUserFixture returns null; the container is then hidden, so the sides of an earlier match
    // do not stay on view.
    SetActive(NextFixtureContainer, fixture != nullptr);
    if (!fixture) return;
    ShowUserFixture(*champ, *fixture,
                    {HomeTeamName, HomeTeamShirt, HomeTeamOverall, HomeTeamOverallRadial},
                    {AwayTeamName, AwayTeamShirt, AwayTeamOverall, AwayTeamOverallRadial},
                    HomeTeamUserIcon, AwayTeamUserIcon);
}

// Calls HubButton's Refresh and not PlayOffButton's, which would show a result based on DidWin
// before the medal is known.
void WinterGamesButton::Refresh() {
    HubButton::Refresh();
    const auto champ = GetChampionship();
    const Stage stage = ShowStage(champ.get());
    if (stage == Stage::NotStarted) return;
    if (stage == Stage::InProgress) {
        // The round's name is written only while the games are in progress, before the fixture, so
        // it appears even when the user has no fixture left.
        SetText(CurrentRound, champ->GetRoundName(champ->GetRound()));
        return PopulateFixture(champ.get());
    }
    const int position = champ->GetFinalPosition();
    // A medal is any final position that has an entry in MedalIds. With three entries, positions 0
    // to 2 win a medal, while 3 or a negative position counts as lost.
    const bool medal = position >= 0 && position < static_cast<int>(MedalIds.size());
    ShowResult(*champ, medal);
    if (!medal) return;
    const auto index = static_cast<std::size_t>(position);
    // The medal's name is itself a translation key, so it is translated first and then put into
    // the translated message.
    SetText(MedalMessage,
            Engine::ReplaceAll(Translate(MedalMessageId), "{0}", Translate(MedalIds[index])));
    // The sprite list is checked by its own length, as the medal test covers only MedalIds; if it
    // is shorter, the image keeps the sprite it had.
    if (MedalImage && index < MedalSprites.size()) MedalImage->Sprite = MedalSprites[index];
}

}  // namespace Championship
