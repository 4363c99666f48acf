#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace HockeyBase {

class Player;

/// A player's freshness, 1 to 0. It falls with every metre and every body check, and never rises.
class PlayerCondition : public Engine::Tracked {
public:
    explicit PlayerCondition(const Player& player);

    float Condition() const { return _condition; }
    void SetCondition(float condition) { _condition = Engine::Clamp01(condition); }
    static float GetConditionLossPerMeter(float normalisedStamina);
    /// The loss is sped up as the match clock is, so short matches tire as much as long ones.
    void DecreaseCondition(float value);

    void Update();

private:
    void OnBodyCheckHitInRange(Player* checker, Player* checkee);

    const Player& _player;
    float _condition = 1.0f;
    Engine::Vector2 _previousRinkPosition;
};

}  // namespace HockeyBase
