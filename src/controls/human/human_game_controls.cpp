/*
 * Follows the match's state machine and turns its states into an input mode and a set of open
 * panels. `OnCreate` hooks handlers to named states, the handlers set `_inputMode` and the panels,
 * and `Update` then acts on that mode in each frame. The match has to be set before `OnCreate`,
 * which places no hooks without a human team. Hooked names are kept in `_hookedStates` so that
 * `SetMatch` can detach from the old match before it takes the new one. Play itself is handed on
 * to `UpdateInputModeInPlay` and `UpdateInPossession`.
 */
#include "controls/human/human_game_controls.h"

#include "controls/input/game_controls.h"
#include "controls/input/physical/game_controller_hud.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/goal_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"

using namespace HockeyBase;

namespace WexmoorGameControls {

using Bridge = HumanGameControls;

// The two required fields are used without a null check: `OnCreate` instantiates the template, and
// `DisableAll` and the movement methods switch the text on and off.
ENGINE_TYPE(HumanGameControls, UserControls)
    .Field("PossessionCircleTint", &Bridge::PossessionCircleTint)
    .Field("NonPossessionCircleTint", &Bridge::NonPossessionCircleTint)
    .Field("OffscreenPlayerMarkerTemplate", &Bridge::OffscreenPlayerMarkerTemplate,
           Engine::kRequired)
    .Field("MoveAssistIndicatorText", &Bridge::MoveAssistIndicatorText, Engine::kRequired)
    .Field("NonPossessionOverrideLayout", &Bridge::NonPossessionOverrideLayout)
    .Field("PossessionOverrideLayoutRinkzoneOffensive",
           &Bridge::PossessionOverrideLayoutRinkzoneOffensive)
    .Field("PossessionOverrideLayoutRinkzoneNonOffensive",
           &Bridge::PossessionOverrideLayoutRinkzoneNonOffensive);

namespace {

// Replay is not among these because it has a mode of its own, with a camera switch beside the
// skip; `OnCreate` hooks it separately.
constexpr std::string_view kMenuFlowStates[] = {
    kIntroState,          kPrepareFaceoffState, kStopPlayGoalState, kPostGoalCelebrationState,
    kEndPeriodStatsState,
};

}  // namespace

GameControls* HumanGameControls::GetGameControls() const {
    return Object().GetComponent<GameControls>();
}

HumanController* HumanGameControls::GetHumanController() const {
    return Object().GetComponent<HumanController>();
}

// The hooks go first, because `RemoveHooks` finds the states through `GetMatch()`, which must
// still return the match they were added to. A null match also clears `_humanTeam`, and `Update`
// then returns at once.
void HumanGameControls::SetMatch(Match* match) {
    RemoveHooks();
    MatchObserver::SetMatch(match);
    _humanTeam = match ? match->HumanTeam() : nullptr;
}

void HumanGameControls::OnCreate() {
    _gameControls = GetGameControls();
    _humanController = GetHumanController();
    // This object owns the marker: it is created inactive here and destroyed in `OnDestroy`.
    _offscreenPlayerMarker =
        &Engine::Instantiate(OffscreenPlayerMarkerTemplate.Get(), nullptr, Engine::Start::Inactive);
    OnAutopilotActiveStateChange.Add(this, &Bridge::OnAutopilotActiveStateChangeEvent);
    // Everything above is needed with or without a human side; everything below reads the match
    // and belongs to a user who plays in it.
    if (!_humanTeam) return;

    for (const std::string_view state : kMenuFlowStates) AddMenuFlowState(state);
    Hook(kReplayState, &Bridge::OnStartReplay, &Bridge::DisableMenuFlow);
    Hook(kFaceoffState, &Bridge::OnFaceoff);
    // The HUD is optional. Where there is one, the face-off state itself tells it when to show its
    // controls.
    if (auto* hud = Object().GetComponent<GameControllerHUD>()) {
        GetMatch()
            ->StateManager->StateMachine.GetState<MatchStateFaceoff>(kFaceoffState)
            ->OnShowControls.Add(hud, &GameControllerHUD::ShowFaceoffControls);
    }
    Hook(kInPlayState, &Bridge::OnStartPlay);
    Hook(kOutOfPlayState, &Bridge::OnStopPlay);
    Hook(kEndPeriodState, &Bridge::OnStopPlay);
    Hook(kShootoutSkateOnState, &Bridge::OnStartShootoutSkateOn);
    Hook(kShootoutInPlayState, &Bridge::OnStartShootout);
    Hook(kShootoutEndPlayState, &Bridge::OnStopPlay);
    // The goalie's mini-game reads the touches itself.
    GetMatch()->OnShootoutMinigameStart.Add(this, [this] { _gameControls->SuspendPolling = true; });
    // Both mini-game handlers are registered under `this`, which is how `RemoveHooks` finds them
    // again.
    GetMatch()->OnShootoutMinigameEnd.Add(this, [this] { _gameControls->SuspendPolling = false; });
}

void HumanGameControls::OnStart() {
    _gameControls->Resume();
}

void HumanGameControls::OnDestroy() {
    Engine::Destroy(_offscreenPlayerMarker.Get());
}

void HumanGameControls::Update() {
    if (!_humanTeam || !_humanTeam->teamAI || !GetMatch()) return;
    switch (_inputMode) {
        case InputMode::None: break;
        case InputMode::InPlay: UpdateInputModeInPlay(); break;
        case InputMode::Faceoff:
            if (ActionTriggered("FaceoffTakePuck")) _humanTeam->OnFaceoffTakePuck();
            break;
        case InputMode::ShootoutShooter:
            // The mode begins while the skaters are still coming on, so nothing is steered until
            // the user's team has the puck.
            if (!_humanTeam->teamAI->possession) break;
            // `UpdateInputModeInPlay`, which otherwise sets this flag, does not run in this mode.
            // The autopilot stays out of shootouts, so the user is always the one in control.
            _humanController->active = true;
            UpdateInPossession();
            break;
        case InputMode::MenuFlow:
            if (ActionTriggered("Skip")) GetMatch()->StateManager->Skip(true);
            break;
        case InputMode::Replay: UpdateInputModeReplay(); break;
    }
}

void HumanGameControls::UpdateInputModeReplay() {
    MatchStateManager& states = *GetMatch()->StateManager;
    if (ActionTriggered("ReplaySwitchCamera"))
        states.StateMachine.GetState<MatchStateReplay>(kReplayState)->SwitchCamera();
    if (ActionTriggered("ReplaySkip")) states.Skip(true);
}

void HumanGameControls::AddMenuFlowState(std::string_view stateName) {
    if (_humanTeam) Hook(stateName, &Bridge::EnableMenuFlow, &Bridge::DisableMenuFlow);
}

// The handlers are added under `this`, and the name is kept as a string of its own, since the
// caller's view need not live until `RemoveHooks`. Without an exit handler the mode stays until
// another state's handler changes it.
void HumanGameControls::Hook(std::string_view stateName, Handler onEntry, Handler onExit) {
    MatchStateBase& state = GetMatch()->StateManager->State(stateName);
    state.OnEnterState.Add(this, onEntry);
    if (onExit) state.OnExitState.Add(this, onExit);
    _hookedStates.emplace_back(stateName);
}

void HumanGameControls::RemoveHooks() {
    // The list is emptied before the match is checked, so a second call has no states left to
    // visit.
    const auto hooked = std::exchange(_hookedStates, {});
    if (!GetMatch()) return;
    for (const std::string& name : hooked) {
        MatchStateBase& state = GetMatch()->StateManager->State(name);
        state.OnEnterState.Remove(this);
        state.OnExitState.Remove(this);
    }
    GetMatch()->OnShootoutMinigameStart.Remove(this);
    GetMatch()->OnShootoutMinigameEnd.Remove(this);
}

// Closes all panels, so a handler has to open its own after this call; opened before it, they
// would be shut again at once.
void HumanGameControls::EnterMode(InputMode mode) {
    _inputMode = mode;
    DisableAll();
}

void HumanGameControls::EnableMenuFlow() {
    EnterMode(InputMode::MenuFlow);
    _gameControls->EnableButtonPanel("Flow");
}

// Starts with the puck carrier if the user's team has possession, otherwise with a freshly chosen
// chaser.
void HumanGameControls::OnStartPlay() {
    if (_humanTeam->teamAI->possession) {
        SelectPlayer(GetMatch()->PossessionPlayer());
    } else {
        SelectChaser(true);
    }
    EnterMode(InputMode::InPlay);
    // Has to follow `EnterMode`, whose `DisableAll` shuts the joypad and hides the assist text.
    EnableMovement();
}

void HumanGameControls::OnStopPlay() {
    SelectPlayer(nullptr);
    EnterMode(InputMode::None);
}

void HumanGameControls::OnFaceoff() {
    EnterMode(InputMode::Faceoff);
    _gameControls->EnableButtonPanel("Faceoff");
}

void HumanGameControls::OnStartReplay() {
    // Sets the mode directly instead of through `EnterMode`, so `DisableAll` is not called on the
    // way in; the exit hook, `DisableMenuFlow`, does call it.
    _inputMode = InputMode::Replay;
    _gameControls->EnableButtonPanel("Replay");
}

// The mode is entered whichever side shoots; the joypad waits for the routine to find out whether
// it is the user's turn.
void HumanGameControls::OnStartShootoutSkateOn() {
    EnterMode(InputMode::ShootoutShooter);
    StartRoutine(EnableJoypadForShooter());
}

Engine::Routine HumanGameControls::EnableJoypadForShooter() {
    // The state has not yet said whose turn it is.
    co_await Engine::NextFrame();
    if (IsHumanShooting()) EnableMovement();
}

// Adds buttons to the joypad that the skate-on routine has already enabled. `EnterMode` is not
// called here because it would switch that joypad off.
void HumanGameControls::OnStartShootout() {
    if (!IsHumanShooting()) return;
    _gameControls->EnableButtonPanel("PossessionShootout");
    _gameControls->EnableButtonPanel("Sprint");
}

bool HumanGameControls::IsHumanShooting() const {
    return GetMatch()->ShootingTeam.Get() == _humanTeam.Get();
}

bool HumanGameControls::ActionTriggered(std::string_view actionName) const {
    return _gameControls->IsActionTriggered(actionName);
}

void HumanGameControls::DisableAll() {
    _gameControls->DisableAll();
    MoveAssistIndicatorText->Object().SetActive(false);
}

// Also switches the joypad's button mode off, so a caller that wants that mode must enable it
// afterwards, as `UpdateOutOfPossession` does. During play this runs again from frame to frame,
// which keeps the assist text in step with the autopilot.
void HumanGameControls::EnableMovement() {
    _gameControls->EnableJoypad(kMovement);
    _gameControls->DisableJoypadButtonMode(kMovement);
    MoveAssistIndicatorText->Object().SetActive(MoveAssistActive());
}

void HumanGameControls::DisableMovement() {
    _gameControls->DisableJoypad(kMovement);
    MoveAssistIndicatorText->Object().SetActive(false);
}

Player* HumanGameControls::ControlledPlayer() const {
    return _humanController->ControlledPlayer();
}

// Needs a match, and does not check for one.
const TimeKeeping& HumanGameControls::Clock() const {
    return *GetMatch()->StateManager->timeKeeping;
}

}  // namespace WexmoorGameControls
