#pragma once

#include "engine/core/event.h"

namespace HockeyBase {

class Player;

/// Why the whistle went.
struct StopPlayInfo {
    enum class Reason {
        Unknown,
        Icing,
        FrozenPuck,
        Offside,
        PuckOutOfBounds,
        CheckFromBehind,
        Charging,
        Tripping,
        ManualStop,
    };

    Engine::Ref<Player> TargetPlayer;  ///< the offender, if there is one
    Reason StopReason = Reason::Unknown;
    bool Penalty = false;
    bool Major = false;
};

using StopPlayEvent = Engine::Event<const StopPlayInfo&>;

}  // namespace HockeyBase
