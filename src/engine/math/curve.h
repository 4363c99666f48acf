#pragma once

#include <vector>

namespace Engine {

/// A keyed curve that holds its end values. In content a list of keys, each [time, value] (joined
/// smoothly, flat at the ends and at peaks) or [time, value, inTangent, outTangent]; or one of the
/// words `linear` and `ease`, from (0, 0) to (1, 1).
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;  ///< slopes; an infinite one makes a step
    };

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;  ///< by rising time
};

}  // namespace Engine
