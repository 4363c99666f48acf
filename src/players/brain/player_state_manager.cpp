/*
 * Turns calls from the rest of the game into parameters of the player's animator graph. A request
 * writes its settings into the behaviour that will use them and then raises a parameter, so the
 * settings are in place when the graph moves. Fire, SetFlag, GetFlag and LiveState share the test
 * in IsLive: while he is hidden they write nothing and report false or null. OnEnable looks up the
 * action behaviours and OnDisable forgets them. Human control runs beside this through
 * activeHumanController, which PlayerStateBlank reads to decide who drives.
 */
#include "players/brain/player_state_manager.h"

#include "engine/scene/scene_object.h"
#include "match/teams/bench.h"
#include "players/brain/state_world.h"
#include "players/checking/depossess_state.h"
#include "players/on_puck/autoplay_states.h"
#include "players/on_puck/clearance_states.h"
#include "players/on_puck/pass_state.h"
#include "players/on_puck/receive_states.h"
#include "players/on_puck/shot_states.h"
#include "players/set_pieces/bench_states.h"
#include "players/set_pieces/ceremony_states.h"
#include "players/set_pieces/line_up_states.h"
#include "players/set_pieces/scripted_movement_states.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateManager, Engine::Component)
    .Field("player", &PlayerStateManager::player, kRequired)
    .Field("playerMovementAI", &PlayerStateManager::playerMovementAI, kRequired)
    .Field("playerIK", &PlayerStateManager::playerIK, kRequired);

namespace {

// Both points lie on the line y = 0, on the side of positive x: for a rink 30 wide the gate is at
// 12 and the tunnel at 60.
constexpr Vector2 kGate{kRinkWidth * 0.4f, 0};
constexpr Vector2 kTunnel{kRinkWidth * 2, 0};

}  // namespace

void PlayerStateManager::OnStart() {
    teamAI = Object().GetComponentInParent<TeamAI>();
}

void PlayerStateManager::OnEnable() {
    Animator& brain = Brain();
    // Has to come before the possession flags below, because SetFlag drops what it is given while
    // the animator is disabled.
    brain.SetEnabled(true);
    _passState = brain.GetBehaviour<PlayerStatePass>();
    _receivePassStates = brain.GetBehaviours<PlayerStatePrepareReceivePass>();
    _wristShotStates = brain.GetBehaviours<PlayerStateWristShot>();
    _slapShotStates = brain.GetBehaviours<PlayerStateSlapShotRelease>();
    _depossessStates = brain.GetBehaviours<PlayerStateDepossess>();
    _floatClearanceState = brain.GetBehaviour<PlayerStateFloatClearance>();
    _hardClearanceState = brain.GetBehaviour<PlayerStateHardClearance>();
    _autoplayRunAtGoalState = brain.GetBehaviour<PlayerStateAutoplayRunAtGoal>();

    // Flags sent while he was hidden were dropped, so a player who appears during play has to be
    // told which side has the puck. The path runs through player->team and does not rely on the
    // member teamAI, which OnStart fills in.
    const Team* team = player->team;
    if (team && team->match->StateManager->timeKeeping->inPlay) {
        SetOwnTeamPossession(team->teamAI->possession);
        SetOpposingTeamPossession(team->teamAI->OpposingTeamAI()->possession);
    }
}

void PlayerStateManager::OnDisable() {
    // Goes by the member and not by Brain(), so no animator is searched for here if none was ever
    // looked up.
    if (_animator) _animator->SetEnabled(false);
    _passState = nullptr;
    _receivePassStates.clear();
    _wristShotStates.clear();
    _slapShotStates.clear();
    _depossessStates.clear();
    _floatClearanceState = nullptr;
    _hardClearanceState = nullptr;
    _autoplayRunAtGoalState = nullptr;
}

bool PlayerStateManager::IsLive() const {
    return Object().IsActiveInHierarchy() && Brain().IsEnabled();
}

// Despite the parameter's name this raises a bool. It does not lower it again; ResetActions and
// ResetCommonActions do that for the actions they list.
void PlayerStateManager::Fire(int trigger) {
    SetFlag(trigger, true);
}

// A write to a hidden player is lost, not kept for later. OnEnable makes up only for the two team
// possession flags, and only during play.
void PlayerStateManager::SetFlag(int parameter, bool value) {
    if (IsLive()) Brain().SetBool(parameter, value);
}

bool PlayerStateManager::GetFlag(int parameter) const {
    return IsLive() && Brain().GetBool(parameter);
}

void PlayerStateManager::StartIdle(AvoidanceOption avoidance) {
    if (auto* idle = LiveState<PlayerStateIdle>()) idle->Avoidance = avoidance;
    Fire(BrainParameter::kIdle);
}

void PlayerStateManager::StartGoToSetup(Vector2 interestPoint) {
    // Has to come first: Reset lowers kGoToSetup too, so after Fire it would cancel this very
    // request.
    Reset();
    if (auto* state = GoToSetupState()) state->interestPoint = interestPoint;
    Fire(BrainParameter::kGoToSetup);
}

void PlayerStateManager::WarpToSetup(Vector2 interestPoint,
                                     std::optional<AnimationState> animationState) {
    Reset();
    if (auto* state = LiveState<PlayerStateWarpToSetupPosition>()) {
        state->interestPoint = interestPoint;
        // Written even when it is empty, so that a pose from an earlier warp does not linger in
        // the state.
        state->animationState = animationState;
    }
    Fire(BrainParameter::kWarpToSetup);
}

bool PlayerStateManager::IsReadyAtSetupPoint(bool facingAlsoReady) const {
    auto* state = GoToSetupState();
    // A hidden player, or a graph without this state, counts as not ready.
    return state && state->IsReadyAtSetupPosition(Brain(), facingAlsoReady);
}

PlayerStateGoToSetupPosition* PlayerStateManager::GoToSetupState() const {
    if (!IsLive()) return nullptr;
    // Found once and then kept, even through OnDisable, but handed out only while he is live. A
    // lookup that finds nothing is tried again on the next call.
    if (!_goToSetupState) _goToSetupState = Brain().GetBehaviour<PlayerStateGoToSetupPosition>();
    return _goToSetupState;
}

void PlayerStateManager::StartFaceoff() {
    Fire(BrainParameter::kFaceoff);
}

void PlayerStateManager::StartFaceoffReady() {
    Fire(BrainParameter::kFaceoffReady);
}

void PlayerStateManager::StartGoToBench(Bench* targetBench, bool urgent) {
    if (auto* state = LiveState<PlayerStateGoToBench>()) {
        state->targetBench = targetBench;
        state->urgent = urgent;
    }
    // The bench state is a separate behaviour with a targetBench of its own, so it has to be told
    // as well as the state that takes him there.
    if (auto* state = LiveState<PlayerStateBench>()) state->targetBench = targetBench;
    LeaveTheIce(BrainParameter::kGoToBench);
}

// Neither reset list below holds kStopGoToBench, so a recall that the graph has no use for stays
// raised until LeaveTheIce lowers it before the next walk. GoingToBench is a plain member and is
// cleared even while he is hidden.
void PlayerStateManager::StopGoToBench() {
    Fire(BrainParameter::kStopGoToBench);
    GoingToBench = false;
}

void PlayerStateManager::WarpToBench(Bench* targetBench) {
    if (auto* state = LiveState<PlayerStateWarpToBench>()) state->targetBench = targetBench;
    if (auto* state = LiveState<PlayerStateBench>()) state->targetBench = targetBench;
    Fire(BrainParameter::kWarpToBench);
}

void PlayerStateManager::StartGoToGate(Vector2 gatePosition, Vector2 tunnelPosition) {
    if (auto* state = LiveState<PlayerStateGoToGate>()) {
        state->exitGate = gatePosition;
        state->exitTunnel = tunnelPosition;
    }
    LeaveTheIce(BrainParameter::kGoToGate);
}

void PlayerStateManager::LeaveTheIce(int trigger) {
    // A recall that came when he was going nowhere would cancel this walk.
    SetFlag(BrainParameter::kStopGoToBench, false);
    Fire(trigger);
}

void PlayerStateManager::GoToGate(PlayerStateManager& playerStateManager) {
    playerStateManager.StartGoToGate(kGate, kTunnel);
}

void PlayerStateManager::StartDumbCoast(float duration) {
    if (auto* state = LiveState<PlayerStateDumbCoast>()) state->duration = duration;
    Fire(BrainParameter::kDumbCoast);
}

// Raises kReady whether or not the duration given to StartDumbCoast has run out.
void PlayerStateManager::EndDumbCoast() {
    Fire(BrainParameter::kReady);
}

void PlayerStateManager::StartPathMovement(std::vector<Vector2> positions,
                                           std::vector<float> speeds, std::vector<float> maxSpeeds,
                                           bool loop) {
    if (auto* state = Brain().GetBehaviour<PlayerStatePathMovement>()) {
        // The lists arrive by value and are moved on, so the state owns them and the caller need
        // not keep his own alive.
        state->positions = std::move(positions);
        state->speeds = std::move(speeds);
        state->maxSpeeds = std::move(maxSpeeds);
        state->loop = loop;
    }
    // Set with SetTrigger and not raised as a bool by Fire, and the reset lists below do not
    // include it.
    Brain().SetTrigger(BrainParameter::kPathMovement);
}

void PlayerStateManager::StartCircleMovement(Vector2 circleCenter, float circleRadius,
                                             std::optional<float> circleInitialAngle,
                                             float circleAngleSign, float speed) {
    if (auto* state = Brain().GetBehaviour<PlayerStateCircleMovement>()) {
        state->circleCenter = circleCenter;
        state->circleRadius = circleRadius;
        // An empty angle is passed on as empty and replaces one left by an earlier request.
        state->circleInitialAngle = circleInitialAngle;
        state->circleAngleSign = circleAngleSign;
        state->speed = speed;
    }
    Brain().SetTrigger(BrainParameter::kCircleMovement);
}

void PlayerStateManager::StartCelebrate() {
    Fire(BrainParameter::kCelebrate);
}

void PlayerStateManager::StartEndGameCelebrate() {
    Fire(BrainParameter::kGameCelebrate);
}

void PlayerStateManager::StartJoinCelebrate(Player* playerToJoin) {
    if (auto* state = LiveState<PlayerStateJoinCelebration>()) state->PlayerToJoin = playerToJoin;
    Fire(BrainParameter::kJoinCelebration);
}

void PlayerStateManager::StartDeject() {
    Fire(BrainParameter::kDeject);
}

void PlayerStateManager::SetPlayerPossession(bool hasPossession) {
    SetFlag(BrainParameter::kHasPossession, hasPossession);
}

bool PlayerStateManager::GetPlayerPossession() const {
    return GetFlag(BrainParameter::kHasPossession);
}

void PlayerStateManager::SetOwnTeamPossession(bool hasPossession) {
    SetFlag(BrainParameter::kTeamHasPossession, hasPossession);
}

bool PlayerStateManager::GetOwnTeamPossession() const {
    return GetFlag(BrainParameter::kTeamHasPossession);
}

void PlayerStateManager::SetOpposingTeamPossession(bool hasPossession) {
    SetFlag(BrainParameter::kOpposingTeamHasPossession, hasPossession);
}

bool PlayerStateManager::GetOpposingTeamPossession() const {
    return GetFlag(BrainParameter::kOpposingTeamHasPossession);
}

void PlayerStateManager::SetPlayerChaser(bool isChaser) {
    SetFlag(BrainParameter::kChaser, isChaser);
}

bool PlayerStateManager::GetPlayerChaser() const {
    return GetFlag(BrainParameter::kChaser);
}

void PlayerStateManager::SetShootoutEnabled(bool enabled) {
    SetFlag(BrainParameter::kShootout, enabled);
}

bool PlayerStateManager::GetShootoutEnabled() const {
    return GetFlag(BrainParameter::kShootout);
}

void PlayerStateManager::SetHasEnteredShootoutEnabled(bool enabled) {
    SetFlag(BrainParameter::kHasEnteredShootout, enabled);
}

bool PlayerStateManager::GetHasEnteredShootoutEnabled() const {
    return GetFlag(BrainParameter::kHasEnteredShootout);
}

void PlayerStateManager::SetMovementMode(int movementMode) {
    if (IsLive()) Brain().SetInteger(BrainParameter::kMovementMode, movementMode);
}

int PlayerStateManager::GetMovementMode() const {
    return Brain().GetInteger(BrainParameter::kMovementMode);
}

// Works through setters that ignore a hidden player, so it changes nothing for him. The chaser,
// shootout and human control flags are in neither list below and survive a reset by them.
void PlayerStateManager::Reset() {
    ResetActions();
    SetPlayerPossession(false);
    SetOwnTeamPossession(false);
    SetOpposingTeamPossession(false);
}

void PlayerStateManager::ResetActions() {
    // The common part is a method of its own, so that an override of ResetActions can call it and
    // add a different list.
    ResetCommonActions();
    for (const int parameter :
         {BrainParameter::kFaceoff, BrainParameter::kGameCelebrate,
          BrainParameter::kJoinCelebration, BrainParameter::kPrepareReceiveOneTimerShot,
          BrainParameter::kActionBlocked, BrainParameter::kWristShot, BrainParameter::kSlapShot,
          BrainParameter::kSlapShotRelease, BrainParameter::kSlapShotCancel,
          BrainParameter::kFloatClearance, BrainParameter::kHardClearance}) {
        SetFlag(parameter, false);
    }
}

void PlayerStateManager::ResetCommonActions() {
    SetMovementMode(MovementMode::None);
    // Lowering these withdraws requests the graph has not acted on yet. A new action raised with
    // Fire belongs in one of the two lists; otherwise a stale request outlasts the reset and can
    // still start him on it later.
    for (const int parameter :
         {BrainParameter::kIdle, BrainParameter::kGoToSetup, BrainParameter::kWarpToSetup,
          BrainParameter::kGoToBench, BrainParameter::kWarpToBench, BrainParameter::kDumbCoast,
          BrainParameter::kCelebrate, BrainParameter::kDeject, BrainParameter::kPrepareReceivePass,
          BrainParameter::kPokeCheck, BrainParameter::kBodyCheck, BrainParameter::kPokeCheckChase,
          BrainParameter::kBodyCheckChase, BrainParameter::kPass, BrainParameter::kDepossess,
          BrainParameter::kReady}) {
        SetFlag(parameter, false);
    }
}

void PlayerStateManager::StartHumanControl(HumanController* humanController) {
    if (!humanController) return EndHumanControl();
    // The member is set even while he is hidden, when the flag is dropped. PlayerStateBlank::Step
    // goes by the member, while the graph sees only the flag.
    activeHumanController = humanController;
    SetFlag(BrainParameter::kHumanControl, true);
}

void PlayerStateManager::EndHumanControl() {
    activeHumanController = nullptr;
    SetFlag(BrainParameter::kHumanControl, false);
}

// Offers the moment to a passive human, whose callback must be set and must agree. With no human,
// or one who is already active, the answer is false and the caller's own action goes ahead.
bool PlayerStateManager::RequestActiveActionOverride() {
    HumanController* human = activeHumanController;
    if (!human || human->active || !human->onAIRequestActionOverride) return false;
    if (!human->onAIRequestActionOverride()) return false;
    // From the next step on, PlayerStateBlank::Step takes the human's branch, except in behaviours
    // whose humanMode is AI.
    human->active = true;
    return true;
}

// Runs the action at once, or drops it for good if the human takes over. The action must not be
// empty, since calling an empty std::function throws.
void PlayerStateManager::DoActiveAction(const std::function<void()>& action) {
    if (!RequestActiveActionOverride()) action();
}

void PlayerStateManager::DoActionAfterRandomTime(std::function<void()> action, float maximumTime) {
    // Whether he is enabled is tested when the call is made, and if he is not, the action is
    // dropped. With a maximumTime of 2 the delay falls somewhere between 0 and 2 seconds.
    if (IsActiveAndEnabled()) CallAfter(Random::Range(0.0f, maximumTime), std::move(action));
}

AnimatorStateInfo PlayerStateManager::GetCurrentStateInfo() const {
    return Brain().CurrentState();
}

int PlayerStateManager::GetCurrentStateHash() const {
    return GetCurrentStateInfo().shortNameHash;
}

Vector2 PlayerStateManager::RinkPosition() const {
    return player->RinkPosition();
}

Animator& PlayerStateManager::Brain() const {
    // Looked up on first use, so Brain() does not depend on OnEnable having run. The object must
    // have an Animator, since the result is dereferenced.
    if (!_animator) _animator = Object().GetComponent<Animator>();
    return *_animator;
}

}  // namespace HockeyBase
