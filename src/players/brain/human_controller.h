#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace HockeyBase {

class Player;
class PlayerStateManager;

/// What the user wants the skater under his control to do. The controls write it and the skater's
/// brain reads it. A command takes the skater back from the autopilot; an intensity of NaN stands
/// for a tap, which gave none.
class HumanController : public Engine::Component {
public:
    using ActiveRequestDelegate = std::function<bool()>;

    bool active = true;  ///< false while the skater's own AI plays for the user
    /// Asked before the AI acts for a passive user; true drops the action and wakes the controller.
    ActiveRequestDelegate onAIRequestActionOverride;
    Engine::Vector2 desiredVelocityIntensity;  ///< rink space, of length 0 to 1
    float desiredSprint = 0.0f;                ///< 0 to 1
    bool desiredCoast = false;
    Engine::Vector2 currentVelocity;  ///< written back by the skater
    Engine::Vector2 desiredPassAim;   ///< a unit rink vector, or zero
    Engine::Vector2 desiredShotAim;   ///< -1 to 1 across and up the goal mouth

    Player* ControlledPlayer() const { return _controlledPlayer; }
    void SetControlledPlayer(Player* player);
    /// Whether the stick is far enough off centre to steer.
    bool IsSteering() const { return Engine::SqrLength(desiredVelocityIntensity) > 0.01f; }

    void StartActiveRequest();
    void StartPass(bool longPass, float intensity);
    void StartPass(Engine::Vector2 direction, float intensity, bool correctVelocity);
    void StartWristShot(float intensity);
    void StartWristShot(Engine::Vector2 goalTarget, float intensity);
    void StartSlapShot();
    void ReleaseSlapShot(float intensity);
    void ReleaseSlapShot(Engine::Vector2 goalTarget, float intensity);
    void StartOneTimerShot(float intensity);
    void StartClearance(bool hardClearance);
    /// Letting go of a held chase makes the check.
    void SetPokeCheckChaseState(bool pokeCheckChase, bool forceWhenInactive = false);
    void SetBodyCheckChaseState(bool bodyCheckChase, bool forceWhenInactive = false);

private:
    PlayerStateManager* TakeCommand();
    PlayerStateManager* TakeChase(bool chase, bool forceWhenInactive) const;

    Engine::Ref<Player> _controlledPlayer;
};

}  // namespace HockeyBase
