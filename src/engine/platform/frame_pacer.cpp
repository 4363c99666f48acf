#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// A step this near the period is the period: the rest is the scheduler's noise, and would make
/// some frames take two fixed steps and others none.
constexpr float kJitterSeconds = 0.002f;

}  // namespace

FramePacer::Frame FramePacer::WaitForFrame(int framesPerSecond, bool mayRunAhead) {
    const std::chrono::duration<float> period(1.0f /
                                              static_cast<float>(std::max(framesPerSecond, 1)));
    const auto periodTicks = std::chrono::duration_cast<Clock::duration>(period);
    const Clock::time_point asked = Clock::now();
    if (_wasShown) _lastPictureDone = asked;
    // Counted from the end of the last picture, not its start, a slow picture leaves the frames
    // that run ahead as much time as it took.
    _wasShown = !mayRunAhead || asked >= _lastPictureDone + periodTicks;
    if (_wasShown) {
        _due = std::max(_due + periodTicks, asked);
        std::this_thread::sleep_until(_due);
    }

    const Clock::time_point now = Clock::now();
    const float step = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    return {std::abs(step - period.count()) < kJitterSeconds ? period.count() : step, _wasShown};
}

}  // namespace Engine
