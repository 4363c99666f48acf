/*
 * Carries a shot from wind-up to the puck's release. A shot starts with either a fixed velocity or
 * a goal target; with a zero velocity, the hit event works one out from the target, choosing a
 * target if there is none. The hit event then limits the lift, adds the shooter's error, frees the
 * puck and alerts the goalie. The slap shot's wind-up is a separate state, which the AI ends by
 * asking the state manager for the release.
 */
#include "players/on_puck/shot_states.h"

#include "engine/math/rotation.h"
#include "players/brain/state_world.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/on_puck/puck_flight.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateShot, PlayerStateAction);
ENGINE_TYPE(PlayerStateWristShot, PlayerStateShot);
ENGINE_TYPE(PlayerStateSlapShotRelease, PlayerStateShot);
ENGINE_TYPE(PlayerStateSlapShot, PlayerStateBase);
ENGINE_TYPE(PlayerStateSlapShotCancel, PlayerStateBase);

namespace {

constexpr float kHighShotRange = 8.0f;
constexpr float kLongestWindUpSeconds = 0.3f;
constexpr float kHurriedPressure = 0.5f;
// This near the goal, or the goal line, there is no time to wind up.
constexpr float kSnapRange = 9.0f;
// Measured along the rink only, so it also covers spots far out to the side: 12 across and 6 deep
// is over 13 from the goal, yet counts.
constexpr float kSnapDepth = 7.0f;
constexpr float kBalanceWithoutAim = 0.5f;

float TowardsTheEdge(float value) {
    return std::sqrt(std::abs(value)) * Sign(value);
}

}  // namespace

// Also drops the aim, so a target has to be set after this call, not before. OnExit passes zero to
// clear both for the next shot.
void PlayerStateShot::SetShotVelocity(Vector3 shotVelocity) {
    _targetGoalPosition.reset();
    _targetVelocity = shotVelocity;
}

void PlayerStateShot::OnEnter() {
    Begin();
    // A shot whose velocity is worked out at the hit frame swings at the goal it attacks. Aiming
    // a zero velocity would turn every such shot towards +z, a backhand at one end of the rink.
    AimAnimation(_targetVelocity == Vector3(0) ? AttackedGoal(ForwardZ()) - RinkPosition()
                                               : WorldToRinkVector(_targetVelocity));
    Play(ShotPose());
}

void PlayerStateShot::OnFrame() {
    Step();
    Glide();
}

void PlayerStateShot::OnHumanStateUpdate(HumanController& human) {
    PlayerStateAction::OnHumanStateUpdate(human);
    // The first aim holds; moving the stick later in the swing does not change it.
    if (!_targetGoalPosition) _targetGoalPosition = human.desiredShotAim;
}

void PlayerStateShot::OnExit() {
    PlayerStateAction::OnExit();
    SetShotVelocity({});
}

void PlayerStateShot::OnHitEvent() {
    // He may have lost the puck during the swing.
    if (!HasPuck()) return;
    Vector3 velocity = _targetVelocity;
    if (velocity == Vector3(0)) {
        if (!_targetGoalPosition) _targetGoalPosition = ChooseBestShotTarget(GetPlayer());
        velocity = ComputeShotVelocityToTarget();
    }
    velocity.y = Clamp(velocity.y, 0.0f, SHOT_MAXIMUM_Y_SPEED);
    velocity = CorrectForAccuracy(velocity);

    Puck& puck = GetPuck();
    puck.OnShot(_targetGoalPosition);
    GetMatch().PuckGoesLoose();
    puck.SetVelocity(velocity);

    // The goalie is given the velocity with the error in it, so he reacts to the real shot. An
    // extra skater in his place has no goalie manager, and the cast gives null.
    const Player* lastMan = Opponents().GetActivePlayer(PlayerPosition::GoalieOrExtra);
    if (auto* goalie =
            lastMan ? dynamic_cast<GoalieStateManager*>(lastMan->stateManager.Get()) : nullptr) {
        goalie->StartSave(puck.Position(), velocity);
    }
}

Vector2 PlayerStateShot::ChooseBestShotTarget(const Player& shootingPlayer) {
    const Team& team = *shootingPlayer.team;
    if (team.match->StateManager->timeKeeping->IsShootout()) {
        // Upper corners, lower corners and low centre, pulled in or out by the edge value.
        constexpr std::array<Vector2, 5> kHoles{{{-1, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}}};
        return kHoles[static_cast<size_t>(Random::Range(0, 5))] * SHOT_SHOOTOUT_EDGE_VALUE;
    }
    const float across = Random::Range(-1.0f, 1.0f);
    const bool isClose =
        Distance(shootingPlayer.RinkPosition(), AttackedGoal(team.forwardZValue)) < kHighShotRange;
    const float up = isClose ? Random::Range(0.0f, 1.0f) : Random::Range(-1.0f, 0.0f);
    return {TowardsTheEdge(across), TowardsTheEdge(up)};
}

// Needs a target, which OnHitEvent makes sure of. ForwardZ() keeps the shooter's right on his
// right at both ends. Adding 1 to aim.y turns -1 to 1 into ice to crossbar: -0.5 is a quarter of
// the height.
Vector3 PlayerStateShot::ComputeShotVelocityToTarget() const {
    const Vector2 aim = *_targetGoalPosition;
    const Vector2 onLine =
        AttackedGoal(ForwardZ()) + Vector2(ForwardZ() * kAimGoalSize.x / 2 * aim.x, 0);
    return LobTo(GetPlayer(), onLine, kAimGoalSize.y / 2 * (aim.y + 1),
                 ShotSpeed(_targetIntensity));
}

float PlayerStateShot::AccuracyScale() const {
    return GetPlayer().NormalisedShootingAttribute() *
           SHOT_PRESSURE_ACCURACY_SCALE_RANGE.GetSampleLerp(Attitude().pressure);
}

float PlayerStateShot::TargetGoalPositionOuterBalance() const {
    // Without an aim point the error spreads evenly to both sides of the shot.
    if (!_targetGoalPosition) return kBalanceWithoutAim;
    const float across = _targetGoalPosition->x;
    return SHOT_TARGET_ACCURACY_OUTER_BALANCE.GetSampleLerp(std::abs(across)) * Sign(across);
}

Vector3 PlayerStateShot::CorrectForAccuracy(Vector3 velocity) const {
    // Doubled because this is the full width of the sideways spread: an even balance of 0.5 gives
    // half of it to each side. The AI's halving in shootouts cancels this.
    float error = ErrorRange() * Difficulty().shotErrorRangeScale * 2;
    if (Clock().IsShootout() && !GetTeam().humanControl) error /= 2;

    const float balance = TargetGoalPositionOuterBalance();
    const float outer = error * balance;
    // The rest of the spread, on the other side of the aim. For an error of 10, a balance of 0.3
    // gives yaw from -7 to 3, and -0.3 gives -3 to 7. The ends swap order with the sign, hence the
    // min and max below.
    const float inner = error * (std::abs(balance) - 1) * Sign(balance);
    const float pitch = RandomRangeNormalDistribution(-error, error);
    const float yaw = Random::Range(std::min(outer, inner), std::max(outer, inner));
    // Pitch turns about the level axis across the shot; yaw about the vertical then leaves the
    // elevation as it is.
    return AngleAxis(yaw, kUp) * (AngleAxis(pitch, Normalized(Cross(kUp, velocity))) * velocity);
}

float PlayerStateWristShot::ShotSpeed(float intensity) const {
    return GetPlayer().GetWristShotSpeed(intensity);
}

float PlayerStateWristShot::ErrorRange() const {
    return WRIST_SHOT_ERROR_RANGE.GetSampleLerp(AccuracyScale());
}

float PlayerStateSlapShotRelease::ShotSpeed(float intensity) const {
    return GetPlayer().GetSlapShotSpeed(intensity);
}

float PlayerStateSlapShotRelease::ErrorRange() const {
    return SLAP_SHOT_ERROR_RANGE.GetSampleLerp(AccuracyScale());
}

void PlayerStateSlapShot::OnEnter() {
    _heldDuration = 0.0f;
    Begin();
    AimAnimation(AttackedGoal(ForwardZ()) - RinkPosition());
    PlayerMotion().SetAnimationState(AnimationState::SlapShot);
    StateManager().ResetActions();
}

void PlayerStateSlapShot::OnFrame() {
    Step();
    Glide();
}

void PlayerStateSlapShot::OnAIStateUpdate() {
    if (IsOnAutopilot()) return;
    if (!IsPuckLive()) {
        StateManager().StartIdle(AvoidanceOption::AllNormal);
    } else if (ShouldDoSlapShot()) {
        StateManager().ReleaseSlapShot(RandomRangeNormalDistribution(0, 1));
    }
}

// Each call adds to the held time, so call it just once per think. Above 0.5, pressure is also the
// chance of letting go at each think: 0.8 means about four in five.
bool PlayerStateSlapShot::ShouldDoSlapShot() {
    _heldDuration += Time::Delta();
    const float pressure = Attitude().pressure;
    const Vector2 toGoal = AttackedGoal(ForwardZ()) - RinkPosition();
    return _heldDuration >= kLongestWindUpSeconds ||
           (pressure > kHurriedPressure && Random::Value() < pressure) ||
           Length(toGoal) < kSnapRange || std::abs(toGoal.y) < kSnapDepth;
}

void PlayerStateSlapShot::OnExit() {
    // Otherwise he would keep the wind-up pose while skating.
    if (!StateManager().GetHasEnteredShootoutEnabled()) {
        PlayerMotion().SetAnimationState(AnimationState::Skate);
    }
}

// Lets the wind-up go without a shot: only the pose changes, and the puck is not touched.
void PlayerStateSlapShotCancel::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::SlapShotCancel);
}

void PlayerStateSlapShotCancel::OnFrame() {
    Step();
    Glide();
}

}  // namespace HockeyBase
