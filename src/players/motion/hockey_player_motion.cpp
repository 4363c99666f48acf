/*
 * Moves a player over the rink frame by frame. Other code sets the desired heading and speeds;
 * Update brings the current ones towards them in a way that depends on the pose, then places the
 * object, writes the animator's parameters and gives the rigid body its velocity. Heading, forward
 * speed and rightward speed are the shared state, and the velocity vector is a cache derived from
 * them. Speeds and heading have to be stepped before Move, which uses them. Rink contacts and the
 * Force methods write the same state outside that sequence.
 */
#include "players/motion/hockey_player_motion.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/rink/layer.h"
#include "match/rink/rink_math.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {

using namespace Engine;
using Pose = HockeyBase::AnimationState;

ENGINE_TYPE(HockeyPlayerMotion, Engine::Component)
    .Field("player", &HockeyPlayerMotion::player, kRequired);

namespace {

constexpr int STATE_PARAMETER_ID = NameHash("State");
constexpr int VARIANT_PARAMETER_ID = NameHash("Variant");
constexpr int NATURALISE_PARAMETER_ID = NameHash("Naturalise");
constexpr int VELOCITY_PARAMETER_ID = NameHash("Velocity");
constexpr int DESIRED_VELOCITY_PARAMETER_ID = NameHash("DesiredVelocity");
constexpr int ROTATION_PARAMETER_ID = NameHash("Rotation");
constexpr int FORWARD_PARAMETER_ID = NameHash("Forward");
constexpr int ACCELERATION_PARAMETER_ID = NameHash("Acceleration");
constexpr int LEFT_HANDED_PARAMETER_ID = NameHash("LeftHanded");
constexpr int SIDESTEP_PARAMETER_ID = NameHash("Sidestep");
constexpr int ACTION_DIRECTION_PARAMETER_ID = NameHash("ActionDirection");
constexpr int DEJECTED_PARAMETER_ID = NameHash("Dejected");

constexpr int PUCK_POSSESSION_LOCOMOTION_LAYER = 1;
constexpr int COLLISION_PLAYER_LAYER_INDEX = GetIndex(Layer::CollisionPlayer);
constexpr int COLLISION_POSSESSION_PLAYER_LAYER_INDEX = GetIndex(Layer::CollisionPossessionPlayer);

constexpr float kRestingSpeed = 0.01f;
constexpr float kCreepingSpeed = 0.02f;  ///< what is slower does not move him
constexpr float kTurnFactorLimit = 2.0f;
constexpr float kTurnFactorRate = 2.0f;  ///< per second
constexpr float kTurnEasingRate = 5.0f;  ///< share of the remaining angle per second
constexpr float kAccelerationSmoothingRate = 3.0f;
constexpr float kShownSpeedEasing = 0.3f;    ///< per frame
constexpr Vector2 kStumbleSpeedLimit{1, 3};  ///< sideways, forwards
constexpr float kStumbleDrag = 1.5f;         ///< share of the speed lost per second
constexpr float kStumbleStopSpeed = 0.1f;
constexpr float kPuckPassesThroughSeconds = 1;  ///< so that his own shot or pass never hits him

Vector2 ComposeVelocity(float headingAngle, float forward, float right) {
    const Vector2 ahead = RinkHeadingVector(headingAngle);
    // Swapping the components and negating the second gives the direction to his right. Facing (0,
    // 1) with 3 forwards and 1 to the right, he travels at (1, 3).
    return ahead * forward + Vector2(ahead.y, -ahead.x) * right;
}

Quaternion Yaw(float headingAngle) {
    return AngleAxis(headingAngle, kUp);
}

}  // namespace

void HockeyPlayerMotion::OnCreate() {
    RigidBody& body = Body();
    // The first touch shakes the glass. Lasting contact only keeps him sliding along, or the glass
    // would be shaken again for as long as he leans on it.
    body.OnCollisionEnter.Add(this, [this](const Collision& hit) { CollideWithRink(hit, true); });
    body.OnCollisionStay.Add(this, [this](const Collision& hit) { CollideWithRink(hit, false); });
}

void HockeyPlayerMotion::OnStart() {
    Animator& animator = ModelAnimator();
    animator.SetBool(LEFT_HANDED_PARAMETER_ID, _isLeftHanded);
    animator.SetLayerWeight(PUCK_POSSESSION_LOCOMOTION_LAYER, 0);
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) {
        // SetCollisionLayer later moves just these colliders, so triggers and parts on other
        // layers keep the layer they have.
        if (!collider->isTrigger && collider->Object().Layer() == COLLISION_PLAYER_LAYER_INDEX) {
            _colliders.push_back(collider);
        }
    }
    // Drawn once and kept, so that OnEnable can restore the same value.
    _naturalise = Random::Value();
    animator.SetFloat(NATURALISE_PARAMETER_ID, _naturalise);
}

// Before the start no value has been drawn yet; OnStart writes the first one.
void HockeyPlayerMotion::OnEnable() {
    // A spell on the bench has put the model's parameters back to their defaults.
    if (HasStarted()) ModelAnimator().SetFloat(NATURALISE_PARAMETER_ID, _naturalise);
}

void HockeyPlayerMotion::OnDisable() {
    // Switching off this component alone leaves his speed and pose as they are; only when the
    // whole object goes inactive is he halted.
    if (!Object().IsActiveInHierarchy()) ForceHalt();
}

Animator& HockeyPlayerMotion::ModelAnimator() const {
    // Building his figure may have replaced it since it was last used.
    if (!_animator) _animator = Object().GetComponent<Animator>();
    return *_animator;
}

RigidBody& HockeyPlayerMotion::Body() {
    if (!_rigidBody) _rigidBody = Object().GetComponent<RigidBody>();
    return *_rigidBody;
}

void HockeyPlayerMotion::Update() {
    switch (_currentState) {
        case Pose::Turn180:
        case Pose::Pass:
        case Pose::WristShot:
        case Pose::SlapShot:
        case Pose::SlapShotRelease:
        case Pose::Clearance:
        case Pose::PokeCheckedKeep:
        case Pose::BodyCheckedKeep:
            // During these actions the heading is left alone and the forward speed changes at the
            // coasting rate.
            CoastMotionUpdate();
            Move();
            break;
        case Pose::Faceoff:
        case Pose::FaceoffReady: FixPosition(); break;
        case Pose::BodyCheck:
            if (CurrentActionDirection() < 0) {
                FixPosition();  // the recoil of a knock-over
                break;
            }
            [[fallthrough]];
        case Pose::PokeCheck:
        case Pose::Celebrate:
        case Pose::EndGameCelebrate:
            // The pose that the speed step suggests is dropped, so that skating does not cut the
            // action short, and a turn-around is ruled out.
            NormalMotionUpdate(false, false);
            Move();
            break;
        case Pose::PokeCheckedLose:
            Stumble();
            Move();
            break;
        case Pose::BodyCheckedLose:
            Stumble();
            // The speeds still run down, but they are not added to his position here.
            FixPosition();
            break;
        default: NormalMotionUpdate(true, true); Move();
    }
    WritePose();
    // Comes after the pose's own step, so the body gets this frame's speeds and not those of the
    // frame before.
    Body().SetVelocity(RinkToWorldVector(CurrentVelocityVector()));
}

void HockeyPlayerMotion::WritePose() {
    ModelAnimator().SetInteger(STATE_PARAMETER_ID, static_cast<int>(_currentState));
    ModelAnimator().SetInteger(VARIANT_PARAMETER_ID, _currentVariantIndex);
}

void HockeyPlayerMotion::NormalMotionUpdate(bool withAnimationStateChange, bool canFlip180) {
    const Pose pose = StepForwardSpeed(canFlip180);
    // Once a turn-around is chosen the heading stays put; easing it would reduce the angle on
    // which the choice rests.
    if (pose != Pose::Turn180) Turn();
    if (withAnimationStateChange) SetAnimationState(pose);
    SideDrift();
}

void HockeyPlayerMotion::CoastMotionUpdate() {
    Coast();
    SideDrift();
}

// Compares the sizes of the current and wanted speeds, takes one step at the rate that fits, and
// returns the pose that goes with it. The caller decides whether to adopt that pose.
AnimationState HockeyPlayerMotion::StepForwardSpeed(bool canFlip180) {
    const float speed = std::abs(_currentForwardVelocity);
    const float wanted = std::abs(desiredForwardVelocity);
    const float turn = std::abs(DeltaAngle(_currentHeadingAngle, desiredHeadingAngle));
    const bool isHardTurn = turn >= HARD_TURN_ANGLE;
    const bool isResting = speed <= kRestingSpeed;
    const bool reverses = Sign(desiredForwardVelocity) != Sign(_currentForwardVelocity);

    // At rest and wanting rest, nothing is stepped: with 0.005 now and 0.01 wanted he stays in
    // Skate. This holds for a hard turn too, so turning on the spot does not show the Stop pose.
    if (isResting && std::abs(wanted - speed) <= kRestingSpeed) return Pose::Skate;

    // The sign of a resting speed means nothing, so from rest he may set off backwards without
    // this counting as a reversal.
    if (wanted >= speed && (!reverses || isResting)) {
        isHardTurn ? Stop() : Skate();
    } else if (reverses && canFlip180 && turn >= FLIP_TURN_ANGLE &&
               std::min(speed, wanted) >= FLIP_TURN_MINIMUM_SPEED &&
               Angle(CurrentVelocityVector(), DesiredVelocityVector()) <=
                   FLIP_TURN_COURSE_TOLERANCE) {
        // He keeps his course but faces the other way. Skating at 5 on heading 0 and wanting -5 on
        // heading 180, both velocity vectors are equal, so the course matches if 5 is fast enough.
        // The rate is then 0 and he keeps his speed through the turn; were he 0.5 faster than
        // wanted, he would lose speed at half the coasting rate.
        Decelerate(0, Lerp(0, coastDeceleration, speed - wanted));
        return Pose::Turn180;
    } else if (reverses || wanted <= speed - STOP_VELOCITY_CHANGE) {
        // A reversal that does not qualify for the turn-around ends up here and brakes until he is
        // at rest, when the first branch takes over.
        Stop();
        return Pose::Stop;
    } else if (wanted <= speed - SLOW_VELOCITY_CHANGE) {
        // A hard turn brakes one grade harder: Slow becomes Stop, and below, Coast becomes Slow.
        isHardTurn ? Stop() : Slow();
    } else {
        isHardTurn ? Slow() : Coast();
    }
    return isHardTurn ? Pose::Stop : Pose::Skate;
}

void HockeyPlayerMotion::Skate() {
    // Leaning into a turn costs acceleration: a turn factor of 0 leaves all of it, 1 leaves half,
    // and 2, the limit, leaves none.
    const float rate =
        Lerp(FORWARD_ACCELERATION, 0, std::abs(_currentTurnFactor / kTurnFactorLimit));
    _currentAcceleration = rate * Time::SmoothDelta();
    SetCurrentForwardVelocity(
        MoveTowards(_currentForwardVelocity, desiredForwardVelocity, _currentAcceleration));
}

void HockeyPlayerMotion::Stop() {
    Decelerate(desiredForwardVelocity, STOP_DECELERATION);
}

void HockeyPlayerMotion::Slow() {
    Decelerate(desiredForwardVelocity, SLOW_DECELERATION);
}

void HockeyPlayerMotion::Coast() {
    const float wanted = std::abs(desiredForwardVelocity);
    // The more he exceeds the wanted speed, the harder he brakes: at the wanted speed the coasting
    // rate applies, half a unit above it the rate is midway to the stopping rate.
    Decelerate(wanted, Lerp(coastDeceleration, STOP_DECELERATION,
                            std::abs(_currentForwardVelocity) - wanted));
}

void HockeyPlayerMotion::Decelerate(float target, float rate) {
    const float step = rate * Time::SmoothDelta();
    // Kept as the change for this frame, as in Skate, and not per second; the sign marks braking.
    _currentAcceleration = -step;
    SetCurrentForwardVelocity(MoveTowards(_currentForwardVelocity, target, step));
}

void HockeyPlayerMotion::Turn() {
    // While something else turns him, both the heading and the turn factor stay as they are.
    if (disableSetCurrentHeadingThisFrame) return;
    // The lean is the remaining angle measured in hard turns and scaled by interest: at full
    // interest an angle of HARD_TURN_ANGLE gives 1. At 2 per second the turn factor needs half a
    // second to get there from 0.
    const float lean = DeltaAngle(_currentHeadingAngle, desiredHeadingAngle) *
                       Clamp01(desiredTurnInterest) / HARD_TURN_ANGLE;
    _currentTurnFactor =
        Clamp(MoveTowards(_currentTurnFactor, lean, kTurnFactorRate * Time::SmoothDelta()),
              -kTurnFactorLimit, kTurnFactorLimit);
    ForceHeadingTurn(TurnStep());
}

float HockeyPlayerMotion::TurnStep() const {
    constexpr float kTopSpeed = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;
    // The range is sampled at 1 when he stands still, at 0.5 at half his top speed and at 0 at top
    // speed.
    const float nimbleness = TURN_CONTRIBUTION_RANGE.GetSampleLerp(
        (kTopSpeed - std::abs(_currentForwardVelocity)) / kTopSpeed);
    const float most = TURN_FACTOR * nimbleness * Time::SmoothDelta();
    const float remaining = DeltaAngle(_currentHeadingAngle, desiredHeadingAngle);
    // Takes a share of what remains, so the turn slows as it nears its end. With 90 degrees left
    // and a frame of 0.02 seconds the share is a tenth, or 9 degrees, unless the speed-dependent
    // cap is lower. The share is held to 1, so a long frame cannot turn him past the goal.
    return Clamp(remaining * Clamp01(kTurnEasingRate * Time::SmoothDelta()), -most, most);
}

void HockeyPlayerMotion::SideDrift() {
    DriftSideways(player->NormalisedSpeedAttribute(), 1);
}

void HockeyPlayerMotion::DriftSideways(float ability, float boost) {
    // Ability scales the rate between 0.4 and 1: a middling 0.5 gives 0.7 of the forward
    // acceleration. The boost multiplies that; a skater passes 1, a goalie may pass more.
    const float rate = boost * Lerp(0.4f, 1.0f, ability) * FORWARD_ACCELERATION;
    SetCurrentRightVelocity(
        MoveTowards(_currentRightVelocity, desiredRightVelocity, rate * Time::SmoothDelta()));
}

void HockeyPlayerMotion::Stumble() {
    const auto reduce = [](float velocity, float limit) {
        // The limit cuts the speed at once, and the drag works on what is left: 10 forwards
        // becomes 3, and over 0.02 seconds drops by 0.09 to 2.91.
        velocity = Clamp(velocity, -limit, limit);
        velocity =
            MoveTowards(velocity, 0, kStumbleDrag * std::abs(velocity) * Time::SmoothDelta());
        // Drag in proportion to speed only creeps towards zero, so a small remainder is cut off to
        // bring him to a standstill.
        return std::abs(velocity) < kStumbleStopSpeed ? 0.0f : velocity;
    };
    SetCurrentForwardVelocity(reduce(_currentForwardVelocity, kStumbleSpeedLimit.y));
    SetCurrentRightVelocity(reduce(_currentRightVelocity, kStumbleSpeedLimit.x));
}

void HockeyPlayerMotion::Move() {
    // He travels the way he faced before this frame's turn, unless the animation is turning him.
    Vector3 ahead = player->Forward();
    if (disableSetCurrentHeadingThisFrame) {
        ahead = RinkToWorldVector(RinkHeadingVector(_currentHeadingAngle));
    } else {
        Object().SetRotation(Yaw(_currentHeadingAngle));
    }
    const Vector3 right = Cross(kUp, ahead);

    const float step = Time::SmoothDelta();
    // A frame of no length would divide by zero below.
    if (step > 0) {
        // Sizes are compared, so speeding up backwards counts as a gain: going from -2 to -3 gives
        // 1.
        const float gain = std::abs(_currentForwardVelocity) - std::abs(_lastForwardVelocity);
        _lastAcceleration =
            MoveTowards(_lastAcceleration, gain / step, kAccelerationSmoothingRate * step);
    }
    _lastForwardVelocity = _currentForwardVelocity;

    if (std::abs(_currentForwardVelocity) <= kCreepingSpeed) SetCurrentForwardVelocity(0);
    if (std::abs(_currentRightVelocity) <= kCreepingSpeed) SetCurrentRightVelocity(0);
    // Both speeds are multiplied by the frame's length here, after creeping speeds have been
    // zeroed, so that these do not shift him.
    const Vector3 travel = (ahead * _currentForwardVelocity + right * _currentRightVelocity) * step;
    SetRinkPosition(WorldToRinkVector(Position() + travel));
    WriteLocomotion();
}

void HockeyPlayerMotion::WriteLocomotion() {
    Animator& animator = ModelAnimator();
    // The animator holds the speed without a sign, so the current direction is put back before
    // easing. With 4 shown and 5 actual, the next value is 4.3.
    const float shown = animator.GetFloat(VELOCITY_PARAMETER_ID) * Sign(_currentForwardVelocity);
    animator.SetFloat(VELOCITY_PARAMETER_ID,
                      std::abs(Lerp(shown, _currentForwardVelocity, kShownSpeedEasing)));
    animator.SetFloat(DESIRED_VELOCITY_PARAMETER_ID, desiredForwardVelocity);
    // Sidestep and rotation are multiplied by the hand's sign, as the model's left and right
    // depend on it. A sidestep at the range's best maximum gives a size of 1.
    animator.SetFloat(SIDESTEP_PARAMETER_ID,
                      HandSign() * _currentRightVelocity / SIDESTEP_VELOCITY_RANGE.BestMaximum);
    animator.SetFloat(ROTATION_PARAMETER_ID, HandSign() * _currentTurnFactor);
    animator.SetBool(FORWARD_PARAMETER_ID, _currentForwardVelocity >= 0);
    animator.SetFloat(ACCELERATION_PARAMETER_ID, _lastAcceleration);
}

void HockeyPlayerMotion::FixPosition() {
    // The heading still reaches the object, except while something else turns him.
    if (!disableSetCurrentHeadingThisFrame) Object().SetRotation(Yaw(_currentHeadingAngle));
    SetRinkPosition(RinkPosition());
}

void HockeyPlayerMotion::CollideWithRink(const Collision& collision, bool applyWobble) {
    if (collision.collider->Object().Tag() != "Rink") return;
    // A quarter turn of the contact normal gives the line of the wall. Its direction along the
    // wall does not matter, because the projection below restores the sign: with a normal along x
    // and a velocity of (-3, 4) he keeps (0, 4).
    const Vector2 along = Normalized(Vector2(collision.normal.z, -collision.normal.x));
    const Vector2 before = CurrentVelocityVector();
    const Vector2 after = along * Dot(before, along);
    SetCurrentVelocityVector(after);

    // The glass gets the velocity he has just lost, (-3, 0) in that case. A player without a team
    // has no match whose glass could shake.
    if (!applyWobble || !player->team) return;
    player->team->match->Presentation().ShakeGlass(collision.point,
                                                   RinkToWorldVector(before - after));
}

void HockeyPlayerMotion::SetPossession(bool hasPossession) {
    // Two blends at once would pull the layer's weight in opposite directions, so the old one ends
    // first.
    _layerWeightRoutine.Stop();
    _layerWeightRoutine =
        StartRoutine(hasPossession ? BlendPossessionLayer(1, PuckPossessionBlendInDuration())
                                   : BlendPossessionLayer(0, PuckPossessionBlendOutDuration()));
    // If he regains the puck within the delay, the pending return to the normal layer must not
    // happen while he holds it.
    _collisionLayerRoutine.Stop();
    if (hasPossession) {
        // Gaining the puck changes the layer at once; losing it changes it only after the delay,
        // and only if he is on the possession layer.
        SetCollisionLayer(COLLISION_POSSESSION_PLAYER_LAYER_INDEX);
    } else if (Object().Layer() == COLLISION_POSSESSION_PLAYER_LAYER_INDEX) {
        _collisionLayerRoutine = CallAfter(
            kPuckPassesThroughSeconds, [this] { SetCollisionLayer(COLLISION_PLAYER_LAYER_INDEX); });
    }
}

Routine HockeyPlayerMotion::BlendPossessionLayer(float target, float duration) {
    while (true) {
        // Starts from the weight the layer has now, so an interrupted blend goes on without a
        // jump. The duration is that of a full blend: from 0.4 down to 0 at 0.5 seconds takes 0.2.
        const float weight =
            MoveTowards(PuckPossessionWeight(), target, Time::SmoothDelta() / duration);
        ModelAnimator().SetLayerWeight(PUCK_POSSESSION_LOCOMOTION_LAYER, weight);
        // The exact comparison works because MoveTowards ends on the target itself and does not
        // pass it.
        if (weight == target) co_return;
        co_await NextFrame();
    }
}

void HockeyPlayerMotion::SetCollisionLayer(int layer) {
    for (Collider* collider : _colliders) collider->Object().SetLayer(layer);
    // The object's own layer must change along with the colliders, as SetPossession reads it to
    // see which layer is in force.
    Object().SetLayer(layer);
}

float HockeyPlayerMotion::PuckPossessionWeight() const {
    return ModelAnimator().LayerWeight(PUCK_POSSESSION_LOCOMOTION_LAYER);
}

Vector3 HockeyPlayerMotion::Position() const {
    return player->Position();
}

void HockeyPlayerMotion::SetPosition(Vector3 position) {
    player->SetPosition(position);
}

Vector2 HockeyPlayerMotion::RinkPosition() const {
    return player->RinkPosition();
}

void HockeyPlayerMotion::SetRinkPosition(Vector2 position) {
    player->SetRinkPosition(position);
}

Vector2 HockeyPlayerMotion::RinkForward() const {
    return player->RinkForward();
}

float HockeyPlayerMotion::RinkForwardHeadingAngle() const {
    return player->RinkForwardHeadingAngle();
}

void HockeyPlayerMotion::SetCurrentHeadingAngle(float headingAngle) {
    _currentHeadingAngle = headingAngle;
    // The cached vector depends on the heading and on both speeds, so whatever changes one of them
    // has to drop it, as the setters below do too.
    _currentVelocityVector.reset();
}

void HockeyPlayerMotion::SetCurrentForwardVelocity(float velocity) {
    _currentForwardVelocity = velocity;
    _currentVelocityVector.reset();
}

void HockeyPlayerMotion::SetCurrentRightVelocity(float velocity) {
    _currentRightVelocity = velocity;
    _currentVelocityVector.reset();
}

Vector2 HockeyPlayerMotion::ComposeCurrentVelocity() const {
    _currentVelocityVector =
        ComposeVelocity(_currentHeadingAngle, _currentForwardVelocity, _currentRightVelocity);
    return *_currentVelocityVector;
}

void HockeyPlayerMotion::SetCurrentVelocityVector(Vector2 velocity) {
    // Split by the heading, not by the object, which faces elsewhere in a fall or a turn-around.
    const Vector3 local = Inverse(Yaw(_currentHeadingAngle)) * RinkToWorldVector(velocity);
    // The reverse of ComposeVelocity: in his own frame z points ahead and x to the right.
    _currentForwardVelocity = local.z;
    _currentRightVelocity = local.x;
    // Stored rather than cleared, since both speeds have just been derived from this very vector.
    _currentVelocityVector = velocity;
}

Vector2 HockeyPlayerMotion::DesiredVelocityVector() const {
    return ComposeVelocity(desiredHeadingAngle, desiredForwardVelocity, desiredRightVelocity);
}

AnimationState HockeyPlayerMotion::ShownAnimationState() const {
    // Read back from the animator, so it trails the current state until WritePose has run.
    return static_cast<Pose>(ModelAnimator().GetInteger(STATE_PARAMETER_ID));
}

void HockeyPlayerMotion::SetAnimationState(AnimationState state) {
    // A kinematic body does not respond to contacts, so taking up a pose hands it back to the
    // physics.
    SetRigidbodyIsKinematic(false);
    _currentState = state;
}

void HockeyPlayerMotion::SetRigidbodyIsKinematic(bool isKinematic) {
    if (Body().IsKinematic() != isKinematic) Body().SetKinematic(isKinematic);
}

float HockeyPlayerMotion::CurrentActionDirection() const {
    return ModelAnimator().GetFloat(ACTION_DIRECTION_PARAMETER_ID);
}

void HockeyPlayerMotion::SetActionDirection(float direction) {
    ModelAnimator().SetFloat(ACTION_DIRECTION_PARAMETER_ID, direction * HandSign());
}

void HockeyPlayerMotion::SetDejected(bool dejected) {
    ModelAnimator().SetBool(DEJECTED_PARAMETER_ID, dejected);
}

void HockeyPlayerMotion::ForceHeading(float headingAngle) {
    // Wrapping keeps the heading in one range, however many turns are added up.
    SetCurrentHeadingAngle(WrapAngle(headingAngle));
}

void HockeyPlayerMotion::ForceHeadingTurn(float angle) {
    ForceHeading(_currentHeadingAngle + angle);
}

void HockeyPlayerMotion::ForceTurnFactor(float turnFactor, float turnInterest) {
    // Sets the lean at once, without the gradual approach in Turn, but within the same limits.
    _currentTurnFactor = Clamp(turnFactor, -kTurnFactorLimit, kTurnFactorLimit);
    desiredTurnInterest = turnInterest;
}

void HockeyPlayerMotion::ForceInvertCurrentVelocity() {
    // The heading stays, so his course is reversed. Combined with a half turn of the heading, the
    // velocity over the ice stays the same.
    SetCurrentForwardVelocity(-_currentForwardVelocity);
    SetCurrentRightVelocity(-_currentRightVelocity);
}

void HockeyPlayerMotion::ForceCurrentState(float headingAngle, float forwardVelocity,
                                           float rightVelocity, float turnFactor,
                                           AnimationState currentState) {
    // Drops the cached vector, which also covers the speeds written directly below.
    ForceHeading(headingAngle);
    desiredHeadingAngle = _currentHeadingAngle;
    // Current and desired values are made equal so that the next update has nothing to catch up
    // with, and the last speed matches too, so that Move sees no sudden gain.
    _currentForwardVelocity = desiredForwardVelocity = _lastForwardVelocity = forwardVelocity;
    _currentRightVelocity = desiredRightVelocity = rightVelocity;
    ForceTurnFactor(turnFactor, 1);
    _currentAcceleration = _lastAcceleration = 0;
    disableSetCurrentHeadingThisFrame = false;
    // Move takes its direction from the object before turning it, so the object has to face the
    // new heading already.
    player->SetRinkForward(RinkHeadingVector(_currentHeadingAngle));
    SetAnimationState(currentState);
}

void HockeyPlayerMotion::ForceHalt(float headingAngle) {
    ForceCurrentState(headingAngle, 0, 0, 0, Pose::Skate);
}

}  // namespace HockeyBase
