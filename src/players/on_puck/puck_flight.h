#pragma once

#include "engine/math/vector.h"

namespace HockeyBase {

class Player;

/// The velocity that brings the puck from `player`'s stick to a rink point at a height, going
/// `speed` over the ice. From the very point it goes the way he faces.
Engine::Vector3 LobTo(const Player& player, Engine::Vector2 target, float height, float speed);

}  // namespace HockeyBase
