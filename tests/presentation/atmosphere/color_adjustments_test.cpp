/*
 * Compares the colour helpers with results worked out by hand, alpha included.
 */
#include "presentation/atmosphere/color_adjustments.h"

#include <gtest/gtest.h>

namespace HockeyBase {
namespace {

TEST(ColorAdjustmentsTest, KeepTheHueAndStayInRangeExceptWhenCorrectingLuminance) {
    // Grey has no saturation to raise, so it stays grey. Doubling the value of 0.4, 0.8, 0 would
    // overshoot, so it is scaled by 1.25 to 0.5, 1, 0, which keeps the hue.
    const std::pair<Engine::Color, Engine::Color> cases[] = {
        {GetSaturatedColor({0.4f, 0.4f, 0.4f, 0.2f}, 2), {0.4f, 0.4f, 0.4f, 1}},
        {GetSaturatedColor({0.8f, 0.4f, 0.4f, 1}, 3), {0.8f, 0, 0, 1}},
        {GetHigherValueColor({0.4f, 0.8f, 0, 1}, 2), {0.5f, 1, 0, 1}},
        {GetLuminanceCorrectedColor({1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, 0.25f),
         {1.0543f, 0.2636f, 0.2636f, 2.1086f}}};
    for (const auto& [actual, expected] : cases) {
        EXPECT_LT(Engine::Distance(actual.ToVector(), expected.ToVector()), 1e-3f)
            << actual.r << ' ' << actual.g << ' ' << actual.b << ' ' << actual.a;
    }
}

}  // namespace
}  // namespace HockeyBase
