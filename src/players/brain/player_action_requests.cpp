// The requests of the state manager that start passes, shots, clearances and checks.

#include "players/brain/state_world.h"
#include "players/checking/check_states.h"
#include "players/checking/depossess_state.h"
#include "players/failure_reports.h"
#include "players/on_puck/autoplay_states.h"
#include "players/on_puck/clearance_states.h"
#include "players/on_puck/pass_state.h"
#include "players/on_puck/possession_state.h"
#include "players/on_puck/receive_states.h"
#include "players/on_puck/shot_states.h"

namespace HockeyBase {

using namespace Engine;

namespace {

/// Keeps the side from which a check of no strength came.
constexpr float kLeastCheckIntensity = 0.001f;

}  // namespace

// Tells whether the skater's current pose lets a pass begin. Only the two passes that
// HumanController requests ask this; passes by velocity or to a named player skip it.
bool PlayerStateManager::IsAnimationStateSafe() const {
    using enum HockeyBase::AnimationState;
    constexpr std::array kSafe{Skate, Stop, Turn180, Faceoff, Crouch, Butterfly, FaceoffReady};
    return std::ranges::count(kSafe, player->Motion().CurrentAnimationState()) > 0;
}

// The basic test for a new action. Shots and clearances use CanStartAction instead, while the
// later steps of a shot need only IsLive.
bool PlayerStateManager::CanAct() const {
    return IsLive() && !GetFlag(BrainParameter::kActionBlocked);
}

// For actions that need nothing but their trigger. Those with a strength or a target call
// DoActiveAction themselves, to keep the trigger and its data together.
void PlayerStateManager::FireActively(int trigger) {
    DoActiveAction([&] { Fire(trigger); });
}

// Requests and queries both get the pass state here, so it has fetched its manager through Brain()
// before they use it. Null if the graph has no pass state.
PlayerStatePass* PlayerStateManager::BoundPassState() {
    if (_passState) _passState->GetStateManager(Brain());
    return _passState;
}

// The common path of all four StartPass overloads, which differ only in how they set up the pass.
template <class Setup>
void PlayerStateManager::RequestPass(Setup setUp) {
    PlayerStatePass* pass = BoundPassState();
    if (!pass || !CanAct()) return;
    // The trigger and the set-up share one action, so if it is dropped, neither takes effect. The
    // lambda refers to the caller's arguments and must run before this call returns.
    DoActiveAction([&] {
        Fire(BrainParameter::kPass);
        setUp(*pass);
    });
}

// The velocity comes in rink space, but the pass state works in world space.
void PlayerStateManager::StartPass(Vector2 velocity, bool correctVelocity) {
    RequestPass([&](PlayerStatePass& pass) {
        pass.StartPassWithVelocity(RinkToWorldVector(velocity), correctVelocity);
    });
}

void PlayerStateManager::StartPass(Player* targetPlayer, float intensity) {
    RequestPass([&](PlayerStatePass& pass) { pass.StartPassToPlayer(targetPlayer, intensity); });
}

void PlayerStateManager::StartPass(float intensity, bool longPass) {
    if (!IsAnimationStateSafe()) return;
    RequestPass([&](PlayerStatePass& pass) { pass.StartPassToBestPlayer(intensity, longPass); });
}

// Only the direction is converted to world space; the intensity is a separate strength and passes
// through unchanged.
void PlayerStateManager::StartPass(Vector2 direction, float intensity, bool correctVelocity) {
    if (!IsAnimationStateSafe()) return;
    RequestPass([&](PlayerStatePass& pass) {
        pass.StartPassWithDirectionAndIntensity(RinkToWorldVector(direction), intensity,
                                                correctVelocity);
    });
}

// Every receive state gets the same place and time, because this method doesn't choose which of
// them the graph enters. It fires directly, without DoActiveAction.
void PlayerStateManager::StartReceivePass(Vector2 targetPosition, float targetTime) {
    if (_receivePassStates.empty() || !CanAct()) return;
    Fire(BrainParameter::kPrepareReceivePass);
    for (auto* receive : _receivePassStates) {
        receive->targetPosition = targetPosition;
        receive->targetTime = targetTime;
    }
}

// A one-timer keeps its strength in the wrist shot states. It needs only a live brain, so a block
// on actions doesn't refuse it.
void PlayerStateManager::StartOneTimerShot(float intensity) {
    if (!IsLive()) return;
    DoActiveAction([&] {
        Fire(BrainParameter::kPrepareReceiveOneTimerShot);
        SetWristShotIntensity(intensity);
    });
}

// Takes no strength; the one given to StartOneTimerShot stays in the wrist shot states unless a
// later call replaces it.
void PlayerStateManager::TriggerOneTimerShot() {
    if (IsLive()) FireActively(BrainParameter::kTriggerOneTimerShot);
}

// Gives a query the pass state, or reports what is missing and returns null. If both the state and
// the direction are missing, the report names the state.
PlayerStatePass* PlayerStateManager::PassStateForQuery(std::string_view query, bool hasDirection) {
    if (_passState && hasDirection) return BoundPassState();
    FailureReports::Report(
        fmt::format("{} {} is null", query, _passState ? "rinkDirection" : "_passState"));
    return nullptr;
}

Player* PlayerStateManager::ChooseBestPassPlayerDirectional(bool longPass,
                                                            std::optional<Vector2> rinkDirection) {
    const auto* pass =
        PassStateForQuery("ChooseBestPassPlayerDirectional", rinkDirection.has_value());
    return pass ? pass->Targets().ChooseBestPassPlayerDirectional(longPass, rinkDirection)
                : nullptr;
}

// The value is zeroed first, so a caller who gets null for lack of a pass state still reads 0 and
// not an old number.
Player* PlayerStateManager::ChooseBestPassPlayerFromOpportunity(float& opportunityValue,
                                                                bool tryGuaranteePass) {
    opportunityValue = 0.0f;
    const PlayerStatePass* pass = BoundPassState();
    if (!pass) return nullptr;
    return pass->Targets().ChooseBestPassPlayerFromOpportunity(opportunityValue, tryGuaranteePass);
}

Player* PlayerStateManager::ChooseBestPassPlayerCorrected(bool, float intensity,
                                                          std::optional<Vector2> rinkDirection) {
    const auto* pass =
        PassStateForQuery("ChooseBestPassPlayerCorrected", rinkDirection.has_value());
    if (!pass) return nullptr;
    // Walks from the outermost link to the innermost and stops at the first null, so each test may
    // follow the pointers already checked. A team without a match, for example, is reported as
    // "teamAI.team.match".
    const char* missing = !teamAI                           ? "teamAI"
                          : !teamAI->team                   ? "teamAI.team"
                          : !teamAI->team->match            ? "teamAI.team.match"
                          : !teamAI->team->match->GetPuck() ? "teamAI.team.match.Puck"
                                                            : nullptr;
    if (missing) {
        FailureReports::Report(fmt::format("ChooseBestPassPlayerCorrected {} is null", missing));
        return nullptr;
    }
    // The direction has a value here, since PassStateForQuery returns null without one.
    return pass->Targets().ChooseBasePassPlayerCorrected(*rinkDirection, intensity);
}

// Applies only to a live possession state; otherwise the setting is lost, not kept for the next
// one.
void PlayerStateManager::SetCanDecidePass(bool canDecidePass) {
    if (auto* state = LiveState<PlayerStatePlayerPossession>())
        state->CanDecidePass = canDecidePass;
}

// The strength is stored only if the shot is accepted, so a refused request leaves the earlier one
// in place.
void PlayerStateManager::StartWristShot(float intensity) {
    if (_wristShotStates.empty() || !CanStartAction()) return;
    DoActiveAction([&] {
        Fire(BrainParameter::kWristShot);
        SetWristShotIntensity(intensity);
    });
}

// The wind-up has no strength yet; ReleaseSlapShot brings it.
void PlayerStateManager::StartSlapShot() {
    if (!_slapShotStates.empty() && CanStartAction()) FireActively(BrainParameter::kSlapShot);
}

// Needs only a live brain: the release finishes a shot already begun, so a block on new actions
// must not hold it up.
void PlayerStateManager::ReleaseSlapShot(float intensity) {
    if (_slapShotStates.empty() || !IsLive()) return;
    DoActiveAction([&] {
        Fire(BrainParameter::kSlapShotRelease);
        SetSlapShotIntensity(intensity);
    });
}

// Like the release, this ignores the action block, so a wind-up can still be called off.
void PlayerStateManager::CancelSlapShot() {
    if (!_slapShotStates.empty() && IsLive()) FireActively(BrainParameter::kSlapShotCancel);
}

void PlayerStateManager::SetWristShotVelocity(Vector3 velocity) {
    for (auto* shot : _wristShotStates) shot->SetShotVelocity(velocity);
}

// Makes no check that a shot is under way, so a target can be set before the shot is requested, as
// HumanController does. All wrist shot states get it, whichever the graph enters.
void PlayerStateManager::SetWristShotTarget(Vector2 goalTarget) {
    for (auto* shot : _wristShotStates) shot->SetShotTarget(goalTarget);
}

void PlayerStateManager::SetWristShotIntensity(float intensity) {
    for (auto* shot : _wristShotStates) shot->SetShotIntensity(intensity);
}

void PlayerStateManager::SetSlapShotVelocity(Vector3 velocity) {
    for (auto* shot : _slapShotStates) shot->SetShotVelocity(velocity);
}

void PlayerStateManager::SetSlapShotTarget(Vector2 goalTarget) {
    for (auto* shot : _slapShotStates) shot->SetShotTarget(goalTarget);
}

void PlayerStateManager::SetSlapShotIntensity(float intensity) {
    for (auto* shot : _slapShotStates) shot->SetShotIntensity(intensity);
}

void PlayerStateManager::StartFloatClearance() {
    if (CanStartAction()) FireActively(BrainParameter::kFloatClearance);
}

void PlayerStateManager::SetFloatClearanceVelocity(Vector3 velocity) {
    if (_floatClearanceState) _floatClearanceState->SetClearanceVelocity(velocity);
}

// Without a float clearance state the target is dropped silently.
void PlayerStateManager::SetFloatClearanceTargetPosition(Vector2 position) {
    if (_floatClearanceState) _floatClearanceState->SetClearanceTargetPosition(position);
}

void PlayerStateManager::StartHardClearance() {
    if (CanStartAction()) FireActively(BrainParameter::kHardClearance);
}

void PlayerStateManager::SetHardClearanceVelocity(Vector3 velocity) {
    if (_hardClearanceState) _hardClearanceState->SetClearanceVelocity(velocity);
}

void PlayerStateManager::SetHardClearanceTargetPosition(Vector2 position) {
    if (_hardClearanceState) _hardClearanceState->SetClearanceTargetPosition(position);
}

// Checks fire directly, without the DoActiveAction that wraps passes and shots.
void PlayerStateManager::StartPokeCheck() {
    if (CanAct()) Fire(BrainParameter::kPokeCheck);
}

void PlayerStateManager::SetPokeCheckChaseState(bool pokeCheckChase) {
    SetChaseState(PokeCheckChasing, BrainParameter::kPokeCheckChase, pokeCheckChase);
}

// Reaches only a check already in progress, so call it after the check's state has begun.
void PlayerStateManager::SetForceGuaranteePokeCheck(bool guarantee) {
    if (auto* check = LiveState<PlayerStatePokeCheck>()) check->ForceGuaranteePokeCheck = guarantee;
}

// Called on the brain of the skater who is hit; the result tells the caller whether the check took
// hold.
bool PlayerStateManager::StartPokeChecked(Player* checkingPlayer, bool keepPuck, float intensity) {
    return StartChecked(false, checkingPlayer, keepPuck, intensity);
}

void PlayerStateManager::StartBodyCheck() {
    if (CanAct()) Fire(BrainParameter::kBodyCheck);
}

void PlayerStateManager::SetBodyCheckChaseState(bool bodyCheckChase) {
    SetChaseState(BodyCheckChasing, BrainParameter::kBodyCheckChase, bodyCheckChase);
}

void PlayerStateManager::SetForceGuaranteeBodyCheck(bool guarantee) {
    if (auto* check = LiveState<PlayerStateBodyCheck>()) check->ForceGuaranteeBodyCheck = guarantee;
}

bool PlayerStateManager::StartBodyChecked(Player* checkingPlayer, bool keepPuck, float intensity) {
    return StartChecked(true, checkingPlayer, keepPuck, intensity);
}

// A block refuses only the start of a chase. Ending one always goes through, so a chase can't
// outlast its release because a block came in between. The member and the graph's flag change
// together.
void PlayerStateManager::SetChaseState(bool& chasing, int parameter, bool chase) {
    if (chase && GetFlag(BrainParameter::kActionBlocked)) return;
    chasing = chase;
    SetFlag(parameter, chase);
}

// Every depossess state is filled in before the trigger fires, so whichever one the graph enters
// knows the check's details. There is no test for an action block: a skater can be hit in the
// middle of an action. False means he is immune or has no such state, and nothing has changed.
bool PlayerStateManager::StartChecked(bool isBodyCheck, Player* checkingPlayer, bool keepPuck,
                                      float intensity) {
    using CheckType = PlayerStateDepossess::CheckType;
    if (player->immuneToChecks || _depossessStates.empty()) return false;
    for (auto* state : _depossessStates) {
        state->checkType = isBodyCheck ? CheckType::Body : CheckType::Poke;
        state->checkingPlayer = checkingPlayer;
        state->keepPuck = keepPuck;
        // Added to every check, not used as a minimum: 0 becomes 0.001 and 0.5 becomes 0.501.
        state->intensity = intensity + kLeastCheckIntensity;
    }
    Fire(BrainParameter::kDepossess);
    return true;
}

void PlayerStateManager::EndChecked() {
    Fire(BrainParameter::kReady);
}

// Frees the puck through the match and fires no trigger on the skater. The pointers aren't tested,
// so he must belong to a team that is in a match.
void PlayerStateManager::DepossessFromStuckPuck() {
    player->team->match->PuckGoesLoose();
}

// Ignored when the graph has no such autoplay state.
void PlayerStateManager::SetAutoplayRunAtGoalSide(bool rightSide) {
    if (_autoplayRunAtGoalState) _autoplayRunAtGoalState->SetGoalSide(rightSide);
}

}  // namespace HockeyBase
