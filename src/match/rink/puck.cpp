/*
 * Moves the puck between free physics and being carried, and reports what happens to it.
 * Possession changes turn the body kinematic or free again, and the velocities are stored
 * meanwhile so that the release can hand them back. Each late update refreshes the cached
 * position, places a carried puck, and then applies the bounds, the stuck timer and the goal line
 * check. Position queries read that cache, so code that moves the puck must refresh it too. The
 * remaining queries predict where the puck can be met and which formation cell it is in.
 */
#include "match/rink/puck.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "match/rink/layer.h"
#include "match/rink/rink_space.h"
#include "match/teams/formation.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Half of 0.025 m, so 0.0125 m: the height of the middle of a puck lying flat above its origin.
constexpr Vector3 kHalfHeight{0, kPuckHeight / 2, 0};
constexpr uint32_t kCarryObstacles = GetLayerMask(Layer::CollisionPlayer) |
                                     GetLayerMask(Layer::CollisionPlayerSimple) |
                                     GetLayerMask(Layer::Default);
// A fraction of the speed, not a speed: a puck that meets a player at 20 m/s goes on at 2 m/s.
constexpr float kSpeedKeptOffPlayer = 0.1f;
constexpr float kStuckSpeed = 0.1f;
// 1.22 - 0.2 = 1.02 m, a little under the crossbar, so that a puck resting on the goal is surely
// counted.
constexpr float kStuckHeight = kGoalSize.y - kGoalHeightErrorMargin;
constexpr float kStickReach = POKE_CHECK_DISTANCE / 2;
constexpr float kFormationLookAheadSeconds = 0.5f;

// A quarter turn about x stands local z, the puck's axis, upright, which leaves its faces level.
Engine::Quaternion LyingFlat() {
    return Engine::FromEuler(-90, 0, 0);
}

void Show(Engine::SceneObject* display, bool show) {
    if (display) display->SetActive(show);
}

}  // namespace

ENGINE_TYPE(Puck, Engine::Component)
    .Field("MaximumVelocityY", &Puck::MaximumVelocityY)
    .Field("EnhancedHighlightAndShadow", &Puck::EnhancedHighlightAndShadow)
    .Field("EnhancedShadow", &Puck::EnhancedShadow)
    .Field("RealisticShadow", &Puck::RealisticShadow)
    .Field("recorder", &Puck::recorder);

void Puck::OnCreate() {
    _rigidBody = Object().GetComponent<Engine::RigidBody>();
    // The origin is on the bottom face, so the centre of mass has to be moved half a height along
    // the axis to sit in the middle.
    _rigidBody->centerOfMass = {0, 0, kPuckHeight / 2};
    _rigidBody->maxAngularVelocity = Engine::kInfinity;
    _rigidBody->OnCollisionEnter.Add(this, &Puck::OnCollision);
    _trailRenderer =
        Object().GetComponentInChildren<Engine::TrailRenderer>(Engine::Inactive::Include);
    // Called here only to start with the trail switched off.
    OnFaceOffExit();
    SetShadowAndHighlight(_currentShadowAndHighlightType);
}

void Puck::Update() {
    _cachedPosition = Object().Position();
}

// The order matters: the carry step rewrites the cached position, and the goal line check at the
// end reads it.
void Puck::LateUpdate() {
    _cachedPosition = Object().Position();
    if (_rigidBody->IsKinematic()) UpdateCarry();
    KeepInBounds();
    UpdateStuckTime();
    CheckBehindGoalLine();
}

std::optional<Puck::StepPath> Puck::LastStepPath() const {
    // The half diagonal of the puck's profile, about 0.037 m, which encloses it however it is
    // tilted.
    static const float kRadius = Engine::Length(Engine::Vector2(kPuckRadius, kPuckHeight / 2));
    if (!_rigidBody || !_rigidBody->IsActiveAndEnabled()) return std::nullopt;
    // The current rotation serves for both ends of the path, so the path shows the travel of the
    // step and not its turning.
    const Vector3 middle = _rigidBody->Rotation() * _rigidBody->centerOfMass;
    return StepPath{_rigidBody->StepStartPosition() + middle, _rigidBody->Position() + middle,
                    kRadius};
}

void Puck::SetPossessionPlayer(Player* player) {
    Player* previous = _possessionPlayer;
    // The old carry ends before the new one begins, even when the puck passes straight from one
    // player to another. Otherwise EnterCarry would find the body still kinematic, return early
    // and keep the offset measured from the previous carrier.
    if (previous) LeaveCarry();
    _possessionPlayer = player;
    if (player) EnterCarry();
    // Raised last, so that listeners find the new carrier and the state of the body already in
    // place.
    OnChangedPossession(previous, player);
}

void Puck::EnterCarry() {
    if (_rigidBody->IsKinematic()) return;
    // Read while the body is still free, so that a release before the first carry update gives the
    // puck its own movement back.
    _kinematicVelocity = _rigidBody->Velocity();
    _kinematicAngularVelocity = _rigidBody->AngularVelocity();
    _rigidBody->SetKinematic(true);
    _initialLocalPosition = _possessionPlayer->Object().InverseTransformPoint(Object().Position());
    Object().SetRotation(LyingFlat());
}

void Puck::LeaveCarry() {
    if (!_rigidBody->IsKinematic()) return;
    _rigidBody->SetKinematic(false);
    _rigidBody->SetVelocity(_kinematicVelocity);
    _rigidBody->SetAngularVelocity(_kinematicAngularVelocity);
}

void Puck::UpdateCarry() {
    const Player* carrier = _possessionPlayer;
    // A kinematic puck without a carrier is let go here with the velocities last stored, rather
    // than left hanging.
    if (!carrier) {
        LeaveCarry();
        return;
    }
    // Overwritten every frame, so a velocity set during the carry survives only if the puck is
    // released before the next late update. Without such a call a released puck glides on at the
    // carrier's speed.
    _kinematicVelocity = RinkToWorldVector(carrier->Velocity());
    // At weight 0 the puck keeps the spot relative to the carrier where he took it, and at 1 it is
    // on the animated stick point. Values between blend the two, which avoids a jump at the
    // pick-up.
    const Vector3 desired =
        Engine::Lerp(carrier->Object().TransformPoint(_initialLocalPosition),
                     GetAnimatedPuckPosition(), carrier->Motion().PuckPossessionWeight());
    const Vector3 placed = GetPuckCollisionPosition(kCarryObstacles, desired);
    Object().SetPose(placed, LyingFlat());
    // Shots and passes are aimed from here before the next update.
    _cachedPosition = placed;

    // The puck counts as left behind when an obstacle holds it farther from the carrier than the
    // wanted spot is, and at least the allowed radius away from that spot.
    const bool leftBehind = Engine::Distance(desired, carrier->Position()) <
                                Engine::Distance(placed, carrier->Position()) &&
                            Engine::Distance(desired, placed) >= STUCK_PUCK_ALLOW_RADIUS;
    // RinkPosition() reads the cache, so this tests the spot where the puck was just placed. The
    // inner abs covers both goal lines. Close to either one the carrier keeps the puck even if it
    // is held back.
    const bool onGoalLine =
        std::abs(std::abs(RinkPosition().y) - kGoalLineOffset) <= STUCK_PUCK_GOAL_LINE_RANGE;
    if (leftBehind && !onGoalLine) carrier->stateManager->DepossessFromStuckPuck();
}

void Puck::KeepInBounds() {
    // Positive once the centre is more than half a height below the ice at y = 0. A centre at
    // -0.05 gives 0.0375, and the lift brings it to -0.0125.
    const float sunk = -kHalfHeight.y - _rigidBody->WorldCenterOfMass().y;
    if (sunk > 0) _rigidBody->SetPosition(_rigidBody->Position() + Engine::kUp * sunk);

    // Zero for a kinematic body, so the limit below touches only a free puck. Sideways speed is
    // left as it is.
    const Vector3 velocity = FreeVelocity();
    if (velocity.y > MaximumVelocityY)
        _rigidBody->SetVelocity({velocity.x, MaximumVelocityY, velocity.z});
}

void Puck::UpdateStuckTime() {
    const bool stuck = Engine::Length(_rigidBody->Velocity()) < kStuckSpeed &&
                       _rigidBody->Position().y > kStuckHeight;
    // Any frame in which the puck moves or is lower starts the count again, so the time is one
    // unbroken stay.
    _stuckTime = stuck ? _stuckTime + Engine::Time::Delta() : 0;
}

void Puck::CheckBehindGoalLine() {
    constexpr float kClearOfLine = kGoalLineOffset + 3 * kPuckRadius;
    // Taking absolute values folds both ends and both sides into one quarter of the rink. A puck
    // within the width and height of the mouth may be in the net and is not counted as outside.
    const Vector3 at = glm::abs(_cachedPosition);
    const bool behind = at.z > kClearOfLine && (at.x > kGoalSize.x / 2 || at.y > kGoalSize.y);
    // Raised on the frame of crossing only; the puck must come back out of the area before it is
    // raised again.
    if (behind && !_behindGoalLineOutsideGoalLastUpdate) OnEnterBehindGoalLineOutsideGoal();
    _behindGoalLineOutsideGoalLastUpdate = behind;
}

void Puck::OnCollision(const Engine::Collision& collision) {
    Engine::SceneObject& other = collision.collider->Object();
    const auto layer = static_cast<Layer>(other.Layer());
    if (layer == Layer::CollisionPlayer || layer == Layer::CollisionPlayerSimple) {
        _rigidBody->SetVelocity(_rigidBody->Velocity() * kSpeedKeptOffPlayer);
        OnHitPlayer(&other);
    } else if (other.Tag() == "GoalFrame") {
        OnHitFrame(collision.point);
    }
}

void Puck::SetPosition(Vector3 position) {
    // The cache is set along with the object, so that Position() is right at once and not only
    // after the next update.
    _cachedPosition = position;
    Object().SetPosition(position);
}

void Puck::ResetPuck(Vector3 position) {
    // Both the stored and the physical velocities are cleared, because possession decides which of
    // them the getters return.
    _kinematicVelocity = _kinematicAngularVelocity = {};
    _rigidBody->SetVelocity({});
    _rigidBody->SetAngularVelocity({});
    SetPosition(position);
    Object().SetRotation(LyingFlat());
}

RinkZone Puck::GetCurrentRinkZone(float forwardZ) const {
    return GetRinkZone(RinkPosition(), forwardZ);
}

Vector3 Puck::FreeVelocity() const {
    return _rigidBody->IsKinematic() ? Vector3() : _rigidBody->Velocity();
}

Vector3 Puck::GetVelocity() const {
    return _possessionPlayer ? _kinematicVelocity : _rigidBody->Velocity();
}

Vector2 Puck::GetRinkVelocity() const {
    return WorldToRinkVector(GetVelocity());
}

void Puck::SetVelocity(Vector3 velocity) {
    if (_possessionPlayer) {
        _kinematicVelocity = velocity;
    } else {
        _rigidBody->SetVelocity(velocity);
    }
}

Vector3 Puck::GetAngularVelocity() const {
    return _possessionPlayer ? _kinematicAngularVelocity : _rigidBody->AngularVelocity();
}

void Puck::SetAngularVelocity(Vector3 angularVelocity) {
    if (_possessionPlayer) _kinematicAngularVelocity = angularVelocity;
    _rigidBody->SetAngularVelocity(angularVelocity);
}

Vector2 Puck::GetPuckPositionAhead(float delta) const {
    return RinkPosition() + WorldToRinkVector(FreeVelocity()) * delta;
}

MovingIntersection Puck::Intercept(const Player& player, Vector2 velocity, float playerSpeed,
                                   float reactionTime) const {
    // The meeting point is sought for the stick, which is ahead of the player by half the poke
    // check distance, and not for his body.
    const Vector2 stick = player.RinkPosition() + player.RinkForward() * kStickReach;
    return GetMovingIntersectionPoint(RinkPosition(), velocity, stick,
                                      std::isnan(playerSpeed) ? 0 : playerSpeed, reactionTime);
}

MovingIntersection Puck::GetPuckPositionIntersectionForPlayer(const Player& player,
                                                              float playerSpeed,
                                                              float reactionTime) const {
    return Intercept(player, GetRinkVelocity(), playerSpeed, reactionTime);
}

MovingIntersection Puck::GetPuckPositionIntersectionForPlayerAlongGoalProjection(
    const Player& player, float playerSpeed, float reactionTime) const {
    // With a forward value of +1 his goal is at negative y, with -1 at positive y.
    const Vector2 ownGoal{0, -kGoalLineOffset * player.team->forwardZValue};
    return Intercept(player, Engine::Project(GetRinkVelocity(), RinkPosition() - ownGoal),
                     playerSpeed, reactionTime);
}

Puck::GridStart Puck::GetGridStart(float forwardValue) const {
    const auto& rows = GRID_Y_INTERPOLATION_POSITION;
    // Half a second ahead, so a free puck at 10 m/s is looked up 5 m further on. The forward value
    // turns the rink so that the side attacks towards positive y.
    const Vector2 ahead = GetPuckPositionAhead(kFormationLookAheadSeconds) * forwardValue;

    // Maps the width to 0..2, and the cap just below 2 keeps the column at 0 or 1. A puck midway
    // between the centre and the right boards gives 1.5: column 1, fraction 0.5.
    const float across = Engine::Clamp(ahead.x / kHalfRinkWidth + 1, 0.0f, 1.999f);
    const int column = Engine::FloorToInt(across);
    // The search ends at the last but one row, so rows[row + 1] always exists; a puck short of the
    // first row stays in row 0.
    int row = 0;
    while (row < GRID_Y_COUNT - 2 && ahead.y >= rows[row + 1]) ++row;
    return {column, across - static_cast<float>(column), row,
            Engine::InverseLerp(rows[row], rows[row + 1], ahead.y)};
}

Vector3 Puck::GetPuckCollisionPosition(uint32_t layerMask, Vector3 target) const {
    const Vector3 way = target - _rigidBody->Position();
    // The ray starts half a height up, so that it runs through the middle of a flat puck and not
    // along the ice.
    const auto hit =
        Engine::Physics::Raycast(_rigidBody->Position() + kHalfHeight, Engine::Normalized(way),
                                 Engine::Length(way), layerMask);
    if (!hit) return target;
    if (_possessionPlayer && hit->collider->Object().IsInside(_possessionPlayer->Object()))
        return target;
    // Backs off one radius along the level part of the normal and takes the lift out again. A wall
    // hit at x = 5 that faces negative x puts the puck at 4.965.
    return hit->point + Engine::Normalized(Vector3(hit->normal.x, 0, hit->normal.z)) * kPuckRadius -
           kHalfHeight;
}

Vector3 Puck::GetAnimatedPuckPosition() const {
    constexpr Vector3 kLimit{kHalfRinkWidth - kPuckRadius, Engine::kInfinity,
                             kHalfRinkLength - kPuckRadius};
    constexpr Vector2 kCornerCentre{kHalfRinkWidth - kRinkCornerRadius,
                                    kHalfRinkLength - kRinkCornerRadius};
    constexpr float kJustAboveIce = 0.001f;

    // Needs a carrier, as the bone is read without a check. The box already allows for the puck's
    // radius at the straight boards, and the lower limit keeps it just above the ice.
    const Vector3 point = glm::clamp(_possessionPlayer->PuckBone()->Position(),
                                     Vector3(-kLimit.x, kJustAboveIce, -kLimit.z), kLimit);
    // The box is enough unless the point is past the corner centre on both axes. There the
    // distance from that centre is limited to the corner radius less the puck's own.
    if (std::abs(point.x) <= kCornerCentre.x || std::abs(point.z) <= kCornerCentre.y) return point;
    const Vector3 centre{std::copysign(kCornerCentre.x, point.x), 0,
                         std::copysign(kCornerCentre.y, point.z)};
    return centre + Engine::ClampLength(point - centre, kRinkCornerRadius - kPuckRadius);
}

void Puck::SetEnableHighlight(bool enable) {
    _enableHighlight = enable;
    SetShadowAndHighlight(_currentShadowAndHighlightType);
}

void Puck::SetShadowAndHighlight(ShadowAndHighlightType type) {
    _currentShadowAndHighlightType = type;
    // Exactly one of the three displays is shown. With highlighting disabled, the highlight type
    // falls back to the enhanced shadow; the type itself is remembered, so enabling it again
    // restores the highlight.
    const bool highlighted =
        _enableHighlight && type == ShadowAndHighlightType::EnhancedHighlightAndShadow;
    const bool realistic = type == ShadowAndHighlightType::RealisticShadow;
    Show(EnhancedHighlightAndShadow, highlighted);
    Show(EnhancedShadow, !highlighted && !realistic);
    Show(RealisticShadow, realistic);
}

void Puck::OnFaceOffEnter() {
    if (_trailRenderer) _trailRenderer->SetEnabled(true);
}

void Puck::OnFaceOffExit() {
    if (_trailRenderer) _trailRenderer->SetEnabled(false);
}

}  // namespace HockeyBase
