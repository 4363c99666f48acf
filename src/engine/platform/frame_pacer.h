#pragma once

#include <chrono>

namespace Engine {

/// Holds a loop to a frame rate, and measures its steps.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due;
};

}  // namespace Engine
