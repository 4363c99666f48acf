#pragma once

#include "engine/core/ref.h"
#include "lab/scripted_player/hands.h"

namespace HockeyBase {
class HumanGameControls;
class Player;
}  // namespace HockeyBase

namespace Lab {

/// Whether an opponent's skater stands within that many metres of him, on his way.
bool IsUnderPressure(const HockeyBase::Player& skater, Engine::Vector2 way, float within);

/// A plain but willing user: he skates at the net, passes under pressure, shoots from the slot, and
/// chases and checks. He looks at the match, and touches nothing but the controls.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Hands::Device device) : _hands(device) {}

    /// Once before each frame.
    void Play();

private:
    void Decide();
    void TakeFaceoff();
    void Attack(const HockeyBase::Player& skater);
    void Defend(const HockeyBase::Player& skater);
    void SteerTowards(const HockeyBase::Player& skater, Engine::Vector2 rinkPoint);
    /// A short press, with a rest after it.
    void Tap(Hands::Button button);

    Hands _hands;
    Engine::Ref<HockeyBase::HumanGameControls> _controls;
    Engine::Vector2 _stick{};
    std::optional<Hands::Button> _button;
    int _framesToHold = 0;
    int _framesToRest = 0;
    int _framesSincePuckLanded = 0;
    int _framesCarrying = 0;
    Engine::Ref<const HockeyBase::Player> _lastCarrier;
};

}  // namespace Lab
