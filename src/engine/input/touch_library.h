#pragma once

#include <cstdint>

namespace Engine {

/// One touch event as the touch library hands it over.
struct TouchRecord {
    enum : std::int32_t { kCancel = 1, kDown = 2, kMove = 3, kUp = 5 };

    std::int64_t Time = 0;  ///< milliseconds since start-up
    std::int32_t PointerID = 0;
    std::int32_t Phase = 0;
    float X = 0.0f;  ///< pixels from the left
    float Y = 0.0f;  ///< pixels from the bottom
};
static_assert(sizeof(TouchRecord) == 24);

extern "C" {

/// Starts capturing touches; 0 is success.
std::int32_t WexmoorTouch_Setup();
void WexmoorTouch_SetEnable(std::int32_t enabled);
/// The `Engine::TouchRecord`s since the last call, good until the next. A finger whose press
/// nobody fetched in its frame is never reported; a finger that was reported always gets its end.
const void* WexmoorTouch_GetTouchUpdates(std::uint32_t* touchUpdateCount);
}

}  // namespace Engine
