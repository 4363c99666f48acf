#include "engine/math/scalar.h"

#include <algorithm>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
    // The exact motion of the spring over the step, so the result does not depend on the frame
    // rate.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * step);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * step;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace Engine
