#pragma once

#include <optional>
#include <random>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace HockeyBase {
class MatchHUDShootoutMinigame;
}  // namespace HockeyBase

namespace Lab {

/// How long a person takes from a cue to his hands: spread as reactions are (of its logarithm),
/// and never quicker or slower than he can be. Without a spread, always the median.
struct Reaction {
    float median = 0, spread = 0, quickest = 0, slowest = 0;  ///< seconds

    int Frames(std::mt19937_64& random) const;
};

/// The user's part in a save of the shootout: the shot stops in the air, the display shows where
/// the puck is going, and he steers at that target a reaction after it shows, holding the stick
/// there until the display lets go. He reads only the display and works only the stick.
class ShootoutSave {
public:
    explicit ShootoutSave(Reaction reaction) : _reaction(reaction) {}

    /// While the display waits for his save, the way to hold the stick in this frame.
    std::optional<Engine::Vector2> Steer(std::mt19937_64& random);

private:
    Reaction _reaction;
    Engine::Ref<const HockeyBase::MatchHUDShootoutMinigame> _display;
    int _framesShown = 0;
    int _reactsAfter = 0;
};

}  // namespace Lab
