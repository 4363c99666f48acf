#pragma once

#include <optional>

#include "players/brain/player_state_base.h"
#include "players/motion/animation_state.h"
#include "players/motion/avoidance_option.h"

// Waiting for play, and taking up a place for it.
namespace HockeyBase {

/// Glides to a stop.
class PlayerStateIdle : public PlayerStateBase {
public:
    float Deceleration = 3.0f;
    AvoidanceOption Avoidance = AvoidanceOption::AllNormal;
    bool ForceLookInHeadingDirection = false;  ///< turns him up-ice

protected:
    void OnFrame() override;
};

/// Skates to his slot of the side's set-up, slowing as he comes, and faces the interest point.
class PlayerStateGoToSetupPosition : public PlayerStateBase {
public:
    Engine::Vector2 interestPoint;
    float normalIntensity = 0.7f;
    float minimumIntensity = 0.1f;
    float intensityFalloffDistance = 3.0f;
    float stopDistance = 0.2f;

    bool IsReadyAtSetupPosition(const Engine::Animator& animator, bool facingAlsoReady);

protected:
    void OnFrame() override;

private:
    Engine::Vector2 _setupPosition;
};

class PlayerStateWarpToSetupPosition : public PlayerStateBase {
public:
    Engine::Vector2 interestPoint;
    std::optional<AnimationState> animationState;  ///< used once

protected:
    void OnEnter() override;
};

/// The taker, bent over the spot while the others line up.
class PlayerStateFaceoff : public PlayerStateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// Holds the faceoff stance until play begins.
class PlayerStateFaceoffReady : public PlayerStateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace HockeyBase
