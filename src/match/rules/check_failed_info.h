#pragma once

#include "engine/core/event.h"

namespace HockeyBase {

class Player;

/// A poke or body check that missed.
struct CheckFailedInfo {
    enum class FailedReason { OutOfRange, Decision };

    HockeyBase::Player* Player = nullptr;
    FailedReason Reason = FailedReason::OutOfRange;
};

using CheckFailedEvent = Engine::Event<const CheckFailedInfo&>;

}  // namespace HockeyBase
