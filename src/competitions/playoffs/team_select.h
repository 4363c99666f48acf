#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "match/teams/team_data.h"
#include "shell/layout/swipe_button.h"

namespace HockeyBase {
class TitleStage;
}  // namespace HockeyBase

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Club {
class HockeyTeamData;
class TeamList;
}  // namespace Club

namespace Engine {
class Material;
}  // namespace Engine

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Championship {

class FranchiseHub;
class PickedTeamMode;
class ChampionshipData;

/// Where the user starts the play-offs or the winter games: bars choose the team, the kind of team,
/// the games to a tie and the computer's strength, while two skaters on the stage behind wear the
/// team's home and away kits.
class TeamSelect : public Engine::Component, public Shell::ISwipeableButton {
public:
    using TeamType = HockeyBase::TeamData::TeamType;

    struct GroupLookup {
        TeamType Value = TeamType::International;
        std::string I2Key;
    };
    struct ValueLookup {
        int Value = 0;
        std::string I2Key;
    };

    /// Opens the mode once it has been set up.
    Engine::Ref<FranchiseHub> FranchiseHub;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::UI::Text> MenuTitle;
    /// Each holds a text, and is the object that its swipe button reports.
    Engine::Ref<Engine::SceneObject> TeamBar, GroupBar, BestOfBar, DifficultyBar;
    Engine::Ref<Engine::UI::Image> Shirt;
    Engine::Ref<Engine::UI::Text> TeamOverallStat;
    Engine::Ref<Engine::UI::Image> TeamOverallRadial;
    /// The two preview skaters, each one of the team's own players.
    Engine::Ref<HockeyBase::TitleStage> Stage;
    int HomePlayerIndex = 2, AwayPlayerIndex = 3;  ///< in the team's players
    /// How much further out than on the hub the skaters stand, clear of the bars between them.
    float PreviewSpread = 0.0f;  ///< metres
    /// Drawn after each skater's own materials while the screen is open: his shadow on the ice.
    std::shared_ptr<Engine::Material> ShadowMaterial;
    std::vector<Engine::Ref<Engine::SceneObject>> PlayOffModeObjects, WinterGamesModeObjects;
    std::vector<GroupLookup> Groups;
    std::vector<ValueLookup> BestOfs, Difficulties;  ///< games to a tie; difficulty 0, 1, 2 …

    void SetTeamList(const ChampionshipData& championshipData);
    /// A team that is not in the list selects the first; a difficulty outside the list the
    /// nearest end.
    void SetInitialValues(int teamId, int difficulty, int bestOf);

    void SwipeObjectLeft(Engine::SceneObject* button) override;
    void SwipeObjectRight(Engine::SceneObject* button) override;
    void ChangeIndex(bool down);
    void ChangeGroupIndex(bool down);
    void ChangeBestOfIndex(bool down);
    void ChangeDifficultyIndex(bool down);
    // The bars' arrows.
    void PreviousTeam() { ChangeIndex(true); }
    void NextTeam() { ChangeIndex(false); }
    void PreviousGroup() { ChangeGroupIndex(true); }
    void NextGroup() { ChangeGroupIndex(false); }
    void PreviousBestOf() { ChangeBestOfIndex(true); }
    void NextBestOf() { ChangeBestOfIndex(false); }
    void PreviousDifficulty() { ChangeDifficultyIndex(true); }
    void NextDifficulty() { ChangeDifficultyIndex(false); }

    void AdvanceButton();
    void BackButtonPressed();

    const Club::HockeyTeamData* SelectedTeam() const;
    int GetGroupIndex() const { return _groupIndex; }
    int GetBestOfIndex() const { return _bestOfIndex; }
    int GetDifficultyIndex() const { return _difficultyIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The steps of a bar, from the object that was touched or one of its children.
    void Step(Engine::SceneObject* touched, bool down);
    void UpdateTeamInformation();
    void UpdateBarTexts();
    static void SetBarText(Engine::SceneObject* bar, const std::string& text);
    int TeamCount() const;

    std::shared_ptr<Club::TeamList> _teamList;

    int _teamIndex = 0, _groupIndex = 0, _bestOfIndex = 0, _difficultyIndex = 0;
};

}  // namespace Championship
