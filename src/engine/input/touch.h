#pragma once

#include "engine/math/vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    int FingerId = 0;  ///< never used twice, so a new press is never mistaken for an old one
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};  ///< pixels from the bottom left

    bool HasEnded() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

}  // namespace Engine
