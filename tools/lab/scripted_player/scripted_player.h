#pragma once

#include <random>

#include "engine/core/ref.h"
#include "lab/scripted_player/hands.h"
#include "lab/scripted_player/shootout_save.h"

namespace WexmoorGameControls {
class HumanGameControls;
}  // namespace WexmoorGameControls

namespace HockeyBase {
class Player;
}  // namespace HockeyBase

namespace Lab {

/// Whether an opponent's skater stands within that many metres of him, on his way.
bool IsUnderPressure(const HockeyBase::Player& skater, Engine::Vector2 way, float within);

/// A plain but willing user: he skates at the net, passes under pressure, shoots from the slot, and
/// chases and checks. He looks at the match, and touches nothing but the controls. Given a seed, he
/// takes each faceoff as quickly as a practised person does, which varies from draw to draw, and
/// makes his saves in a shootout as quickly; without one, he takes a faceoff always 0.3 s after the
/// puck lands, which scenarios count on, and leaves the shootout's saves to his goalie.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Hands::Device device, std::optional<std::uint64_t> seed = {})
        : _hands(device),
          _random(seed.value_or(0)),
          _variesReaction(seed.has_value()),
          _save(SaveReaction()) {}

    /// Once before each frame.
    void Play();

private:
    static Reaction SaveReaction();
    void Decide();
    void TakeFaceoff();
    int ChooseFaceoffReaction();
    void Attack(const HockeyBase::Player& skater);
    void Defend(const HockeyBase::Player& skater);
    void SteerTowards(const HockeyBase::Player& skater, Engine::Vector2 rinkPoint);
    /// A short press, with a rest after it.
    void Tap(Hands::Button button);

    Hands _hands;
    std::mt19937_64 _random;
    bool _variesReaction;
    ShootoutSave _save;
    Engine::Ref<WexmoorGameControls::HumanGameControls> _controls;
    Engine::Vector2 _stick{};
    std::optional<Hands::Button> _button;
    int _framesToHold = 0;
    int _framesToRest = 0;
    int _framesSincePuckLanded = 0;
    int _faceoffReaction = 0;  ///< frames after the landing, chosen as the puck lands
    int _framesCarrying = 0;
    Engine::Ref<const HockeyBase::Player> _lastCarrier;
};

}  // namespace Lab
