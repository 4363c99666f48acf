#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace Engine::UI

namespace Championship {

class PickedTeamMode;
class PlayOffMode;
class WinterGamesMode;
class Fixture;

/// One line of the bracket: a team, its wins in the tie, and a mark over it once it is out.
struct PlayOffTeamRow {
    Engine::Ref<Engine::UI::Text> TeamName;
    Engine::Ref<Engine::UI::Text> Wins;
    Engine::Ref<Engine::SceneObject> Eliminated;
};

/// The bracket of the play-offs or of the winter games, with the user's next game below it. Its
/// rows are filled in bracket order, two to a tie: thirty for the play-offs' four phases, and
/// twenty-five for the winter games' qualifiers, quarter-finals, semi-finals, bronze game, final
/// and champion.
class PlayOffTree : public Engine::Component {
public:
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ImageRef = Engine::Ref<Engine::UI::Image>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    /// The squad screen before a match; without one, continue plays the match.
    ObjectRef TeamMenu;
    ObjectRef GroupStageMenu;  ///< the standings
    ObjectRef QuitButton, QuitConfirmPopup;
    ImageRef QuitGradient;
    Engine::Color FinishedGradient = Engine::kWhite, Gradient = Engine::kWhite;
    ObjectRef ContinueButton;
    Engine::Ref<Engine::UI::ScrollView> ScrollArea;
    std::vector<PlayOffTeamRow> TeamRows;
    Engine::Color UserColour{0.36f, 0.78f, 1.0f, 1.0f}, OtherColour = Engine::kWhite;

    ObjectRef NextFixtureContainer;
    TextRef HomeTeamName, AwayTeamName;
    ImageRef HomeTeamShirt, AwayTeamShirt;
    TextRef HomeTeamOverall, AwayTeamOverall;
    ImageRef HomeTeamOverallRadial, AwayTeamOverallRadial;
    ObjectRef HomeTeamUserIcon, AwayTeamUserIcon;

    void Populate();
    void BackButtonPressed();
    void ContinueButtonPressed();
    void OnGroupButtonPressed();
    void QuitButtonPressed();
    void OnQuitConfirmed();
    void OnQuitCancelled();

private:
    void OnEnable() override { Populate(); }

    void ShowButtons(const PickedTeamMode& mode);
    void FillPlayOffRows(PlayOffMode& mode);
    void FillWinterRows(WinterGamesMode& mode);
    /// Both sides of a single game; the rows stay empty without one.
    void FillGame(const Fixture* fixture, int& row, int userId);
    void FillRow(int row, int teamId, const std::string& wins, bool eliminated, int userId);
    void ScrollTo(float position);
    void PopulateFixture(PickedTeamMode& mode);
};

/// Shown once after a play-off tournament: the user's kit, and whether he won or how far he came.
class PlayOffsEndedPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> WinnerContainer, LoserContainer;
    Engine::Ref<Engine::UI::Image> WinnerKit, LoserKit;
    Engine::Ref<Engine::UI::Text> WinnerMessage, LoserMessage;
    std::string WinnerMessageId, LoserMessageId;
    std::vector<std::string> ResultRoundNames;  ///< terms, by final position

    void Populate();
    /// Empty for a position that the list does not have.
    std::string GetResultRoundName(int finalPosition) const;
    void Close();

private:
    void OnEnable() override { Populate(); }
};

}  // namespace Championship
