#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace Engine {

/// Red, green, blue and opacity, usually 0 to 1 but never clamped. Arithmetic includes the opacity.
/// In content: "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA"; nothing from any other text.
    static std::optional<Color> FromHexText(std::string_view text);
    /// Hue, saturation and value, each 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// The light of a black body, with its strongest channel at 1.
    static Color FromTemperature(float kelvin);

    Vector3 ToHsv() const;
    Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float s) {
    return x * Color{s, s, s, s};
}
constexpr Color operator*(float s, Color x) {
    return x * s;
}
constexpr Color Lerp(Color x, Color y, float t) {
    return x + (y - x) * Clamp01(t);
}

}  // namespace Engine
