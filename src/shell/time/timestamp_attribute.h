#pragma once

#include "sdk/core/types/native_time.h"

namespace Shell {

/// The meaning of a field that holds whole seconds since an epoch. Dates are in UTC.
class TimestampAttribute {
public:
    explicit constexpr TimestampAttribute(Engine::DateTime epoch) : Epoch(epoch) {}

    /// Stops at the ends of the calendar, since the seconds may come from a server.
    Engine::DateTime GetTime(std::int64_t secondsSinceEpoch) const;
    /// Cut towards zero.
    std::int64_t GetSecondsSinceEpoch(Engine::DateTime time) const;

    Engine::DateTime Epoch;
};

template <const Engine::DateTime& kEpoch>
struct FixedEpochTimestampAttribute : TimestampAttribute {
    constexpr FixedEpochTimestampAttribute() : TimestampAttribute(kEpoch) {}

    static Engine::DateTime GetValue(std::int64_t secondsSinceEpoch) {
        return TimestampAttribute(kEpoch).GetTime(secondsSinceEpoch);
    }
};

using WexmoorTimestampAttribute =
    FixedEpochTimestampAttribute<Tolvane::Native::PluginHelpers::WEXMOOR_EPOCH>;
using UnixTimestampAttribute =
    FixedEpochTimestampAttribute<Tolvane::Native::PluginHelpers::UNIX_EPOCH>;

}  // namespace Shell
