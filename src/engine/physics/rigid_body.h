#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/math/rotation.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace Engine {

/// Free bodies are swept whatever the mode; it is kept for code that saves and restores it.
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

/// Makes one body of the colliders on and below its object. See docs/physics.md.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    /// Code moves it, and physics only pushes it out of things. Its velocity causes no travel.
    bool movedByTransform = false;
    float damping = 0;              ///< share of the velocity lost each second
    float angularDamping = 0.05f;   ///< share of the spin lost each second
    float maxAngularVelocity = 50;  ///< radians a second
    Vector3 centerOfMass;           ///< in the object's space
    Vector3 restingUp;              ///< the local axis that points up when it lies still, if any
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;

    Event<const Collision&> OnCollisionEnter, OnCollisionStay;

    bool IsKinematic() const { return _isKinematic; }
    /// Keeps the velocities.
    void SetKinematic(bool isKinematic);
    bool IsFree() const { return !_isKinematic && !movedByTransform; }

    /// For a kinematic body, the speed it was seen to move at over the last few steps.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 radiansPerSecond) { _angularVelocity = radiansPerSecond; }

    /// A body's pose is its object's: setting it is a teleport that takes effect at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 WorldCenterOfMass() const;
    /// Where the last step began, after any teleport: with `Position()` after the step, the
    /// straight path of that step, which a bounce within it bends. Kept for free and kinematic
    /// bodies, not for those moved by their transform.
    Vector3 StepStartPosition() const { return _stepStartPosition; }

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend struct TypeTable;
    friend class Flight;
    friend class PhysicsWorld;

    void BeginStep();
    void MeasureVelocity();
    void Spin();
    /// Shows the body ahead of where the last step left it, until the next step.
    void ShowAhead(Vector3 offset);
    void ReturnToSimulatedPosition();

    bool _isKinematic = false;
    Vector3 _velocity, _angularVelocity;
    std::optional<Vector3> _groundNormal;
    std::optional<Vector3> _lastKinematicPosition;
    Vector3 _simulatedPosition;
    Vector3 _stepStartPosition;
    std::optional<Vector3> _shownPosition;
};

}  // namespace Engine
