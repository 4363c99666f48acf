/*
 * Keeps a body's velocities and makes the changes of pose that need no knowledge of other bodies.
 * BeginStep opens a step: it measures the speed of a kinematic body, and turns a free one after
 * taking it back to where the simulation left it. ShowAhead and ReturnToSimulatedPosition belong
 * together, as the object stands ahead of the simulation between the two calls.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_ENUM(CollisionDetectionMode)
    .Values({"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"});

ENGINE_TYPE(RigidBody, Component)
    .Field("mass", &RigidBody::mass)
    .Field("useGravity", &RigidBody::useGravity)
    .Field("isKinematic", &RigidBody::_isKinematic)
    .Field("movedByTransform", &RigidBody::movedByTransform)
    .Field("damping", &RigidBody::damping)
    .Field("angularDamping", &RigidBody::angularDamping)
    .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
    .Field("centerOfMass", &RigidBody::centerOfMass)
    .Field("restingUp", &RigidBody::restingUp)
    .Field("collisionDetectionMode", &RigidBody::collisionDetectionMode);

namespace {

/// A kinematic body that jumps further than this in one step was put there, not carried.
constexpr float kTeleportDistance = 1.0f;
constexpr float kMeasuredVelocityShare = 0.15f;
constexpr float kTippingRadiansPerSecond = 30.0f;

Quaternion TurnTowards(Vector3 from, Vector3 to, float mostRadians) {
    const Vector3 axis = glm::cross(from, to);
    const float angle = std::atan2(glm::length(axis), glm::dot(from, to));
    if (angle < 1e-5f) return {};
    // Opposite vectors have no usable cross product, so some axis across `to` is taken. The x axis
    // serves to build it unless `to` lies nearly along x.
    const Vector3 anyAcross =
        glm::cross(to, std::abs(to.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1));
    return glm::angleAxis(std::min(angle, mostRadians),
                          glm::normalize(glm::length(axis) > 1e-6f ? axis : anyAcross));
}

}  // namespace

void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // Measuring starts afresh after a switch. Forgetting the shown position makes the place where
    // the body is seen its real one.
    _groundNormal = _lastKinematicPosition = _shownPosition = std::nullopt;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // One infinite or NaN component makes the sum so too. The old velocity is then kept.
    if (!std::isfinite(velocity.x + velocity.y + velocity.z)) {
        Log::Error("{}: a velocity must be finite", Object().Path());
        return;
    }
    _velocity = velocity;
}

Vector3 RigidBody::Position() const {
    return Object().Position();
}

void RigidBody::SetPosition(Vector3 position) {
    Object().SetPosition(position);
}

Quaternion RigidBody::Rotation() const {
    return Object().Rotation();
}

void RigidBody::SetRotation(Quaternion rotation) {
    Object().SetRotation(rotation);
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return Position() + Rotation() * centerOfMass;
}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().Regroup();
}

void RigidBody::OnDisable() {
    _groundNormal = _lastKinematicPosition = _shownPosition = std::nullopt;
    PhysicsWorld::Current().Regroup();
}

void RigidBody::BeginStep() {
    if (_isKinematic) {
        MeasureVelocity();
    } else if (!movedByTransform) {
        ReturnToSimulatedPosition();
        Spin();
    } else {
        return;
    }
    // Taken after the return and the spin, since both can shift the position.
    _stepStartPosition = Position();
}

void RigidBody::MeasureVelocity() {
    const Vector3 position = Position();
    const Vector3 travel = position - _lastKinematicPosition.value_or(position);
    if (!_lastKinematicPosition) _velocity = {};
    _lastKinematicPosition = position;
    // The new position is already recorded, so a jump leaves the velocity alone and the next step
    // measures from the landing place.
    if (glm::length(travel) > kTeleportDistance) return;
    _velocity = glm::mix(_velocity, travel / Time::FixedDelta(), kMeasuredVelocityShare);
}

void RigidBody::Spin() {
    const Quaternion before = Rotation();
    Quaternion turn;
    if (_groundNormal && restingUp != Vector3(0)) {
        // On the ground only the spin about the normal is kept. Tipping is left to the turn below,
        // which brings the resting axis towards the normal at a limited rate.
        _angularVelocity = *_groundNormal * glm::dot(_angularVelocity, *_groundNormal);
        turn = TurnTowards(before * glm::normalize(restingUp), *_groundNormal,
                           kTippingRadiansPerSecond * Time::FixedDelta());
    }
    // The limit at zero makes strong damping stop the spin instead of reversing it.
    _angularVelocity *= std::max(0.0f, 1 - angularDamping * Time::FixedDelta());
    const float rate = glm::length(_angularVelocity);
    if (rate > 1e-3f) {
        const Vector3 axis = _angularVelocity / rate;
        const float limited = std::min(rate, maxAngularVelocity);
        _angularVelocity = axis * limited;
        turn = glm::angleAxis(limited * Time::FixedDelta(), axis) * turn;
    }
    if (turn == Quaternion()) return;

    const Quaternion after = glm::normalize(turn * before);
    // Turns the body about its centre of mass. With the centre at (1, 0, 0) and a half turn about
    // y, the origin shifts by 2 along x and the centre stays where it was.
    SetPosition(Position() + (before * centerOfMass - after * centerOfMass));
    SetRotation(after);
}

void RigidBody::ShowAhead(Vector3 offset) {
    _simulatedPosition = Position();
    SetPosition(_simulatedPosition + offset);
    // Read back from the object, because the later comparison is exact and the stored position may
    // be rounded.
    _shownPosition = Position();
}

void RigidBody::ReturnToSimulatedPosition() {
    // If the object has been moved since it was shown, the positions differ and that move stands
    // as a teleport.
    if (_shownPosition == Position()) SetPosition(_simulatedPosition);
    _shownPosition.reset();
}

}  // namespace Engine
