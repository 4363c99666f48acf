#pragma once

#include <cstdint>
#include <span>

#include "engine/math/vector.h"

namespace WexmoorTouch {

// A finger's records run down, any number of moves, then up or cancel.
inline constexpr std::int32_t kTouchInvalid = 0;
inline constexpr std::int32_t kTouchCancel = 1;
inline constexpr std::int32_t kTouchDown = 2;
inline constexpr std::int32_t kTouchMove = 3;
inline constexpr std::int32_t kTouchStationary = 4;
inline constexpr std::int32_t kTouchUp = 5;

/// One touch event, laid out as the touch library writes it.
struct TouchUpdate {
    std::int64_t Time = 0;  ///< milliseconds; only differences count
    std::int32_t PointerID = 0;
    std::int32_t Phase = kTouchInvalid;
    float X = 0.0f;  ///< pixels from the left
    float Y = 0.0f;  ///< pixels from the bottom

    Engine::Vector2 Position() const { return {X, Y}; }
    bool IsEnd() const {
        return Phase == kTouchUp || Phase == kTouchCancel || Phase == kTouchInvalid;
    }
};

/// The one source of raw touches. Whoever polls reads the records and then clears them.
class TouchManager {
public:
    /// Appends what has happened since the last poll.
    static void PollForTouches();
    static std::span<const TouchUpdate> TouchUpdates();
    static int TouchUpdateCount();
    static TouchUpdate GetTouchUpdate(int touchIndex);
    static void Clear();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// Reads the engine's touches, one per finger and frame, instead of the touch library's.
    static bool UseLegacyTouch();
    static void SetUseLegacyTouch(bool legacy);
};

}  // namespace WexmoorTouch
