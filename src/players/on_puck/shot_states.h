#pragma once

#include <optional>

#include "players/brain/action_state.h"

// Shooting. A goal target is -1 to 1 across the mouth, as the shooter sees it, and up from the ice.
namespace HockeyBase {

/// At the moment of contact: aims, spoils the aim, lets fly and warns the goalie.
class PlayerStateShot : public PlayerStateAction {
public:
    void SetShotVelocity(Engine::Vector3 shotVelocity);
    void SetShotTarget(Engine::Vector2 goalTarget) { _targetGoalPosition = goalTarget; }
    void SetShotIntensity(float intensity) { _targetIntensity = intensity; }

    /// Towards the posts; high from close in, and low from far out.
    static Engine::Vector2 ChooseBestShotTarget(const Player& shootingPlayer);

protected:
    virtual AnimationState ShotPose() const = 0;
    virtual float ShotSpeed(float intensity) const = 0;
    /// Degrees.
    virtual float ErrorRange() const = 0;
    /// 0 to 1: his skill, less what the pressure takes.
    float AccuracyScale() const;

    void OnEnter() override;
    void OnFrame() override;
    void OnHumanStateUpdate(HumanController& human) override;
    void OnHitEvent() override;
    void OnExit() override;

private:
    /// The share of the sideways error that falls outside the aim; negative for the left post.
    float TargetGoalPositionOuterBalance() const;
    Engine::Vector3 ComputeShotVelocityToTarget() const;
    Engine::Vector3 CorrectForAccuracy(Engine::Vector3 velocity) const;

    std::optional<Engine::Vector2> _targetGoalPosition;
    Engine::Vector3 _targetVelocity;  ///< zero to work it out from the target
    float _targetIntensity = 0.0f;
};

class PlayerStateWristShot : public PlayerStateShot {
protected:
    AnimationState ShotPose() const override { return AnimationState::WristShot; }
    float ShotSpeed(float intensity) const override;
    float ErrorRange() const override;
};

class PlayerStateSlapShotRelease : public PlayerStateShot {
protected:
    AnimationState ShotPose() const override { return AnimationState::SlapShotRelease; }
    float ShotSpeed(float intensity) const override;
    float ErrorRange() const override;
};

/// The wind-up, which the human holds and the AI soon lets go of.
class PlayerStateSlapShot : public PlayerStateBase {
protected:
    void OnEnter() override;
    void OnFrame() override;
    void OnAIStateUpdate() override;
    void OnExit() override;

private:
    bool ShouldDoSlapShot();

    float _heldDuration = 0.0f;
};

class PlayerStateSlapShotCancel : public PlayerStateBase {
protected:
    void OnEnter() override;
    void OnFrame() override;
};

}  // namespace HockeyBase
