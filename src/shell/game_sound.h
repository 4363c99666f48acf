#pragma once

#include "engine/core/answered.h"

namespace Shell {

/// How the game sounds as a whole, as the menus set it. The mixer answers; with none, as in a
/// scene without sound, nothing is heard either way.
class GameSound : public Engine::Answered<GameSound> {
public:
    virtual ~GameSound() = default;

    virtual void SetInMenu() const {}
    virtual void SetMuted(bool /*muted*/) const {}
};

}  // namespace Shell
