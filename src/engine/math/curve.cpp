/*
 * Builds simple two-key curves and evaluates any curve by finding the keys on either side of a
 * time and joining them with a cubic.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at the same time would divide by zero, so they get a slope of 0.
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even if
    // several keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    // Tangents are slopes per unit of time, hence the factor `span`. Flat keys (0, 0) and (1, 1)
    // give 0.0625 * 2.5 = 0.156 at 0.25.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inTangent);
}

}  // namespace Engine
