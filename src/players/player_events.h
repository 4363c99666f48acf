#pragma once

#include "engine/core/event.h"

namespace HockeyBase {

class Player;

using PlayerEvent = Engine::Event<Player*>;
/// Either player may be null.
using PlayerToPlayerEvent = Engine::Event<Player*, Player*>;
using PlayerEmitIceParticlesEvent = Engine::Event<Player*, float>;

}  // namespace HockeyBase
