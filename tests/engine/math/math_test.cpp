/*
 * Checks the math helpers at their edges, the directions in which rotations turn, and that angles,
 * colours and dates survive conversion there and back.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/noise.h"
#include "engine/math/rotation.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(Distance(actual, expected), tolerance)
        << actual.x << " " << actual.y << " " << actual.z;
}

TEST(MathTest, TheEdgesThatPlayReliesOn) {
    // The range runs downwards: (2.5 - 10) / (0 - 10) = 0.75. An empty range gives 0 instead of
    // dividing by zero.
    EXPECT_EQ(InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(InverseLerp(3, 3, 9), 0);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // A plain cast of NaN to an integer is undefined in C++, so ToInt has to catch it.
    EXPECT_EQ(ToInt(kNaN), 0);
    EXPECT_EQ(Angle(Vector3(), kUp), 0);
    EXPECT_EQ(GradientNoise(-3, 8), 0.5f);
    // Past its last key at 3 the curve holds the value 4.
    EXPECT_EQ(Curve::EaseInOut(1, 2, 3, 4).Evaluate(9), 4);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 4).Evaluate(1.5f), 2.5f);
}

TEST(MathTest, RotationsTurnTheAgreedWay) {
    ExpectNear(FromEuler(0, 90, 0) * kForward, kRight);
    ExpectNear(FromEuler(90, 0, 0) * kForward, -kUp);
    // The last set has a pitch of 90 degrees, where yaw and roll turn about the same axis and the
    // split between them is ambiguous.
    for (const Vector3 angles : {Vector3(30, 200, 340), Vector3(300, 10, 0), Vector3(90, 45, 0)}) {
        ExpectNear(ToEuler(FromEuler(angles)), angles, 0.1f);
    }
    // Straight down is parallel to the up axis, and straight back is opposite to forward, so
    // neither fixes a turning axis by itself.
    for (const Vector3 direction : {-kUp, -kForward, Normalized(Vector3(1, 2, -3))}) {
        ExpectNear(LookRotation(direction) * kForward, direction);
        ExpectNear(FromToRotation(kForward, direction) * kForward, direction);
    }
}

TEST(MathTest, ColoursAndDatesGoThereAndBack) {
    ExpectNear(Color::FromHsv(0.8f, 0.5f, 0.9f).ToHsv(), {0.8f, 0.5f, 0.9f});
    EXPECT_EQ(Color::FromHexText("#FF8000"), Color::FromHex(0xFF8000));
    EXPECT_EQ(Color::FromHexText("#00FF0080"), Color::FromHex(0x00FF00, 128 / 255.0f));
    // The last two have the right length but hold a sign, which a lenient number parser might
    // accept.
    for (const char* bad :
         {"", "FF8000", "#FF800", "#FF8000FF0", "#GG8000", "#FF80-0", "#+F8000"}) {
        EXPECT_FALSE(Color::FromHexText(bad)) << bad;
    }
    const DateTime moment = DateTime::FromParts({2001, 1, 1, 0, 0, 0});
    EXPECT_EQ(moment.UnixSeconds(), 978'307'200);
    EXPECT_EQ(moment.AddSeconds(-1).ToParts().day, 31);
}

}  // namespace
}  // namespace Engine
