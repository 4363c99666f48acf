#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

/// Unlike `std::clamp` this is defined for a reversed range, and lets NaN through.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Clamped. Takes falling ranges, and gives 0 on an empty one.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Wraps into 0 to `length`, negatives included.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
inline float Fraction(float value) {
    return value - std::floor(value);
}
/// The shortest turn between two angles in degrees, -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// Cuts towards zero. NaN gives 0, and what does not fit gives the nearest integer that does.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    return value >= Limits::max()   ? Limits::max()
           : value <= Limits::min() ? Limits::min()
                                    : static_cast<int>(value);
}
/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

}  // namespace Engine
