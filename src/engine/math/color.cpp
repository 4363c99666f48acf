#include "engine/math/color.h"

#include <algorithm>

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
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
        const auto radiance = [&](double temperature) {
            return 1 / std::expm1(kSecondRadiationConstant / (nanometres * temperature));
        };
        return radiance(Clamp(kelvin, 1000.0f, 40000.0f)) / radiance(kWhiteKelvin);
    };
    const double red = strength(610), green = strength(550), blue = strength(465);
    const auto shown = [most = std::max({red, green, blue})](double light) {
        return static_cast<float>(std::pow(light / most, 1 / 2.2));
    };
    return {shown(red), shown(green), shown(blue), 1};
}

Vector3 Color::ToHsv() const {
    const float most = std::max({r, g, b});
    const float spread = most - std::min({r, g, b});
    if (spread <= 0 || most <= 0) return {0, 0, most};
    const float sixths = most == r   ? (g - b) / spread
                         : most == g ? 2 + (b - r) / spread
                                     : 4 + (r - g) / spread;
    return {Fraction(sixths / 6), spread / most, most};
}

}  // namespace Engine
