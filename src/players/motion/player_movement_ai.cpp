/*
 * Turns orders to reach a point, hold a velocity or coast into the desired heading and speeds of
 * HockeyPlayerMotion, which carries them out. Orders to a point come down to a velocity: the
 * curved approaches go through GoToVelocity1D, the direct ones through GoToVelocity2D. Those two
 * first try a flip turn, then write their wishes, then look for obstacles and, if one is in the
 * way, call themselves once more with the bent velocity. They also clear _realDesiredTarget, so
 * whoever wants a target remembered must set it after the call.
 */
#include "players/motion/player_movement_ai.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "match/rink/rink_math.h"
#include "match/rink/rink_space.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerMovementAI, Engine::Component)
    .Field("playerMotion", &PlayerMovementAI::playerMotion, kRequired);

namespace {

constexpr float kSlowestShareInATurn = 0.3f;
constexpr float kAbeamTolerance = 15.0f;  ///< degrees

// The distance needed to slow from one speed to the other. With a deceleration of 4, going from 6
// m/s to rest takes 36 / 8 = 4.5 m. Below the arrival speed the right side is negative, so he does
// not brake.
bool MustBrake(float distance, float sqrSpeed, float arrivalSpeed) {
    return distance <= (sqrSpeed - arrivalSpeed * arrivalSpeed) / (2 * STOP_DECELERATION);
}

float ClampMagnitude(float value, const AbilityValueRange& range) {
    return Clamp(value, -range.BestMaximum, range.BestMaximum);
}

}  // namespace

// Lets a caller pass a direction where a facing is expected, such as targetPoint - RinkPosition().
Facing::Facing(Vector2 direction) : angle(RinkHeadingAngle(direction)) {}

Vector3 PlayerMovementAI::Position() const {
    return playerMotion->Position();
}

Vector2 PlayerMovementAI::RinkPosition() const {
    return playerMotion->RinkPosition();
}

Vector2 PlayerMovementAI::RinkForward() const {
    return playerMotion->RinkForward();
}

float PlayerMovementAI::RinkForwardHeadingAngle() const {
    return playerMotion->RinkForwardHeadingAngle();
}

void PlayerMovementAI::WarpToTarget(Vector2 targetPoint, Facing targetFacing) {
    playerMotion->SetRinkPosition(targetPoint);
    playerMotion->ForceHalt(targetFacing.angle);
    // With no target remembered, the next GoToTarget chooses afresh between forwards and
    // backwards.
    _realDesiredTarget.reset();
}

void PlayerMovementAI::GoToTarget(Vector2 targetPoint, Facing targetFacing, float targetVelocity,
                                  float maximumSpeed, AvoidanceOption avoidanceOption,
                                  float allowRange, float avoidanceLookahead) {
    const float bearing = RinkHeadingAngle(targetPoint - RinkPosition());
    // With the target at bearing 0, a facing of 60 sends him forwards and one of 120 backwards.
    // Between 75 and 105 the last choice holds, unless the target is new or has been cleared.
    const float offAxis = std::abs(DeltaAngle(bearing, targetFacing.angle));
    // With his target abeam he keeps to his choice, or he would rock to and fro for ever.
    if (_realDesiredTarget != targetPoint || std::abs(offAxis - 90) > kAbeamTolerance) {
        _approachesForwards = offAxis <= 90;
    }
    CurveIn({targetPoint, targetFacing.angle, targetVelocity, maximumSpeed, avoidanceOption,
             allowRange, avoidanceLookahead},
            _approachesForwards ? 1.0f : -1.0f);
}

void PlayerMovementAI::GoToTarget(Vector2 targetPoint, float targetVelocity, float maximumSpeed,
                                  AvoidanceOption avoidanceOption, float allowRange,
                                  float avoidanceLookahead) {
    GoToTargetByForward(targetPoint, targetVelocity, maximumSpeed, avoidanceOption, allowRange,
                        avoidanceLookahead);
}

void PlayerMovementAI::GoToTargetByForward(Vector2 targetPoint, Facing targetFacing,
                                           float targetVelocity, float maximumSpeed,
                                           AvoidanceOption avoidanceOption, float allowRange,
                                           float avoidanceLookahead) {
    CurveIn({targetPoint, targetFacing.angle, targetVelocity, maximumSpeed, avoidanceOption,
             allowRange, avoidanceLookahead},
            1.0f);
}

void PlayerMovementAI::GoToTargetByForward(Vector2 targetPoint, float targetVelocity,
                                           float maximumSpeed, AvoidanceOption avoidanceOption,
                                           float allowRange, float avoidanceLookahead) {
    // Facing the point itself puts him, the aim and the target on one line, so the curve becomes a
    // straight run.
    GoToTargetByForward(targetPoint, targetPoint - RinkPosition(), targetVelocity, maximumSpeed,
                        avoidanceOption, allowRange, avoidanceLookahead);
}

void PlayerMovementAI::GoToTargetByBackward(Vector2 targetPoint, Facing targetFacing,
                                            float targetVelocity, float maximumSpeed,
                                            AvoidanceOption avoidanceOption, float allowRange,
                                            float avoidanceLookahead) {
    CurveIn({targetPoint, targetFacing.angle, targetVelocity, maximumSpeed, avoidanceOption,
             allowRange, avoidanceLookahead},
            -1.0f);
}

void PlayerMovementAI::CurveIn(const Approach& approach, float travelSign) {
    const float distance = Distance(RinkPosition(), approach.point);
    if (distance <= approach.allowRange) {
        GoToVelocity1D(approach.arrivalSpeed, approach.facingAngle, 1, approach.avoidance,
                       approach.lookahead);
        return;
    }
    // Aiming short of the target, along the facing, lines him up as he closes in.
    const Vector2 aim =
        approach.point - RinkHeadingVector(approach.facingAngle) * (travelSign * distance / 2);
    // The aim closes in with him: from 10 m away it lies 5 m short of the target, from 4 m away 2
    // m. For backward skating it lies on the other side of the target, and the sign turns his back
    // to it.
    const float heading = RinkHeadingAngle((aim - RinkPosition()) * travelSign);

    const float current = playerMotion->CurrentForwardVelocity();
    const float speed = MustBrake(distance, current * current, approach.arrivalSpeed)
                            ? approach.arrivalSpeed
                            : approach.maximumSpeed * travelSign;
    const float turn = std::abs(DeltaAngle(playerMotion->CurrentHeadingAngle(), heading));
    // Slows him for sharp turns. If HARD_TURN_ANGLE were 90, being 45 degrees off would halve the
    // speed, and from 63 degrees on the share would stay at 0.3.
    const float share = Clamp(1 - turn / HARD_TURN_ANGLE, kSlowestShareInATurn, 1.0f);
    GoToVelocity1D(speed * share, heading, 1, approach.avoidance, approach.lookahead);
    // Must follow GoToVelocity1D, which clears it; otherwise GoToTarget would take the target for
    // a new one in every frame and lose its choice.
    _realDesiredTarget = approach.point;
}

bool PlayerMovementAI::TryFlipTurn(Vector2 targetVelocity, float targetFacingAngle) {
    HockeyPlayerMotion& motion = *playerMotion;
    // A flip is for a skater who already moves the wanted way but faces far off the wanted
    // heading. Only the direction of targetVelocity counts here, not its size.
    if (std::abs(DeltaAngle(motion.CurrentHeadingAngle(), targetFacingAngle)) < FLIP_TURN_ANGLE ||
        Angle(motion.CurrentVelocityVector(), targetVelocity) > FLIP_TURN_COURSE_TOLERANCE) {
        return false;
    }
    motion.desiredTurnInterest = 1;
    // The body's axes turn round with him, so negated speeds keep the course: -5 m/s at heading
    // 180 becomes 5 m/s at heading 0.
    motion.desiredRightVelocity = -motion.CurrentRightVelocity();
    motion.desiredForwardVelocity = -motion.CurrentForwardVelocity();
    motion.desiredHeadingAngle = WrapAngle(targetFacingAngle);
    // Tells the caller to stop there, as its own wishes would overwrite the flip.
    return true;
}

void PlayerMovementAI::GoToVelocity1D(float targetVelocity, Facing targetFacing, float turnInterest,
                                      AvoidanceOption avoidanceOption, float avoidanceLookahead) {
    HockeyPlayerMotion& motion = *playerMotion;
    motion.coastDeceleration = COAST_DECELERATION;
    _realDesiredTarget.reset();
    const Vector2 velocity = RinkHeadingVector(targetFacing.angle) * targetVelocity;
    if (TryFlipTurn(velocity, targetFacing.angle)) return;

    motion.desiredTurnInterest = turnInterest;
    motion.desiredHeadingAngle = WrapAngle(targetFacing.angle);
    motion.desiredRightVelocity = 0;
    // A speed between the current one and the old wish changes nothing yet: at 4 m/s with 8 wished
    // for, an order of 6 leaves the 8 standing until he is faster than 6.
    if (targetVelocity < motion.CurrentForwardVelocity() ||
        targetVelocity > motion.desiredForwardVelocity) {
        motion.desiredForwardVelocity = targetVelocity;
    }
    if (MustBend(avoidanceOption, velocity, avoidanceLookahead)) {
        // Replaces the wishes just written. With None, MustBend answers false, so the recursion
        // ends after one step. A length has no sign, so the way round is ordered as forward
        // skating.
        GoToVelocity1D(Length(_closestAvoidanceResult.targetVelocity),
                       _closestAvoidanceResult.targetHeading, turnInterest, AvoidanceOption::None,
                       1);
    }
}

void PlayerMovementAI::GoToTarget2D(Vector2 targetPoint, Facing targetFacing, float targetVelocity,
                                    float maximumSpeed, float turnInterest,
                                    AvoidanceOption avoidanceOption, float allowRange,
                                    float avoidanceLookahead) {
    const Vector2 offset = targetPoint - RinkPosition();
    const float distance = Length(offset);
    const bool hasArrived = distance <= allowRange;
    // Within the allowed range he drops to the arrival speed, however fast he is going.
    const bool isBraking =
        hasArrived ||
        MustBrake(distance, SqrLength(playerMotion->CurrentVelocityVector()), targetVelocity);
    GoToVelocity2D(Normalized(offset) * (isBraking ? targetVelocity : maximumSpeed), targetFacing,
                   turnInterest, avoidanceOption, avoidanceLookahead);
    // Set after the velocity order, which clears it, and left empty once he has arrived.
    if (!hasArrived) _realDesiredTarget = targetPoint;
}

void PlayerMovementAI::GoToTarget2D(Vector2 targetPoint, float targetVelocity, float maximumSpeed,
                                    float turnInterest, AvoidanceOption avoidanceOption,
                                    float allowRange, float avoidanceLookahead) {
    GoToTarget2D(targetPoint, targetPoint - RinkPosition(), targetVelocity, maximumSpeed,
                 turnInterest, avoidanceOption, allowRange, avoidanceLookahead);
}

void PlayerMovementAI::GoToVelocity2D(Vector2 targetVelocity, Facing targetFacing,
                                      float turnInterest, AvoidanceOption avoidanceOption,
                                      float avoidanceLookahead) {
    HockeyPlayerMotion& motion = *playerMotion;
    motion.coastDeceleration = COAST_DECELERATION;
    _realDesiredTarget.reset();
    if (TryFlipTurn(targetVelocity, targetFacing.angle)) return;

    motion.desiredTurnInterest = turnInterest;
    motion.desiredHeadingAngle = WrapAngle(targetFacing.angle);
    // The velocity is split along the way he will face when it is applied.
    const Vector2 ahead = RinkHeadingVector(motion.CurrentHeadingAngle() + motion.TurnStep());
    // A quarter turn to the right of ahead: (0, 1) gives (1, 0), and a wanted (3, 4) splits into 3
    // sideways and 4 forward. The parts are clamped separately, so a sideways limit of 2 leaves
    // (2, 4) and shifts his course towards ahead.
    const Vector2 right(ahead.y, -ahead.x);
    motion.desiredRightVelocity =
        ClampMagnitude(Dot(targetVelocity, right), SIDESTEP_VELOCITY_RANGE);
    motion.desiredForwardVelocity =
        ClampMagnitude(Dot(targetVelocity, ahead), FORWARD_VELOCITY_SPRINT_RANGE);

    if (MustBend(avoidanceOption, targetVelocity, avoidanceLookahead)) {
        // Unlike the 1D order, this one keeps his facing and lets sideways speed do part of the
        // dodging.
        GoToVelocity2D(_closestAvoidanceResult.targetVelocity, targetFacing, turnInterest,
                       AvoidanceOption::None, 1);
    }
}

void PlayerMovementAI::Coast(Facing targetFacing, float turnInterest,
                             AvoidanceOption avoidanceOption, float avoidanceLookahead,
                             float deceleration) {
    HockeyPlayerMotion& motion = *playerMotion;
    motion.desiredTurnInterest = turnInterest;
    motion.desiredHeadingAngle = WrapAngle(targetFacing.angle);
    // Takes off one frame's loss: from 6 m/s at a deceleration of 1, a frame of 0.02 s leaves
    // 5.98. It ends at 0 from either side, so backward skating runs out as well.
    motion.desiredForwardVelocity =
        MoveTowards(motion.CurrentForwardVelocity(), 0, Time::SmoothDelta() * deceleration);
    motion.desiredRightVelocity = 0;
    motion.coastDeceleration = deceleration;

    const Vector2 velocity =
        RinkHeadingVector(targetFacing.angle) * Length(motion.CurrentVelocityVector());
    // Only the heading bends; the speed goes on running down. A zero velocity has no direction to
    // take, so the wanted heading then stays.
    if (MustBend(avoidanceOption, velocity, avoidanceLookahead) &&
        _closestAvoidanceResult.targetVelocity != Vector2(0)) {
        motion.desiredHeadingAngle = RinkHeadingAngle(_closestAvoidanceResult.targetVelocity);
    }
}

void PlayerMovementAI::Coast(AvoidanceOption avoidanceOption, float avoidanceLookahead,
                             float deceleration) {
    HockeyPlayerMotion& motion = *playerMotion;
    // His last wishes are handed back in, so he holds that heading and turn interest while he
    // slows.
    Coast(motion.desiredHeadingAngle, motion.desiredTurnInterest, avoidanceOption,
          avoidanceLookahead, deceleration);
    if (_closestAvoidanceResult.IsObstructed() && motion.CurrentVelocityVector() != Vector2(0)) {
        motion.desiredHeadingAngle = RinkHeadingAngle(_closestAvoidanceResult.targetHeading);
    }
}

bool PlayerMovementAI::MustBend(AvoidanceOption avoidanceOption, Vector2 desiredVelocity,
                                float avoidanceLookahead) {
    // The boards alone do not bend him; they count only along with an option that compares higher.
    if (avoidanceOption <= AvoidanceOption::RinkWall) return false;
    // Made new for each query, because results add up inside it. The motion's player must be set
    // by now, as it is dereferenced below.
    ObstacleAvoidance avoidance(RinkPosition(), desiredVelocity, avoidanceLookahead);
    avoidance.ComputeAvoidance(avoidanceOption, *playerMotion->player);
    _closestAvoidanceResult = avoidance.Result();
    return _closestAvoidanceResult.IsObstructed();
}

}  // namespace HockeyBase
