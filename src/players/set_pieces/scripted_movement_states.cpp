/*
 * Moves a player along a set course: straight on at his entry velocity, through a list of points,
 * or round a circle. None of the three steers round obstacles, so the course itself has to be
 * clear. The coast works frame by frame and ends itself, while the other two choose a new target
 * at each AI update and go on until the state is changed from elsewhere.
 */
#include "players/set_pieces/scripted_movement_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateDumbCoast, PlayerStateBase);
ENGINE_TYPE(PlayerStatePathMovement, PlayerStateBase)
    .Field("range", &PlayerStatePathMovement::range);
ENGINE_TYPE(PlayerStateCircleMovement, PlayerStateBase)
    .Field("lookAhead", &PlayerStateCircleMovement::lookAhead);

namespace {

constexpr float kOnCircleTolerance = 0.5f;

// For {3, 4} index 5 gives 4. The empty case comes first because size() - 1 would wrap round
// there.
float AtOrLast(const std::vector<float>& values, size_t index) {
    return values.empty() ? 0.0f : values[std::min(index, values.size() - 1)];
}

}  // namespace

void PlayerStateDumbCoast::OnEnter() {
    Begin();
    _initialVelocity = PlayerMotion().CurrentVelocityVector();
    _targetFacingAngle = PlayerMotion().CurrentHeadingAngle();
    PlayerMotion().SetPossession(Carrier() == &GetPlayer());
}

void PlayerStateDumbCoast::OnFrame() {
    Step();
    Steering().GoToVelocity2D(_initialVelocity, _targetFacingAngle, 0.5f, AvoidanceOption::None, 1);
    // The public field itself is used up, so it has to be set again before each entry.
    duration -= Time::Delta();
    if (duration < 0) StateManager().EndDumbCoast();
}

void PlayerStatePathMovement::OnEnter() {
    _pointIndex = 0;
    Begin();
}

void PlayerStatePathMovement::OnAIStateUpdate() {
    if (positions.empty()) return;
    // The list is public and may have become shorter since the last update.
    if (_pointIndex >= positions.size()) _pointIndex = 0;
    if (Distance(RinkPosition(), positions[_pointIndex]) <= range) {
        const size_t next = _pointIndex + 1;
        // After the last of three points, index 2, a loop goes on to 0, while an open path stays
        // at 2 and keeps steering for that point.
        _pointIndex = loop ? next % positions.size() : std::min(next, positions.size() - 1);
    }
    Steering().GoToTargetByForward(positions[_pointIndex], AtOrLast(speeds, _pointIndex),
                                   AtOrLast(maxSpeeds, _pointIndex), AvoidanceOption::None, 0.5f,
                                   1);
}

void PlayerStateCircleMovement::OnAIStateUpdate() {
    const Vector2 spoke = RinkPosition() - circleCenter;
    const float bearing = RinkHeadingAngle(spoke);
    // The look-ahead as an angle in degrees: 2 metres on a radius of 4 is about 28.6. The radius
    // must not be zero.
    const float step = circleAngleSign * kRadToDeg * lookAhead / circleRadius;
    // Until he joins, he heads for one fixed point. Reaching the circle anywhere, or coming within
    // one step of that point's bearing, drops it for good, and from then on the target runs ahead
    // of his own bearing.
    if (circleInitialAngle &&
        (std::abs(Length(spoke) - circleRadius) < kOnCircleTolerance ||
         std::abs(DeltaAngle(*circleInitialAngle, bearing)) <= std::abs(step))) {
        circleInitialAngle.reset();
    }
    const Vector2 target =
        circleCenter +
        RinkHeadingVector(circleInitialAngle.value_or(bearing + step)) * circleRadius;
    Steering().GoToTargetByForward(target, speed, speed, AvoidanceOption::None, 0.1f, 1);
}

}  // namespace HockeyBase
