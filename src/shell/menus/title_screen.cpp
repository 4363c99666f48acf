/*
 * Fills the home menu whenever it is enabled and leads on from it to the match, the settings and
 * the exit popup. OnEnable makes sure the club has a name, gives the teams of the next friendly to
 * the stage and then calls ShowTexts. ShowTexts looks up the club and the friendly again instead
 * of taking them from OnEnable, so it can also run alone when the language changes.
 */
#include "shell/menus/title_screen.h"

#include "club/franchise_team_manager.h"
#include "competitions/friendly.h"
#include "competitions/hockey/hockey_team_data.h"
#include "competitions/tournament_runner.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/characters/kits/kit_art.h"
#include "shell/menus/menu_navigation.h"
#include "shell/menus/title_stage.h"

using Engine::Localization::Translate;

ENGINE_TYPE(TitleScreen::TeamCard)
    .Field("Venue", &TitleScreen::TeamCard::Venue)
    .Field("Name", &TitleScreen::TeamCard::Name)
    .Field("Overall", &TitleScreen::TeamCard::Overall)
    .Field("Shirt", &TitleScreen::TeamCard::Shirt);

ENGINE_TYPE(TitleScreen, Engine::Component)
    .Method("OfferExit", &TitleScreen::OfferExit)
    .Method("OpenSettings", &TitleScreen::OpenSettings)
    .Field("SettingsPopup", &TitleScreen::SettingsPopup)
    .Field("Navigation", &TitleScreen::Navigation, Engine::kRequired)
    .Field("Stage", &TitleScreen::Stage, Engine::kRequired)
    .Field("Club", &TitleScreen::Club)
    .Field("Opponent", &TitleScreen::Opponent)
    .Field("Record", &TitleScreen::Record, Engine::kRequired)
    .Field("PlayButton", &TitleScreen::PlayButton, Engine::kRequired);

// One flag picks the venue caption, the shirt sprite and its material, so the three agree on home
// or away.
void TitleScreen::TeamCard::Show(const HockeyBase::TeamData& team, bool isHome) const {
    Venue->SetTerm(isHome ? "Shell/Home" : "Shell/Away");
    Name->SetValue(team.DisplayName());
    Overall->SetValue(Engine::Format(Translate("Shell/Overall"),
                                     Engine::RoundToInt(team.TeamAttributes.Overall)));
    Shirt->Sprite = HockeyBase::TeamDataExtensions::GetKit2DSprite(team, isHome);
    Shirt->Material = HockeyBase::TeamDataExtensions::GetKit2DMaterial(team, isHome);
}

void TitleScreen::OnCreate() {
    PlayButton->OnClick.Add(this, &TitleScreen::Play);
    Engine::Localization::OnLanguageChanged().Add(this, [this] {
        // A disabled screen can skip this, since OnEnable writes the texts again anyway.
        if (IsActiveAndEnabled()) ShowTexts();
    });
}

void TitleScreen::OnEnable() {
    FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    Franchise& club = manager.GetFranchise();
    // Has to come before the stage and the cards, which are given the club's team data. Saving at
    // once keeps the random name from being drawn anew next time.
    if (!club.TeamInfo().TeamName) {
        club.TeamInfo().SelectRandomTeamName();
        club.Save();
    }
    const Friendly next = Friendly::Next();
    Stage->Show(*manager.GetTeamData(), *next.opponent, next.userIsHome);
    ShowTexts();
}

void TitleScreen::ShowTexts() {
    FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    Franchise& club = manager.GetFranchise();
    const Friendly next = Friendly::Next();
    Club.Show(*manager.GetTeamData(), next.userIsHome);
    Opponent.Show(*next.opponent, !next.userIsHome);

    // The starting goalie plays every match.
    const PlayerCard* goalie = club.Squad().At(FranchiseSquad::kGoalieStart);
    // His own counts therefore serve as the club's record: 12 played, 7 won and 4 lost go into the
    // pattern in that order. With no starting goalie, or none of his matches played, the pattern
    // is not used.
    const bool hasPlayed = goalie && goalie->Played > 0;
    Record->SetValue(hasPlayed ? Engine::Format(Translate("Shell/Record"), goalie->Played,
                                                goalie->Wins, goalie->Losses)
                               : "");
}

void TitleScreen::OnDisable() {
    if (Stage) Stage->Object().SetActive(false);
}

void TitleScreen::Play() {
    TournamentRunner::Instance()->GoIntoGame();
}

void TitleScreen::OpenSettings() {
    Navigation->PopupShow(SettingsPopup);
}

void TitleScreen::OfferExit() {
    // The exit popup belongs to the navigation, unlike the settings popup, which is a field of
    // this screen.
    Navigation->PopupShow(Navigation->ExitAppPopupMenu);
}
