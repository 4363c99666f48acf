#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

// The volumes that tell a player what is within his reach.
namespace HockeyBase {

class Player;
class PlayerStateManager;
class Puck;

/// One of his reaches, which tells his state manager what is within it.
class PlayerTrigger : public Engine::Component {
public:
    Engine::Ref<PlayerStateManager> stateManager;
};

/// Listens to the trigger collider on its own object.
class PlayerVolumeTrigger : public PlayerTrigger {
public:
    void OnCreate() override;

protected:
    virtual void OnTrigger(const Engine::Collider& other, bool entered) = 0;
};

/// The sweep of his stick, which the poke check turns towards the puck.
class PokeCheckTrigger : public PlayerVolumeTrigger {
public:
    void OnDisable() override;

protected:
    void OnTrigger(const Engine::Collider& other, bool entered) override;
};

/// Meets the like volume of other players. Its object is tagged "PlayerBodyCheck".
class BodyCheckTrigger : public PlayerVolumeTrigger {
public:
    static Player* GetPlayerFromCollider(const Engine::Collider& other);

    void OnDisable() override;

protected:
    void OnTrigger(const Engine::Collider& other, bool entered) override;
};

/// Where he can take a loose puck: a box in his object's space. Only the puck concerns it, so it
/// is no volume of the physics, which would test it against the puck along every step. After each
/// step it asks where the puck went, and tells of the puck's coming and going as a trigger would.
/// It holds its flag for a frame when the puck comes and goes within one.
class PlayerStealTrigger : public PlayerTrigger {
public:
    Engine::Vector3 size{1};
    Engine::Vector3 center;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// After each step of the physics, for every reach that is on.
    static void FeelThePuck();

private:
    void Feel(bool hasPuckInside);
    void OnPuck(bool entered);

    /// His match's, once he has one.
    Engine::Ref<Puck> _puck;
    /// From the player's object to the farthest corner of the box.
    float _farthest = 0;
    bool _hasPuckInside = false;
    int _puckInRangeFrame = 0;
    int _puckOutRangeFrame = 0;
};

}  // namespace HockeyBase
