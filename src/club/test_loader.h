/*
 * Declares the component behind a match test scene: lists of what can be chosen, the widgets to
 * choose with, and the generator that receives the choice.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine::UI {
class Dropdown;
class Toggle;
}  // namespace Engine::UI

namespace HockeyBase {
class MatchGenerator;
class TeamDifficultySettings;
class TimeProfile;
}  // namespace HockeyBase

namespace Club {

class TeamList;

/// The developer's scene "GeneratorTest": starts a match chosen from lists, and comes back after.
class TestLoader : public Engine::Component {
public:
    // Instantiated only if no generator exists yet; the one in use is _matchGenerator.
    Engine::Ref<HockeyBase::MatchGenerator> MatchGeneratorTemplate;
    // The entries are both the dropdown's labels and the scene names given to the generator.
    std::vector<std::string> StadiumScenes;
    std::shared_ptr<TeamList> Teams;
    std::vector<std::shared_ptr<HockeyBase::TeamDifficultySettings>> TeamDifficultySettings;
    std::vector<std::shared_ptr<HockeyBase::TimeProfile>> TimeProfiles;

    Engine::Ref<Engine::UI::Dropdown> StadiumScene, TimeProfile;
    Engine::Ref<Engine::UI::Dropdown> HomeTeam, HomeTeamDifficulty;
    Engine::Ref<Engine::UI::Dropdown> AwayTeam, AwayTeamDifficulty;
    Engine::Ref<Engine::UI::Toggle> HomeTeamHuman, AwayTeamHuman;
    Engine::Ref<Engine::SceneObject> MainCanvas, LoadingCanvas;

    // Reads the widgets at the moment of the call, so OnCreate must have filled the dropdowns and
    // set _matchGenerator first.
    void PlayMatch();

    void OnCreate() override;

private:
    void TakeOverGenerator();
    void FillDropdowns();

    Engine::Ref<HockeyBase::MatchGenerator> _matchGenerator;
};

}  // namespace Club
