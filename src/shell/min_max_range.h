#pragma once

namespace Shell {

/// Two ends, both included. In content: `[minimum, maximum]`.
template <class T>
struct MinMaxRange {
    T MinimumValue{};
    T MaximumValue{};

    T ClampValue(T value) const {
        return value < MinimumValue ? MinimumValue : value > MaximumValue ? MaximumValue : value;
    }
    bool ContainsValue(T value) const { return MinimumValue <= value && value <= MaximumValue; }
};

struct MinMaxRangeFloat : MinMaxRange<float> {
    float PickRandom() const;
    /// Ranges that only touch do not intersect.
    bool IntersectsRange(float min, float max) const {
        return min < MaximumValue && MinimumValue < max;
    }
    /// For degrees, in a range of at most half a turn.
    bool ContainsValueAngle(float degrees) const;
    float Lerp(float t) const;
    float SmoothStep(float t) const;
    float InverseLerp(float value) const;
};

struct MinMaxRangeInt : MinMaxRange<int> {
    int PickRandomInclusiveInclusive() const;
    int PickRandomInclusiveExclusive() const;
};

}  // namespace Shell
