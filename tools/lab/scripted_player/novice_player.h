#pragma once

#include <deque>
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

/// Someone in his first matches: he looks up now and then and acts a moment later, skates the
/// carrier straight at the net, shoots once he is in the slot, gets rid of the puck when somebody
/// closes on him, never checks, and takes a faceoff when the puck lands, as quickly as a person
/// does. Like the scripted user, he touches nothing but the controls.
class NovicePlayer {
public:
    NovicePlayer(Hands::Device device, std::uint64_t seed);

    /// Once before each frame.
    void Play();

private:
    /// What he has made up his mind to do, and the frame from which his hands do it.
    struct Intent {
        int dueFrame = 0;
        Engine::Vector2 stick{};
        std::optional<Hands::Button> button;
        bool needsPuck = false;  ///< a press that would be a check once the puck is gone
    };

    void Look();
    void TakeFaceoff();
    Intent Attack(const HockeyBase::Player& skater);
    Intent Defend(const HockeyBase::Player& skater);
    void Act();
    bool HasPuck() const;
    float Uniform(float low, float high);

    Hands _hands;
    std::mt19937_64 _random;
    ShootoutSave _save;
    Engine::Ref<WexmoorGameControls::HumanGameControls> _controls;
    std::deque<Intent> _intents;
    Engine::Vector2 _stick{};
    std::optional<Hands::Button> _button;
    int _frame = 0;
    int _nextLook = 0;
    int _framesToHold = 0;
    int _framesToRest = 0;
    int _framesCarrying = 0;
    Engine::Ref<const HockeyBase::Player> _lastCarrier;
    /// The frame of this faceoff's press, once chosen.
    std::optional<int> _faceoffPress;
    bool _wasFaceoff = false;
};

}  // namespace Lab
