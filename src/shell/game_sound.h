#pragma once

#include "shell/asked.h"

namespace Shell {

/// How the game sounds as a whole, as the menus set it. The mixer answers.
class GameSound : public Asked<GameSound> {
public:
    virtual ~GameSound() = default;

    virtual void SetInMenu() = 0;
    virtual void SetMuted(bool muted) = 0;
};

}  // namespace Shell
