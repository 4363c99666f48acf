/*
 * Steers a shootout save by finding which target's puck image is active, waiting out a drawn
 * reaction, and then holding the stick towards that target.
 */
#include "lab/scripted_player/shootout_save.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "presentation/hud/shootout_minigame.h"

namespace Lab {
namespace {

constexpr float kFramesPerSecond = 60;

/// In the order of the targets: the stick's way into each one's sector.
constexpr Engine::Vector2 kWays[] = {
    {-1, 0}, {1, 0}, {-0.71f, -0.71f}, {0, -1}, {0.71f, -0.71f},
};
// This guards the number of ways; their order has to be kept by hand.
static_assert(std::size(kWays) == HockeyBase::PenaltyMinigameConstants::kTargetCount);

}  // namespace

int Reaction::Frames(std::mt19937_64& random) const {
    // A lognormal distribution needs a spread above zero. Without one, nothing is drawn, and the
    // generator stays as it was.
    const float seconds =
        spread > 0
            ? std::clamp(std::lognormal_distribution<float>(std::log(median), spread)(random),
                         quickest, slowest)
            : median;
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

std::optional<Engine::Vector2> ShootoutSave::Steer(std::mt19937_64& random) {
    if (!_display) _display = Engine::Scenes::FindComponent<HockeyBase::MatchHUDShootoutMinigame>();
    // No value leaves the stick to the caller, while the zero vector below claims it and holds it
    // centred. Resetting the count makes the next save draw a new reaction.
    if (!_display || !_display->IsAwaitingInput()) {
        _framesShown = 0;
        return std::nullopt;
    }
    const auto& pucks = _display->MinigamePuckImages;
    const auto shown = std::ranges::find_if(pucks, [](const HockeyBase::ImageRef& puck) {
        return puck && puck->Object().IsActiveSelf();
    });
    if (shown == pucks.end()) return Engine::Vector2{};
    if (++_framesShown == 1) _reactsAfter = _reaction.Frames(random);
    // With a reaction of 18 frames, the stick is centred for 17 and steers from the 18th.
    if (_framesShown < _reactsAfter) return Engine::Vector2{};
    return kWays[shown - pucks.begin()];
}

}  // namespace Lab
