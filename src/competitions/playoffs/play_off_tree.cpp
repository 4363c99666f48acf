/*
 * Fills the bracket screen and the popup shown after the play-offs. Populate runs on each enable,
 * tells the play-offs from the winter games by the type of the active championship, and has the
 * matching filler walk that mode's knockout stage. Both fillers write through FillRow with one
 * running index into the flat TeamRows list, so the scene must list its rows in the same order as
 * the walk. The button handlers change nothing in the bracket: they pass the request on to
 * MenuNavigation or to the TournamentRunner. The popup takes its mode from the runner instead of
 * the active championship.
 */
#include "competitions/playoffs/play_off_tree.h"

#include "club/decks/deck.h"
#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hub/fixture_sides.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

namespace Championship {

using Club::Deck;

ENGINE_TYPE(PlayOffTeamRow)
    .Field("TeamName", &PlayOffTeamRow::TeamName, Engine::kRequired)
    .Field("Wins", &PlayOffTeamRow::Wins, Engine::kRequired)
    .Field("Eliminated", &PlayOffTeamRow::Eliminated, Engine::kRequired);

ENGINE_TYPE(PlayOffTree, Engine::Component)
    .Field("MenuNavigation", &PlayOffTree::MenuNavigation)
    .Field("TeamMenu", &PlayOffTree::TeamMenu)
    .Field("GroupStageMenu", &PlayOffTree::GroupStageMenu)
    .Field("QuitButton", &PlayOffTree::QuitButton)
    .Field("QuitConfirmPopup", &PlayOffTree::QuitConfirmPopup)
    .Field("QuitGradient", &PlayOffTree::QuitGradient)
    .Field("FinishedGradient", &PlayOffTree::FinishedGradient)
    .Field("Gradient", &PlayOffTree::Gradient)
    .Field("ContinueButton", &PlayOffTree::ContinueButton)
    .Field("ScrollArea", &PlayOffTree::ScrollArea)
    .Field("TeamRows", &PlayOffTree::TeamRows)
    .Field("UserColour", &PlayOffTree::UserColour)
    .Field("OtherColour", &PlayOffTree::OtherColour)
    .Field("NextFixtureContainer", &PlayOffTree::NextFixtureContainer)
    .Field("HomeTeamName", &PlayOffTree::HomeTeamName)
    .Field("AwayTeamName", &PlayOffTree::AwayTeamName)
    .Field("HomeTeamShirt", &PlayOffTree::HomeTeamShirt)
    .Field("AwayTeamShirt", &PlayOffTree::AwayTeamShirt)
    .Field("HomeTeamOverall", &PlayOffTree::HomeTeamOverall)
    .Field("AwayTeamOverall", &PlayOffTree::AwayTeamOverall)
    .Field("HomeTeamOverallRadial", &PlayOffTree::HomeTeamOverallRadial)
    .Field("AwayTeamOverallRadial", &PlayOffTree::AwayTeamOverallRadial)
    .Field("HomeTeamUserIcon", &PlayOffTree::HomeTeamUserIcon)
    .Field("AwayTeamUserIcon", &PlayOffTree::AwayTeamUserIcon)
    .Method("BackButtonPressed", &PlayOffTree::BackButtonPressed)
    .Method("ContinueButtonPressed", &PlayOffTree::ContinueButtonPressed)
    .Method("OnGroupButtonPressed", &PlayOffTree::OnGroupButtonPressed)
    .Method("QuitButtonPressed", &PlayOffTree::QuitButtonPressed)
    .Method("OnQuitConfirmed", &PlayOffTree::OnQuitConfirmed)
    .Method("OnQuitCancelled", &PlayOffTree::OnQuitCancelled);

ENGINE_TYPE(PlayOffsEndedPopup, Engine::Component)
    .Field("MenuNavigation", &PlayOffsEndedPopup::MenuNavigation)
    .Method("Close", &PlayOffsEndedPopup::Close)
    .Field("WinnerContainer", &PlayOffsEndedPopup::WinnerContainer)
    .Field("WinnerKit", &PlayOffsEndedPopup::WinnerKit)
    .Field("WinnerMessage", &PlayOffsEndedPopup::WinnerMessage)
    .Field("WinnerMessageId", &PlayOffsEndedPopup::WinnerMessageId, Engine::kTerm)
    .Field("LoserContainer", &PlayOffsEndedPopup::LoserContainer)
    .Field("LoserKit", &PlayOffsEndedPopup::LoserKit)
    .Field("LoserMessage", &PlayOffsEndedPopup::LoserMessage)
    .Field("LoserMessageId", &PlayOffsEndedPopup::LoserMessageId, Engine::kTerm)
    .Field("ResultRoundNames", &PlayOffsEndedPopup::ResultRoundNames, Engine::kTerm);

namespace {

// Horizontal scroll positions, from 0 at the left edge to 1 at the right. The western division
// lies left, the eastern right, and the final between them.
constexpr float kCentre = 0.5f, kRight = 1.0f, kLeft = 0.0f;

// Null if the team has no data or its data is of another class, because the cast is checked.
std::shared_ptr<Club::HockeyTeamData> TeamDataOf(PickedTeamMode& mode, int teamId) {
    return std::dynamic_pointer_cast<Club::HockeyTeamData>(mode.GetTeamData(teamId));
}

// Scene references may be left unset, so callers can pass them here without a test of their own.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PlayOffTree::Populate() {
    auto* mode = ChampionshipManager::Active<PickedTeamMode>();
    auto* playoffs = dynamic_cast<PlayOffMode*>(mode);
    auto* winter = dynamic_cast<WinterGamesMode*>(mode);
    // Covers both no active championship and one of another kind; mode must not be dereferenced
    // before this point. Only the fixture panel is hidden, and rows and buttons keep their last
    // state.
    if (!playoffs && !winter) return SetActive(NextFixtureContainer, false);
    ShowButtons(*mode);
    // The view is moved only when the user comes to the screen going forwards. On the way back it
    // stays where he had scrolled it.
    const bool forwards =
        MenuNavigation::LastOperation() == MenuNavigation::NavigationType::Forwards;
    const int user = mode->GetUserTeamId();
    if (playoffs) {
        // The final is tested first, since a finalist still belongs to a division and would
        // otherwise be scrolled to that side.
        if (forwards)
            ScrollTo(playoffs->IsTeamInFinal(user)             ? kCentre
                     : playoffs->IsTeamInEasternDivision(user) ? kRight
                                                               : kLeft);
        // The filler dereferences the knockout stage without a test, and GetKnockout is null
        // without save data or while no stage exists, so the check has to stay here.
        if (!TeamRows.empty() && playoffs->GetKnockout()) FillPlayOffRows(*playoffs);
    } else {
        if (forwards) ScrollTo(winter->IsTeamInFinal(user) ? kCentre : kLeft);
        if (!TeamRows.empty() && winter->GetKnockout()) FillWinterRows(*winter);
    }
    PopulateFixture(*mode);
    // The button is shown only before a match in an unfinished championship. ShowButtons has
    // already set whether it reacts, which is separate from its being visible.
    const bool preMatch = MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch;
    if (ContinueButton) SetActive(ContinueButton, !mode->HasChampionshipEnded() && preMatch);
}

// Once the championship has ended, continue no longer reacts and the quit button's gradient
// changes colour.
void PlayOffTree::ShowButtons(const PickedTeamMode& mode) {
    const bool ended = mode.HasChampionshipEnded();
    if (ContinueButton) {
        if (auto* button = ContinueButton->GetComponent<Engine::UI::Button>())
            button->Interactable = !ended;
    }
    if (QuitGradient) QuitGradient->Color = ended ? FinishedGradient : Gradient;
}

void PlayOffTree::ScrollTo(float position) {
    if (ScrollArea) ScrollArea->SetNormalizedPosition({position, 0});
}

void PlayOffTree::FillRow(int row, int teamId, const std::string& wins, bool eliminated,
                          int userId) {
    // Rows past the end of the list are dropped, so a scene with fewer rows shows the first part
    // of the bracket. There is no lower check: callers count up from 0.
    if (row >= std::ssize(TeamRows)) return;
    const PlayOffTeamRow& line = TeamRows[row];
    if (line.TeamName) {
        line.TeamName->SetValue(ChampionshipManager::GetTeamName(teamId));
        // Both colours are written, not just the user's, because a row may have held the user's
        // team at an earlier fill.
        line.TeamName->Color = teamId == userId ? UserColour : OtherColour;
    }
    if (line.Wins) line.Wins->SetValue(wins);
    SetActive(line.Eliminated, eliminated);
}

// Goes phase by phase, two rows to a tie. The eight ties of the first phase take rows 0 to 15, the
// next four 16 to 23, then 24 to 27, and the final 28 and 29. The first team of the second tie in
// the second phase is therefore in row 16 + 2 = 18. The caller must have made sure that there is a
// knockout stage.
void PlayOffTree::FillPlayOffRows(PlayOffMode& mode) {
    const KnockoutStage& knockout = *mode.GetKnockout();
    const int user = mode.GetUserTeamId();
    int row = 0;
    for (int phase = 0; phase < knockout.GetNumberOfPhases(); ++phase) {
        for (int tie = 0; tie < knockout.GetNumberOfPairsForPhase(phase); ++tie) {
            const KnockoutPair& pair = knockout.GetPair(phase, tie);
            const int loser = pair.GetLoser(false);
            for (const int team : {pair.Team1Id, pair.Team2Id}) {
                // The score here is the team's score in the whole tie, not in one game. The test
                // for kNoTeam keeps an empty slot from being marked as out when the loser is
                // kNoTeam as well and the two would compare equal.
                FillRow(row++, team, std::to_string(pair.GetScore(team)),
                        team != KnockoutPair::kNoTeam && team == loser, user);
            }
        }
    }
}

// Moves the caller's row index on by two whether or not there is a game, so a missing one does not
// shift the rows after it.
void PlayOffTree::FillGame(const Fixture* fixture, int& row, int userId) {
    if (!fixture) {
        // Skipped rows are not cleared; they keep whatever they showed before.
        row += 2;
        return;
    }
    for (const auto& side : fixture->Teams) {
        // The loser is asked for only after the game has been played, so no side is marked as out
        // before that.
        const bool lost = fixture->IsPlayed() && fixture->LoserId() == side->TeamId;
        FillRow(row++, side->TeamId, std::to_string(side->Score), lost, userId);
    }
}

// Qualifiers come first, then the knockout phases, then one line for the champion. Each tie is a
// single game here, so its fixture 0 is all there is to show. The games fill rows 0 to 23, which
// leaves row at 24 for the champion. The caller must have checked the knockout stage for null.
void PlayOffTree::FillWinterRows(WinterGamesMode& mode) {
    const int user = mode.GetUserTeamId();
    int row = 0;
    for (int q = 0; q < WinterGamesMode::kNumberOfQualifierMatches; ++q)
        FillGame(mode.GetQualifier(q), row, user);
    const KnockoutStage& knockout = *mode.GetKnockout();
    for (int phase = 0; phase < knockout.GetNumberOfPhases(); ++phase) {
        for (int tie = 0; tie < knockout.GetNumberOfPairsForPhase(phase); ++tie)
            FillGame(&knockout.GetPair(phase, tie).GetFixture(0), row, user);
    }
    // FillRow has the same bound, but returning here also avoids asking for a winner when the
    // scene has no line for one.
    if (row >= std::ssize(TeamRows)) return;
    // Until the final is played its winner is the place undecided, and is named so.
    FillRow(row, mode.GetWinner(), "", !mode.HasChampionshipEnded(), user);
}

// Without a next game for the user the whole panel is hidden, and its texts and shirts are left as
// they were.
void PlayOffTree::PopulateFixture(PickedTeamMode& mode) {
    const Fixture* fixture = mode.GetUserFixture();
    SetActive(NextFixtureContainer, fixture != nullptr);
    if (!fixture) return;
    Deck* deck = mode.GetDeck();
    // The user's overall comes from the squad of his deck, and counts as 0 if the mode has no
    // deck.
    ShowFixtureSides(mode, fixture->HomeTeamId(), fixture->AwayTeamId(),
                     deck ? deck->Squad().TeamAttributes.Overall : 0.0f,
                     {HomeTeamName, HomeTeamShirt, HomeTeamOverall, HomeTeamOverallRadial},
                     {AwayTeamName, AwayTeamShirt, AwayTeamOverall, AwayTeamOverallRadial});
    const int user = mode.GetUserTeamId();
    // Both icons are set each time, so the mark moves across when the user changes from home to
    // away between two games.
    SetActive(HomeTeamUserIcon, fixture->HomeTeamId() == user);
    SetActive(AwayTeamUserIcon, fixture->AwayTeamId() == user);
}

void PlayOffTree::BackButtonPressed() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void PlayOffTree::ContinueButtonPressed() {
    // Needs both references: if either is unset, the press goes to the runner below.
    if (MenuNavigation && TeamMenu) return MenuNavigation->NavigateForward(TeamMenu);
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnTournamentPlayClicked();
}

void PlayOffTree::OnGroupButtonPressed() {
    if (MenuNavigation && GroupStageMenu) MenuNavigation->NavigateSideways(GroupStageMenu, false);
}

// Asks for confirmation only while a tournament is running and the popup can be shown. With no
// active championship, a finished one, or no popup in the scene, it quits at once.
void PlayOffTree::QuitButtonPressed() {
    const auto* active = ChampionshipManager::Active();
    const auto* mode = dynamic_cast<const PickedTeamMode*>(active);
    if (active && !mode) return;  // the franchise league is never quit from here
    if (mode && !mode->HasChampionshipEnded() && MenuNavigation && QuitConfirmPopup)
        return MenuNavigation->PopupShow(QuitConfirmPopup);
    OnQuitConfirmed();
}

// Reached from the popup's confirm button and also straight from QuitButtonPressed. The way home
// is taken even if there is no runner to tell.
void PlayOffTree::OnQuitConfirmed() {
    if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnQuitClick();
    if (MenuNavigation) MenuNavigation->NavigateHome();
}

void PlayOffTree::OnQuitCancelled() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

void PlayOffsEndedPopup::Close() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

// Negative positions are raised to 0, so -1 gives the first name. With a list of five terms,
// position 4 gives the last and position 5 an empty string.
std::string PlayOffsEndedPopup::GetResultRoundName(int finalPosition) const {
    const int index = std::max(finalPosition, 0);
    if (index >= std::ssize(ResultRoundNames)) return "";
    return Engine::Localization::Translate(ResultRoundNames[index]);
}

void PlayOffsEndedPopup::Populate() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    auto* mode = runner ? dynamic_cast<PlayOffMode*>(runner->GetPlayOffs().get()) : nullptr;
    if (!mode) return;
    // Marked as seen only if the tournament is over, so opening the popup earlier does not use up
    // its one showing.
    if (mode->HasChampionshipEnded()) mode->SetTournamentEndedPopupSeen();
    const bool won = mode->DidWin();
    // Exactly one of the two containers is switched on, and the kit and message below are filled
    // for that side alone.
    SetActive(WinnerContainer, won);
    SetActive(LoserContainer, !won);
    const auto team = TeamDataOf(*mode, mode->GetUserTeamId());
    const std::string name = mode->GetTeamName(mode->GetUserTeamId());
    ShowShirt(won ? WinnerKit : LoserKit, team.get(), true);
    if (won && WinnerMessage)
        WinnerMessage->SetValue(
            Engine::Format(Engine::Localization::Translate(WinnerMessageId), name));
    // The loser's text is formatted with two values, the team name and then the round he reached;
    // the winner's gets only the name. Translations have to keep to that order.
    if (!won && LoserMessage)
        LoserMessage->SetValue(Engine::Format(Engine::Localization::Translate(LoserMessageId), name,
                                              GetResultRoundName(mode->GetFinalPosition())));
}

}  // namespace Championship
