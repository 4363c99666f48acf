#pragma once

#include <chrono>

namespace Engine {

/// Holds a loop to a frame rate, and measures its steps.
class FramePacer {
public:
    struct Frame {
        float seconds;  ///< since the last frame
        /// False for a frame that ran ahead of the display, which is not drawn.
        bool isShown;
    };

    /// Sleeps until the next frame is due. A frame that may run ahead does not wait: it is shown
    /// only if the display is due a picture by then.
    Frame WaitForFrame(int framesPerSecond, bool mayRunAhead = false);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due;
};

}  // namespace Engine
