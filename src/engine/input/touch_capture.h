#pragma once

#include <span>
#include <vector>

#include "engine/input/touch.h"
#include "engine/input/touch_library.h"

namespace Engine {

/// The queue behind the touch library. Nobody fetches in the menus, so it keeps a frame's events
/// for that frame only: otherwise the clicks that led to a match would be played into it.
class TouchCapture {
public:
    void SetEnabled(bool enabled);
    /// Replaces the previous frame's events. The new ones are stamped evenly up to `seconds`.
    void BeginFrame(std::span<const Touch> events, double seconds);
    std::span<const TouchRecord> Fetch();

private:
    void DropUnfetched();
    bool IsFollowed(int pointer) const;

    bool _enabled = false;
    double _frameTime = 0.0;
    std::vector<TouchRecord> _queue;
    std::vector<TouchRecord> _fetched;
    std::vector<TouchRecord>
        _fingersDown;  ///< the fetched presses whose end is still to be fetched
};

}  // namespace Engine
