/*
 * Takes a skater through his shootout attempt: he waits behind centre, runs at the goal along a
 * random curve, and the mode is switched off at the end. Entering the run draws the curve, each
 * frame moves a point along it just ahead of him, and each AI update weighs up whether to shoot. A
 * human controller takes over the steering, and a human-controlled team gets no automatic shot.
 */
#include "players/set_pieces/shootout_skater_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateShootoutPrepare, PlayerStateBase)
    .Field("MaximumSpeed", &PlayerStateShootoutPrepare::MaximumSpeed);
ENGINE_TYPE(PlayerStateShootoutDribble, PlayerStateMachineBase)
    .Field("DribbleSpeed", &PlayerStateShootoutDribble::DribbleSpeed)
    .Field("ForceShotY", &PlayerStateShootoutDribble::ForceShotY)
    .Field("ForceShotDistance", &PlayerStateShootoutDribble::ForceShotDistance)
    .Field("AllowShotDistance", &PlayerStateShootoutDribble::AllowShotDistance);
ENGINE_TYPE(PlayerStateEndShootout, PlayerStateBase);

namespace {

constexpr float kStartBehindCenter = 1.8f;
constexpr float kTargetInFrontOfGoal = 2.0f;
constexpr float kCurveLead = 1.0f;  ///< metres by which the point he steers for runs ahead of him
constexpr float kCurveStep = 0.01f;

}  // namespace

void PlayerStateShootoutPrepare::OnAIStateUpdate() {
    Steering().GoToTarget(-TeamHeading() * kStartBehindCenter, TeamHeading(), MaximumSpeed,
                          MaximumSpeed, AvoidanceOption::AllNormal, 0.1f, 1);
}

void PlayerStateShootoutDribble::GenerateKeyPoints() {
    _keyPointA.x = Random::Range(-0.6f, 0.6f) * kRinkWidth;
    _keyPointA.y = Random::Range(0.4f, 0.7f) * kGoalLineOffset * ForwardZ();
    // The sign is turned against the first point's side, so a swing to the right ends in the
    // middle or on the left.
    _keyPointB.x = Random::Range(-0.2f, 0.0f) * kRinkWidth * Sign(_keyPointA.x);
    _keyPointB.y = Random::Range(0.8f, 0.95f) * kGoalLineOffset * ForwardZ();
    _bezierDelta = 0.0f;
    _bezierPoint = {};
    _bezierNormal = TeamHeading();
}

void PlayerStateShootoutDribble::OnFrame() {
    if (!StateManager().activeHumanController) {
        UpdateBezierPoint();
        Steering().GoToTargetByForward(_bezierPoint, _bezierNormal, DribbleSpeed, DribbleSpeed,
                                       AvoidanceOption::None, 0.1f, 1);
    }
    Step();
}

void PlayerStateShootoutDribble::UpdateBezierPoint() {
    // The point waits until he is within a metre of it. From 1.8 metres behind centre he therefore
    // first steers for centre itself, and after the curve is used up he keeps steering for its
    // last point.
    while (_bezierDelta <= 1 && Distance(RinkPosition(), _bezierPoint) < kCurveLead) {
        // A quadratic curve from centre ice. With A (6, 15), B (-2, 24) and a delta of 0.5, the
        // two points are (3, 7.5) and (2, 19.5), the result is (2.5, 13.5), and the line between
        // them gives the direction.
        const Vector2 first = _keyPointA * _bezierDelta;
        const Vector2 second = Lerp(_keyPointA, _keyPointB, _bezierDelta);
        _bezierPoint = Lerp(first, second, _bezierDelta);
        _bezierNormal = Normalized(second - first);
        _bezierDelta += kCurveStep;
    }
}

void PlayerStateShootoutDribble::OnAIStateUpdate() {
    if (GetTeam().humanControl) return;
    const Vector2 toTarget = AttackedGoal(ForwardZ(), kTargetInFrontOfGoal) - RinkPosition();
    // Runs from 0 at ForceShotDistance to 1 at AllowShotDistance, so 8.8 metres gives 0.5.
    const float patience = InverseLerp(ForceShotDistance, AllowShotDistance, Length(toTarget));
    const bool mustShoot =
        Length(toTarget) < ForceShotDistance || std::abs(toTarget.y) < ForceShotY;
    // At 8.8 metres about half of the updates lead to a shot. Being level with the goal forces one
    // even from far out to the side.
    if (!mustShoot && Random::Value() <= patience) return;

    // A second draw picks the shot: close in it is a wrist shot, and the farther out he is, the
    // likelier a slap shot.
    if (Random::Value() > patience) {
        StateManager().StartWristShot(RandomRangeNormalDistribution(0, 1));
    } else {
        StateManager().StartSlapShot();
    }
}

void PlayerStateEndShootout::OnEnter() {
    Begin();
    StateManager().SetShootoutEnabled(false);
}

}  // namespace HockeyBase
