#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace HockeyBase {

class Player;

/// What the officials remember about a player from one frame to the next.
class PlayerMetrics : public Engine::Tracked {
public:
    explicit PlayerMetrics(const Player& player);

    /// False once he has entered the attacking zone behind the puck, or with it.
    bool OffsideOnEnteringOffensiveZone() const { return _offsideOnEnteringOffensiveZone; }
    /// Seconds of run-up: it grows while he skates fast and shrinks while he does not.
    float BodyCheckMoveTimer() const { return _bodyCheckMoveTimer; }

    void Update();

private:
    void UpdateOffside();
    void UpdateBodyCheckMoveTimer();
    void OnPuckEnterNeutralZone() { _offsideOnEnteringOffensiveZone = true; }
    void OnFaceoff() { _offsideOnEnteringOffensiveZone = true; }

    const Player& _player;
    bool _offsideOnEnteringOffensiveZone = false;
    float _bodyCheckMoveTimer = 0.0f;
    Engine::Vector2 _previousRinkPosition;
};

}  // namespace HockeyBase
