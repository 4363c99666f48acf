#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "match/teams/user_controls.h"

namespace Engine::UI {
class Text;
}
namespace HockeyBase {
class HumanController;
class Player;
class PlayerStateManager;
class Team;
class TimeKeeping;
}  // namespace HockeyBase

namespace WexmoorGameControls {

class GameControls;
/// The bridge from the controls to the match. It shows the panels that suit the moment, chooses the
/// skater that the user controls, and turns actions into that skater's intent. The hub and the
/// `HumanController` are on the same object. Without a human side it does nothing.
class HumanGameControls : public HockeyBase::UserControls {
public:
    enum class InputMode { None, InPlay, Faceoff, ShootoutShooter, MenuFlow, Replay };

    static constexpr std::string_view kMovement = "Movement";

    Engine::Color PossessionCircleTint = Engine::kWhite;
    Engine::Color NonPossessionCircleTint = Engine::kWhite;
    Engine::Ref<Engine::SceneObject> OffscreenPlayerMarkerTemplate;
    Engine::Ref<Engine::UI::Text> MoveAssistIndicatorText;
    // Panels that the tutorial puts in place of the usual ones; empty for those.
    std::string NonPossessionOverrideLayout;
    std::string PossessionOverrideLayoutRinkzoneOffensive;
    std::string PossessionOverrideLayoutRinkzoneNonOffensive;

    bool PokeCheckChaseState = false;
    bool BodyCheckChaseState = false;

    Engine::Event<> OnActionTriggeredPokeCheckChaseStart;
    Engine::Event<> OnActionTriggeredPokeCheckChaseEnd;
    Engine::Event<> OnActionTriggeredBodyCheckChaseStart;
    Engine::Event<> OnActionTriggeredBodyCheckChaseEnd;
    Engine::Event<bool> OnAutopilotActiveStateChange;

    GameControls* GetGameControls() const;
    HockeyBase::HumanController* GetHumanController() const override;
    InputMode CurrentInputMode() const { return _inputMode; }
    void SetMatch(HockeyBase::Match* match) override;

    /// While that state lasts, the only control is the one that skips it.
    void AddMenuFlowState(std::string_view stateName);
    void DisableAll();

    // How much the game plays for the user.
    bool InTeachingPeriodsOfTutorial() const;
    bool AutopilotActive() override;
    bool AutochaseActive() const override;
    bool MoveAssistActive();
    bool ChaseButtonAvailable() const;
    bool CloseChaseJoypadButtonHeld() const override;

    /// Null leaves the user without a skater.
    void SelectPlayer(HockeyBase::Player* player);
    void SelectPlayerStateManager(HockeyBase::PlayerStateManager* stateManager);
    void SelectChaser(bool forceRetry);
    bool IsPlayerHighlightOnscreen() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // human_game_controls.cpp: the modes.
    using Handler = void (HumanGameControls::*)();
    void Hook(std::string_view stateName, Handler onEntry, Handler onExit = nullptr);
    void RemoveHooks();
    void EnterMode(InputMode mode);
    void EnableMenuFlow();
    void DisableMenuFlow() { EnterMode(InputMode::None); }
    void OnStartPlay();
    void OnStopPlay();
    void OnFaceoff();
    void OnStartReplay();
    void OnStartShootoutSkateOn();
    Engine::Routine EnableJoypadForShooter();
    void OnStartShootout();
    void UpdateInputModeReplay();
    bool IsHumanShooting() const;
    bool ActionTriggered(std::string_view actionName) const;
    void EnableMovement();
    void DisableMovement();
    HockeyBase::Player* ControlledPlayer() const;
    const HockeyBase::TimeKeeping& Clock() const;

    // play_actions.cpp: while the puck is in play.
    void UpdateInputModeInPlay();
    void UpdateInPossession();
    void UpdateInPossessionReadyForPuck();
    void UpdateOutOfPossession();
    void UpdateStrategy();
    void ShowPossessionLayout();
    void ShowSprintPanel(bool canSprint);
    void PlayThePuck();
    void UpdateChases();
    void SetChase(bool& chaseState, bool on, const Engine::Event<>& notice);
    Engine::Routine EndBodyCheckChase();
    void ResetChases();
    void ApplyChases();
    void UpdateMovement();
    void UpdateAim();
    void PreventGoalieFromAimingPassBackwards();

    // assists.cpp
    float GetAutoNoDpadDuration() const;
    bool MayTakeOverIdleSkater() const;
    void AimForAutopilot();
    void OnAutopilotActiveStateChangeEvent(bool isActive);

    // player_selection.cpp
    Engine::Color TintFor(const HockeyBase::Player& player) const;
    void PlaceOffscreenMarker(const HockeyBase::Player& player);

    Engine::Ref<GameControls> _gameControls;
    Engine::Ref<HockeyBase::HumanController> _humanController;
    Engine::Ref<HockeyBase::Team> _humanTeam;
    Engine::Ref<Engine::SceneObject> _offscreenPlayerMarker;
    InputMode _inputMode = InputMode::None;
    std::vector<std::string> _hookedStates;
    Engine::Ref<HockeyBase::Player> _lastPossessionPlayer;  ///< the opposing carrier seen last
    bool _autopilotActiveState = false;
    Engine::RoutineHandle _bodyCheckChaseEndRoutine;
};

}  // namespace WexmoorGameControls
