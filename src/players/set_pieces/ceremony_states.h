#pragma once

#include "players/brain/player_state_base.h"

// After a goal, and after the match.
namespace HockeyBase {

class PlayerStateCelebrate : public PlayerStateBase {
public:
    int VariantCount = 6;
    float Deceleration = 5.0f;
    bool GoalCelebrate = true;  ///< false for the end of the match

protected:
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;
};

class PlayerStateJoinCelebration : public PlayerStateBase {
public:
    Engine::Ref<Player> PlayerToJoin;
    float Speed = 3.0f;

protected:
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;
};

/// Drifts back towards centre with his head down; a goalie drifts out of his crease.
class PlayerStateDeject : public PlayerStateBase {
public:
    float Speed = 2.0f;

protected:
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;

private:
    float _startTime = 0.0f;
};

}  // namespace HockeyBase
