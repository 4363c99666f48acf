#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/motion/animation_state.h"

namespace Engine {
class Animator;
class Collider;
class RigidBody;
struct Collision;
}  // namespace Engine

namespace HockeyBase {

class Player;

/// Carries the hashes of the model state's name and of its tag.
using AnimationEvent = Engine::Event<int, int>;

/// The skating model. It brings heading and speeds towards the desired ones, moves the player's
/// object itself, and tells the model's animator what to show. Headings are in degrees and speeds
/// in metres a second; a negative forward speed skates backwards.
class HockeyPlayerMotion : public Engine::Component {
public:
    float desiredHeadingAngle = 0.0f;
    float desiredForwardVelocity = 0.0f;
    float desiredRightVelocity = 0.0f;
    float desiredTurnInterest = 1.0f;  ///< 0 to 1: how far he leans into a turn
    /// The animation turns the body in this frame.
    bool disableSetCurrentHeadingThisFrame = false;
    float coastDeceleration = 1.0f;
    AnimationEvent onHitEvent;  ///< the moment of contact in a pass, shot or check
    AnimationEvent onEndEvent;  ///< a stumble or fall is over
    Engine::Ref<Player> player;

    // The player's own.
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    Engine::Vector2 RinkPosition() const;
    void SetRinkPosition(Engine::Vector2 position);
    Engine::Vector2 RinkForward() const;
    float RinkForwardHeadingAngle() const;

    float CurrentHeadingAngle() const { return _currentHeadingAngle; }
    void SetCurrentHeadingAngle(float headingAngle);
    float CurrentForwardVelocity() const { return _currentForwardVelocity; }
    void SetCurrentForwardVelocity(float velocity);
    float CurrentRightVelocity() const { return _currentRightVelocity; }
    void SetCurrentRightVelocity(float velocity);
    Engine::Vector2 CurrentVelocityVector() const {
        return _currentVelocityVector ? *_currentVelocityVector : ComposeCurrentVelocity();
    }
    void SetCurrentVelocityVector(Engine::Vector2 velocity);
    Engine::Vector2 DesiredVelocityVector() const;
    /// The degrees he turns in one frame on his way to the desired heading; less at speed.
    float TurnStep() const;
    /// -2 to 2, positive to the right. He cannot speed up while he turns hardest.
    float CurrentTurnFactor() const { return _currentTurnFactor; }
    /// The last change of forward speed that was asked for, in one frame.
    float CurrentAcceleration() const { return _currentAcceleration; }

    AnimationState CurrentAnimationState() const { return _currentState; }
    /// The pose that the model was last told of, which is a frame behind.
    AnimationState ShownAnimationState() const;
    /// Also gives the body back to physics, after a cinematic has held it.
    void SetAnimationState(AnimationState state);
    void SetRigidbodyIsKinematic(bool isKinematic);
    void SetAnimationVariant(int variantIndex) { _currentVariantIndex = variantIndex; }
    float CurrentActionDirection() const;
    void SetActionDirection(float direction);
    /// Slumps his skating.
    void SetDejected(bool dejected);

    /// 0 to 1: how far the stick has taken up the puck.
    float PuckPossessionWeight() const;
    virtual float PuckPossessionBlendInDuration() const { return 0.1f; }
    virtual float PuckPossessionBlendOutDuration() const { return 0.1f; }
    /// Blends the carrying pose, and lets the puck through his body until a second after he lost
    /// it.
    void SetPossession(bool hasPossession);

    void OnHitEvent(int stateHash, int tagHash) { onHitEvent(stateHash, tagHash); }
    void OnEndEvent(int stateHash, int tagHash) { onEndEvent(stateHash, tagHash); }

    void ForceHeading(float headingAngle);
    void ForceHeadingTurn(float angle);
    void ForceTurnFactor(float turnFactor, float turnInterest);
    void ForceInvertCurrentVelocity();
    /// Snaps the current and the desired values alike.
    void ForceCurrentState(float headingAngle, float forwardVelocity, float rightVelocity,
                           float turnFactor, AnimationState currentState);
    virtual void ForceHalt(float headingAngle);
    void ForceHalt() { ForceHalt(RinkForwardHeadingAngle()); }
    void CoastMotionUpdate();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { disableSetCurrentHeadingThisFrame = false; }
    void OnDisable() override;

protected:
    Engine::Animator& ModelAnimator() const;
    void Skate();
    void Stop();
    void Turn();
    virtual void SideDrift();
    /// `ability` is 0 to 1.
    void DriftSideways(float ability, float boost);
    void Move();
    void FixPosition();
    void WritePose();

private:
    Engine::Vector2 ComposeCurrentVelocity() const;
    Engine::RigidBody& Body();
    void NormalMotionUpdate(bool withAnimationStateChange, bool canFlip180);
    /// Changes the forward speed, and returns the pose that goes with it.
    AnimationState StepForwardSpeed(bool canFlip180);
    void Slow();
    void Coast();
    void Decelerate(float target, float rate);
    void Stumble();
    void WriteLocomotion();
    float HandSign() const { return _isLeftHanded ? -1.0f : 1.0f; }
    void CollideWithRink(const Engine::Collision& collision, bool applyWobble);
    Engine::Routine BlendPossessionLayer(float target, float duration);
    void SetCollisionLayer(int layer);

    float _currentHeadingAngle = 0.0f;
    float _currentForwardVelocity = 0.0f;
    float _currentRightVelocity = 0.0f;
    mutable std::optional<Engine::Vector2> _currentVelocityVector;
    float _currentTurnFactor = 0.0f;
    float _currentAcceleration = 0.0f;
    AnimationState _currentState = AnimationState::Stop;
    int _currentVariantIndex = 0;
    float _lastForwardVelocity = 0.0f;
    float _lastAcceleration = 0.0f;
    bool _isLeftHanded = false;
    float _naturalise = 0.0f;  ///< 0 to 1: his own variation on every clip
    mutable Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RigidBody> _rigidBody;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::RoutineHandle _layerWeightRoutine;
    Engine::RoutineHandle _collisionLayerRoutine;
};

}  // namespace HockeyBase
