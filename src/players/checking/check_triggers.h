#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

// The volumes that tell a player what is within his reach.
namespace HockeyBase {

class Player;
class PlayerStateManager;

/// Listens to the trigger collider on its own object.
class PlayerTrigger : public Engine::Component {
public:
    Engine::Ref<PlayerStateManager> stateManager;

    void OnCreate() override;

protected:
    virtual void OnTrigger(const Engine::Collider& other, bool entered) = 0;
};

/// The sweep of his stick, which the poke check turns towards the puck.
class PokeCheckTrigger : public PlayerTrigger {
public:
    void OnDisable() override;

protected:
    void OnTrigger(const Engine::Collider& other, bool entered) override;
};

/// Meets the like volume of other players. Its object is tagged "PlayerBodyCheck".
class BodyCheckTrigger : public PlayerTrigger {
public:
    static Player* GetPlayerFromCollider(const Engine::Collider& other);

    void OnDisable() override;

protected:
    void OnTrigger(const Engine::Collider& other, bool entered) override;
};

/// Holds its flag for a frame when the puck comes and goes within one.
class PlayerStealTrigger : public PlayerTrigger {
public:
    void Update() override;

protected:
    void OnTrigger(const Engine::Collider& other, bool entered) override;

private:
    int _puckInRangeFrame = 0;
    int _puckOutRangeFrame = 0;
};

}  // namespace HockeyBase
