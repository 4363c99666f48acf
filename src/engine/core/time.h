#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

/// The clocks. All but the calendar stand still during a frame, and are driven by the steps that
/// the application is given, so a test or a script owns them.
namespace Engine::Time {

/// The fixed step that a frame of the tools and tests takes, and the physics step by default.
inline constexpr float kFixedDelta = 1.0f / 60.0f;

struct Clocks {
    double game = 0, real = 0;
    float delta = 0, smoothDelta = 0, unscaledDelta = 0;
    float scale = 1;
    float sinceFixedStep = 0;
    float fixedDelta = kFixedDelta;  ///< the physics step
    int frame = 0;
    bool inFixedStep = false;
};
/// Written by the application's frame; read through the functions below.
inline Clocks gClocks;

/// Seconds of game time since the application started.
inline float Now() {
    return static_cast<float>(gClocks.game);
}
/// The frame's step in game time; the fixed step inside `FixedUpdate` and physics callbacks.
inline float Delta() {
    return gClocks.inFixedStep ? gClocks.fixedDelta : gClocks.delta;
}
/// `Delta()` with the jitter of the last frames evened out; 0 while paused.
inline float SmoothDelta() {
    return gClocks.smoothDelta;
}
inline float UnscaledDelta() {
    return gClocks.unscaledDelta;
}
/// Seconds since the application started, whatever the time scale.
inline float RealSinceStart() {
    return static_cast<float>(gClocks.real);
}
inline int FrameCount() {
    return gClocks.frame;
}
/// How far the frame is between the last fixed step and the next, 0 to 1.
inline float FixedStepFraction() {
    return gClocks.sinceFixedStep / gClocks.fixedDelta;
}

/// Seconds of game time between fixed steps.
inline float FixedDelta() {
    return gClocks.fixedDelta;
}
/// Takes effect from the next step; a step of 0 or less is refused.
inline void SetFixedDelta(float seconds) {
    if (seconds > 0) gClocks.fixedDelta = seconds;
}

inline float Scale() {
    return gClocks.scale;
}
/// Takes effect from the next frame.
inline void SetScale(float scale) {
    gClocks.scale = scale > 0 ? scale : 0;
}

/// The system's date, or in a seeded run a fixed date plus `RealSinceStart()`.
DateTime UtcNow();
/// Moves the calendar, for tests and scripts.
void ShiftCalendar(double seconds);
/// Detaches the calendar from the system's: it reads `now` and then follows the frames.
void PinCalendar(DateTime now);

}  // namespace Engine::Time
