/*
 * Fills three buttons with the user's standing: in the club league, in the play-offs and in the
 * winter games. Each Refresh asks for the current championship, casts it to the mode it can show,
 * switches its containers and passes the result to helpers that write the texts and images. When a
 * cast or a lookup fails, the method returns early and the remaining widgets keep what they last
 * showed. Texts, images and containers may be null; each is checked before it is written.
 */
#include "competitions/standings/standings_buttons.h"

#include <algorithm>

#include "club/franchise_team_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"

namespace Championship {

using Club::FranchiseTeamManager;

ENGINE_TYPE(StandingsButton, ModeButton)
    .Field("Container", &StandingsButton::Container)
    .Field("LevelNumber", &StandingsButton::LevelNumber)
    .Field("LeaguePosition", &StandingsButton::LeaguePosition)
    .Field("CurrentTierText", &StandingsButton::CurrentTierText)
    .Field("ProgressToNextTierText", &StandingsButton::ProgressToNextTierText)
    .Field("Played", &StandingsButton::Played)
    .Field("Won", &StandingsButton::Won)
    .Field("Points", &StandingsButton::Points)
    .Field("GamesRemaining", &StandingsButton::GamesRemaining)
    .Field("PreviousTrophy", &StandingsButton::PreviousTrophy)
    .Field("CurrentTrophy", &StandingsButton::CurrentTrophy)
    .Field("NextTrophy", &StandingsButton::NextTrophy)
    .Field("Trophies", &StandingsButton::Trophies)
    .Field("ProgressSlider", &StandingsButton::ProgressSlider);

ENGINE_TYPE(StandingsButtonPlayoffs, ModeButton)
    .Field("Container", &StandingsButtonPlayoffs::Container)
    .Field("NotStartedContainer", &StandingsButtonPlayoffs::NotStartedContainer)
    .Field("HomeTeamName", &StandingsButtonPlayoffs::HomeTeamName)
    .Field("AwayTeamName", &StandingsButtonPlayoffs::AwayTeamName)
    .Field("HomeWins", &StandingsButtonPlayoffs::HomeWins)
    .Field("AwayWins", &StandingsButtonPlayoffs::AwayWins)
    .Field("GamesRemaining", &StandingsButtonPlayoffs::GamesRemaining)
    .Field("CurrentRound", &StandingsButtonPlayoffs::CurrentRound)
    .Field("Rules", &StandingsButtonPlayoffs::Rules)
    .Field("DifficultyIds", &StandingsButtonPlayoffs::DifficultyIds, Engine::kTerm)
    .Field("BestOfIds", &StandingsButtonPlayoffs::BestOfIds, Engine::kTerm);

ENGINE_TYPE(StandingsButtonWinterGames, ModeButton)
    .Field("Container", &StandingsButtonWinterGames::Container)
    .Field("NotStartedContainer", &StandingsButtonWinterGames::NotStartedContainer)
    .Field("GroupContainer", &StandingsButtonWinterGames::GroupContainer)
    .Field("KnockoutContainer", &StandingsButtonWinterGames::KnockoutContainer)
    .Field("LeaguePosition", &StandingsButtonWinterGames::LeaguePosition)
    .Field("Played", &StandingsButtonWinterGames::Played)
    .Field("Won", &StandingsButtonWinterGames::Won)
    .Field("Points", &StandingsButtonWinterGames::Points)
    .Field("GamesRemaining", &StandingsButtonWinterGames::GamesRemaining)
    .Field("Header", &StandingsButtonWinterGames::Header)
    .Field("StageName", &StandingsButtonWinterGames::StageName);

namespace {

// Tiers count from 0, so 5 is the sixth. The name terms count from 1, hence the + 1 and + 2 below.
constexpr int kLastTier = 5;
constexpr const char* kTierNameTerm = "Standings/Tier{0}Name";

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetNumber(Engine::UI::Text* text, int value) {
    if (text) text->SetValue(std::to_string(value));
}

std::string TierName(int tierNumber) {
    return Engine::Localization::Translate(Engine::Format(kTierNameTerm, tierNumber));
}

int ClubTier() {
    return FranchiseTeamManager::UserTier();
}

}  // namespace

// The league.

void StandingsButton::Refresh() {
    const auto championship = GetChampionship();
    SetActive(Container, championship != nullptr);
    // A null championship casts to null as well, so no championship, one of another kind and a
    // missing row all end at the return below.
    auto* league = dynamic_cast<FranchiseLeague*>(championship.get());
    const LeagueBase* table = league ? league->GetLeague(0) : nullptr;
    const auto* row =
        table ? dynamic_cast<const ClubLeagueTeam*>(table->FindTeamById(league->GetUserTeamId()))
              : nullptr;
    if (!row) return;
    if (LevelNumber) LevelNumber->SetValue(league->GetLeagueName(0, "Standings/LeagueLevel"));
    RefreshTierText();
    RefreshPositionPlayedWonPointsRemainingText(*table, *row);
    RefreshTrophyImages();
    RefreshProgressBar();
}

void StandingsButton::RefreshTierText() {
    const int tier = ClubTier();
    if (CurrentTierText)
        CurrentTierText->SetValue(
            Engine::ReplaceAll(Engine::Localization::Translate("HUB/Standings_Tier_Level"),
                               "{TIERNUM}", TierName(tier + 1)));
    // The name is held at the last tier: tier 0 asks for name 2, tiers 4 and 5 both for name 6.
    if (ProgressToNextTierText)
        ProgressToNextTierText->SetValue(
            Engine::ReplaceAll(Engine::Localization::Translate("Standings/ProgressToTier"),
                               "{TIERNAME}", TierName(std::min(kLastTier + 1, tier + 2))));
}

void StandingsButton::RefreshPositionPlayedWonPointsRemainingText(const LeagueBase& /*league*/,
                                                                  const ClubLeagueTeam& row) {
    SetNumber(LeaguePosition, row.DisplayPosition());
    SetNumber(Played, row.Played);
    SetNumber(Won, row.Wins);
    SetNumber(Points, row.TablePoints);
    // The table counts one leg; the stage knows how many matches a season has.
    const auto* league = dynamic_cast<const FranchiseLeague*>(GetChampionship().get());
    // Eight rows meeting twice make 14 matches a team; with 5 played, 9 remain. Without a league
    // stage this is 0, and the clamp below keeps the remainder from going negative.
    const int matches =
        league && league->SaveData->League ? league->SaveData->League->GetNumberOfMatches() : 0;
    SetNumber(GamesRemaining, std::max(matches - row.Played, 0));
}

void StandingsButton::RefreshTrophyImages() {
    const int tier = ClubTier();
    // The sprite is set even on a hidden image, and an index beyond Trophies leaves the old sprite
    // in place.
    const auto show = [this](Engine::UI::Image* image, int index, bool visible) {
        if (!image) return;
        image->Object().SetActive(visible);
        if (index >= 0 && index < std::ssize(Trophies)) image->Sprite = Trophies[index];
    };
    // At tier 0 there is no previous trophy and at the last tier no next one. Those images are
    // hidden, and the index is clamped to a tier that exists.
    show(PreviousTrophy, std::max(tier - 1, 0), tier > 0);
    show(CurrentTrophy, tier, true);
    show(NextTrophy, std::min(tier + 1, kLastTier), tier < kLastTier);
}

void StandingsButton::RefreshProgressBar() {
    auto* league = dynamic_cast<FranchiseLeague*>(GetChampionship().get());
    if (!league || !ProgressSlider) return;
    const auto& definition = league->Definition();
    const auto* band = definition.FindProgressionDataForLevel(league->GetLevel());
    const auto* next = band ? definition.GetNextProgressionData(band) : nullptr;
    // Without a band for this level, or one after it, there is nothing to fill towards, so the
    // slider is hidden.
    ProgressSlider->Object().SetActive(next != nullptr);
    if (!next) return;
    float level = static_cast<float>(league->GetLevel());
    // Only a promotion place takes the club a level up, not any place of the table.
    const ClubLeagueTeam* row = league->GetUserLeagueTeam();
    // Position counts from 0, so with two promoted teams places 0 and 1 qualify. The extra level
    // shows on the bar only; the league's own level is not changed here.
    if (league->SaveData->Status == FranchiseLeague::FranchiseStatus::SeasonEnded && row &&
        row->Position < league->GetNumberOfPromotedTeams())
        level += 1;
    const float span = static_cast<float>(next->Level - band->Level);
    // With bands at levels 4 and 8, level 5 fills 0.25, and a promotion from there 0.5. A span of
    // zero counts as full, which avoids dividing by it.
    ProgressSlider->FillAmount =
        span > 0 ? std::clamp((level - static_cast<float>(band->Level)) / span, 0.0f, 1.0f) : 1.0f;
}

// The play-offs.

std::string StandingsButtonPlayoffs::GetBestOfString(int bestOf) const {
    if (bestOf < -1) return "";
    // Odd lengths map to successive entries: 1 reads entry 0, 3 entry 1, 7 entry 3. Division
    // rounds toward zero, so -1 reads entry 0 too.
    const int index = bestOf / 2;
    if (index < 0 || index >= std::ssize(BestOfIds)) return "";
    return Engine::Localization::Translate(BestOfIds[index]);
}

std::string StandingsButtonPlayoffs::GetDifficultyString(int difficulty) const {
    // The value is the index itself. One outside the list gives an empty text, and the rules line
    // then ends after the dash.
    if (difficulty < 0 || difficulty >= std::ssize(DifficultyIds)) return "";
    return Engine::Localization::Translate(DifficultyIds[difficulty]);
}

void StandingsButtonPlayoffs::Refresh() {
    const auto championship = GetChampionship();
    const bool started = championship && championship->HasChampionshipStarted();
    SetActive(Container, started);
    SetActive(NotStartedContainer, !started);
    auto* mode = dynamic_cast<PlayOffMode*>(championship.get());
    if (!mode) return;
    if (CurrentRound) CurrentRound->SetValue(mode->GetRoundName(mode->GetRound()));
    if (Rules)
        Rules->SetValue(Engine::Format("{0} - {1}", GetBestOfString(mode->GetLegsPerTie()),
                                       GetDifficultyString(mode->GetDifficulty())));
    if (mode->GetKnockout()) PopulatePair(*mode);
}

// Shows the user's tie in one phase: the current one, or after the end the phase worked out from
// the final position. The caller has checked that GetKnockout is not null. If the user is in no
// tie of that phase, the names and scores stay as they were.
void StandingsButtonPlayoffs::PopulatePair(PlayOffMode& champ) {
    const KnockoutStage& knockout = *champ.GetKnockout();
    int phase = knockout.GetCurrentPhase();
    if (champ.HasChampionshipEnded()) {
        const int position = champ.GetFinalPosition();
        const int last = knockout.GetNumberOfPhases() - 1;
        // Positions up to 1 give the last phase, 2 gives phase 2, 3 gives phase 1 and the rest
        // phase 0. This lines up with a bracket of four phases, numbered 0 to 3.
        phase = position <= 1 ? last : position == 2 ? 2 : position == 3 ? 1 : 0;
        if (CurrentRound)
            CurrentRound->SetValue(champ.GetRoundName(knockout.GetFirstRoundForPhase(phase)));
    }
    phase = std::clamp(phase, 0, knockout.GetNumberOfPhases() - 1);
    const int user = champ.GetUserTeamId();
    for (int tie = 0; tie < knockout.GetNumberOfPairsForPhase(phase); ++tie) {
        const KnockoutPair& pair = knockout.GetPair(phase, tie);
        if (pair.Team1Id != user && pair.Team2Id != user) continue;
        int home = pair.Team2Id, away = pair.Team1Id;
        const Fixture* next = champ.GetUserFixture();
        // Team 2 is taken as the home side unless the user's next fixture has team 1 at home to
        // it. The scores below are looked up by id, so they follow the swap.
        if (next && next->HomeTeamId() == pair.Team1Id && next->AwayTeamId() == pair.Team2Id)
            std::swap(home, away);
        if (HomeTeamName) HomeTeamName->SetValue(champ.GetTeamName(home));
        if (AwayTeamName) AwayTeamName->SetValue(champ.GetTeamName(away));
        SetNumber(HomeWins, pair.GetScore(home));
        SetNumber(AwayWins, pair.GetScore(away));
        // Seven legs at 3-2 leave 7 - 3 - 2 = 2.
        SetNumber(GamesRemaining,
                  champ.GetLegsPerTie() - pair.GetScore(home) - pair.GetScore(away));
        return;
    }
}

// The winter games.

void StandingsButtonWinterGames::Refresh() {
    const auto championship = GetChampionship();
    const bool started = championship && championship->HasChampionshipStarted();
    SetActive(Container, started);
    SetActive(NotStartedContainer, !started);
    auto* games = dynamic_cast<WinterGamesMode*>(championship.get());
    if (!started || !games) return;
    const bool knockout =
        games->GetStandingsType() == HockeyChampionshipBase::StandingsType::Knockout;
    SetActive(KnockoutContainer, knockout);
    SetActive(GroupContainer, !knockout);
    if (knockout) {
        int round = games->GetRound();
        if (games->HasChampionshipEnded()) {
            const int position = games->GetFinalPosition();
            // Counted back from the number of rounds. With 7 rounds, positions up to 1 name round
            // 6, 2 and 3 name round 5, 4 names round 3 and the rest round 2.
            const int back = position <= 1 ? 1 : position <= 3 ? 2 : position == 4 ? 4 : 5;
            round = games->GetNumberOfRounds() - back;
        }
        if (StageName) StageName->SetValue(games->GetRoundName(round));
        // With 7 rounds, round 4 shows 7 - 4 - 1 = 2, and rounds 5 and 6 both show 1, as the count
        // is held at 1 until the championship ends.
        SetNumber(GamesRemaining,
                  games->HasChampionshipEnded()
                      ? 0
                      : std::max(1, games->GetNumberOfRounds() - games->GetRound() - 1));
        return;
    }
    const LeagueBase* group = games->GetLeague(0);
    const auto* row =
        group ? dynamic_cast<const ClubLeagueTeam*>(group->FindTeamById(games->GetUserTeamId()))
              : nullptr;
    if (row) RefreshPositionPlayedWonPointsRemainingText(*group, *row);
}

void StandingsButtonWinterGames::RefreshPositionPlayedWonPointsRemainingText(
    const LeagueBase& league, const ClubLeagueTeam& row) {
    SetNumber(LeaguePosition, row.DisplayPosition());
    SetNumber(Played, row.Played);
    SetNumber(Won, row.Wins);
    SetNumber(Points, row.TablePoints);
    // Counts a single leg, in which a team has one match fewer than there are rows: four rows with
    // 1 played leave 2.
    SetNumber(GamesRemaining, std::max(league.GetNumberOfRows() - 1 - row.Played, 0));
}

}  // namespace Championship
