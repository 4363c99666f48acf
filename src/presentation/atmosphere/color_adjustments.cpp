/*
 * Adjusts colours for the atmosphere, either by scaling one part of their HSV form, held within 0
 * to 1, or by evening out their perceived brightness.
 */
#include "presentation/atmosphere/color_adjustments.h"

namespace HockeyBase {
namespace {

/// How bright each channel looks to the eye.
constexpr Engine::Color kPerceivedLuminance{0.299f, 0.587f, 0.114f, 1.0f};

}  // namespace

using Engine::Color;

Color GetSaturatedColor(Color color, float saturationMultiply) {
    const Engine::Vector3 hsv = color.ToHsv();
    return Color::FromHsv(hsv.x, Engine::Clamp01(hsv.y * saturationMultiply), hsv.z);
}

Color GetHigherValueColor(Color color, float valueMultiply) {
    const Engine::Vector3 hsv = color.ToHsv();
    return Color::FromHsv(hsv.x, hsv.y, Engine::Clamp01(hsv.z * valueMultiply));
}

Color GetLuminanceCorrectedColor(Color color, Color originalDarkeningColor, float whiteness) {
    const Color lightened = Engine::Lerp(color, Engine::kWhite, whiteness);
    const Color weighted = lightened * kPerceivedLuminance;
    // A grey cancels out: 0.5 weighs 0.5, is scaled by 2, and leaves the darkening colour as it
    // was. Alpha takes no part in the sum.
    return originalDarkeningColor * (1.0f / (weighted.r + weighted.g + weighted.b)) * lightened;
}

}  // namespace HockeyBase
