/*
 * Converts colours from hex text, from hue, saturation and value, and from a temperature, and back
 * to hue, saturation and value. Each function works on its arguments or its own colour alone and
 * shares no state.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHexText(std::string_view text) {
    constexpr std::size_t kOpaqueLength = 7, kWithAlphaLength = 9;
    if (!text.starts_with('#') ||
        (text.size() != kOpaqueLength && text.size() != kWithAlphaLength)) {
        return std::nullopt;
    }
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // Both checks are needed: "#12345G" parses without an error but stops before the G.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == kOpaqueLength) return FromHex(bits);
    // "#FF800080" gives 0xFF8000 for the colour and 128 / 255, about 0.5, for the opacity.
    return FromHex(bits >> 8, static_cast<float>(bits & 255) / 255.0f);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each channel is the same ramp, shifted by a third of a turn. A hue of 1/3 gives 0 for red
    // and blue and 1 for green.
    const auto channel = [&](float turn) {
        const float pure = Clamp01(std::abs(Fraction(hue + turn) * 6 - 3) - 1);
        return value * LerpUnclamped(1.0f, pure, saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

Color Color::FromTemperature(float kelvin) {
    // Planck's law at one wavelength for each channel, against the daylight that we show as white.
    constexpr double kWhiteKelvin = 6500, kSecondRadiationConstant = 1.4388e7;  // nm K
    const auto strength = [&](double nanometres) {
        // The factors of the law that depend on wavelength alone are left out, as they cancel in
        // the ratio below.
        const auto radiance = [&](double temperature) {
            return 1 / std::expm1(kSecondRadiationConstant / (nanometres * temperature));
        };
        // The clamp also keeps the division above away from zero. At 6500 K all three ratios are
        // 1, which is white.
        return radiance(Clamp(kelvin, 1000.0f, 40000.0f)) / radiance(kWhiteKelvin);
    };
    const double red = strength(610), green = strength(550), blue = strength(465);
    // Dividing by the strongest channel brings it to 1; the power then encodes the light for
    // display, so that half the light becomes about 0.73.
    const auto shown = [most = std::max({red, green, blue})](double light) {
        return static_cast<float>(std::pow(light / most, 1 / 2.2));
    };
    return {shown(red), shown(green), shown(blue), 1};
}

Vector3 Color::ToHsv() const {
    const float most = std::max({r, g, b});
    const float spread = most - std::min({r, g, b});
    // Grey has no hue and black no saturation, and either would divide by zero below.
    if (spread <= 0 || most <= 0) return {0, 0, most};
    const float sixths = most == r   ? (g - b) / spread
                         : most == g ? 2 + (b - r) / spread
                                     : 4 + (r - g) / spread;
    // Between red and magenta the sum is negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to a
    // hue of about 0.917.
    return {Fraction(sixths / 6), spread / most, most};
}

}  // namespace Engine
