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

    /// Sleeps until the next frame is due, and is called again as soon as it has been shown. A
    /// frame that may run ahead does not wait: it is shown only once a period has passed since the
    /// last picture was done.
    Frame WaitForFrame(int framesPerSecond, bool mayRunAhead = false);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due;
    Clock::time_point _lastPictureDone = _due;
    bool _wasShown = false;
};

}  // namespace Engine
