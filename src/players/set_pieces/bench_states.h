#pragma once

#include "players/brain/player_state_base.h"

// Leaving the ice.
namespace HockeyBase {

class Bench;

class PlayerStateGoToBench : public PlayerStateBase {
public:
    Engine::Ref<Bench> targetBench;
    bool urgent = false;

protected:
    void OnAIStateUpdate() override;
};

class PlayerStateWarpToBench : public PlayerStateBase {
public:
    Engine::Ref<Bench> targetBench;

protected:
    void OnEnter() override;
};

/// Hides him, which stops his brain. It starts afresh when he is shown again.
class PlayerStateBench : public PlayerStateBase {
public:
    Engine::Ref<Bench> targetBench;

protected:
    void OnEnter() override;
};

/// Skates to the gate, and from there straight down the tunnel.
class PlayerStateGoToGate : public PlayerStateBase {
public:
    Engine::Vector2 exitGate;
    Engine::Vector2 exitTunnel;

protected:
    void OnEnter() override;
    void OnAIStateUpdate() override;

private:
    bool _reachedGate = false;
};

}  // namespace HockeyBase
