/*
 * Calls the rink's geometry functions with fixed inputs and compares the answers, with no match
 * running. One test instead instantiates the rink content and holds its colliders and goals to the
 * constants used in code, so that the two can't drift apart. Zones and faceoff spots depend on
 * which way a side plays, passed as 1 or -1, and the same place changes its name when that sign
 * flips.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider_shapes.h"
#include "engine/scene/instantiate.h"
#include "match/rink/rink_geometry.h"
#include "match/rink/rink_math.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::Vector2;

TEST(RinkGeometry, ALineBelongsToTheZoneNearerTheCentre) {
    using enum RinkZone;
    // The inputs at 7.64 and 27.165 lie exactly on a line. At 27.165 the answer is still
    // Offensive, and only further out, at 28, does it become the zone behind the goal.
    const std::pair<float, RinkZone> cases[] = {{-28, DefensiveBehindGoal}, {-27.165f, Defensive},
                                                {-7.64f, NeutralDefensive}, {0, NeutralCenter},
                                                {7.64f, NeutralOffensive},  {27.165f, Offensive},
                                                {28, OffensiveBehindGoal}};
    for (const auto& [y, zone] : cases) {
        EXPECT_EQ(GetRinkZone(Vector2(0, y), 1), zone) << y;
        EXPECT_EQ(GetRinkZone(Vector2(0, -y), -1), zone) << y;
    }
    // Icing zones settle a tie differently: exactly 27.165 already counts as behind the goal here.
    EXPECT_EQ(GetIcingZone({0, 27.165f}), IcingZone::AwayBehindGoal);
    EXPECT_EQ(GetIcingZone({0, -27.165f}), IcingZone::HomeNeutral);
}

using RinkContentTest = Testing::ApplicationTest;

TEST_F(RinkContentTest, TheCollidersAndGoalsHaveTheRinksMeasures) {
    Engine::SceneObject& rink = Engine::Instantiate("match/rink");
    const auto& boards =
        *rink.FindDescendant("BoardsAndGlass")->GetComponent<Engine::EnclosureCollider>();
    EXPECT_EQ(boards.size, Vector2(kRinkWidth, kRinkLength));
    EXPECT_EQ(boards.cornerRadius, kRinkCornerRadius);
    EXPECT_EQ(boards.top, kGlassHeight);
    for (const char* goal : {"HomeGoal", "AwayGoal"}) {
        // The absolute value lets both goals share one check, so it doesn't tell which end each of
        // them stands at.
        EXPECT_EQ(std::abs(rink.FindDescendant(goal)->LocalPosition().z), kGoalLineOffset) << goal;
    }
}

TEST(RinkGeometry, FaceoffSpotsMirrorAndAreChosenAmongThoseAllowed) {
    using enum RinkFaceoffLocation;
    EXPECT_EQ(GetId(DefensiveLeft, -1), "or");
    // Mirroring turns both axes, so the left spot of side -1 lies at positive x and positive y.
    EXPECT_EQ(GetPosition(DefensiveLeft, -1), Vector2(6.7f, 21));
    // A point with x 0 is as near to the right spot as to the left, and the left one is returned.
    EXPECT_EQ(GetFaceoffLocationClosestToPositionAny({0, -8}), NeutralDefensiveLeft);
    // With every group of spots disallowed the answer falls back to the centre, however far away
    // it is.
    EXPECT_EQ(GetFaceoffLocationClosestToPosition({6, 20}, false, false, false, false, false),
              Center);
    EXPECT_EQ(GetFaceoffLocationClosestToPositionEndzoneDefensive({6, 20}, true), DefensiveRight);
    // The last flag decides which end counts as the attacking one. The same point therefore gives
    // a neutral spot when that end is left out, and the end spot when it isn't.
    EXPECT_EQ(GetFaceoffLocationClosestToPositionExcludingCenterAndEndzoneAttacking({6, 20}, true),
              NeutralOffensiveRight);
    EXPECT_EQ(GetFaceoffLocationClosestToPositionExcludingCenterAndEndzoneAttacking({6, 20}, false),
              OffensiveRight);
}

TEST(RinkGeometry, APursuerMeetsWhatHeCanCatch) {
    // After one second the target is at (3, 0), which is 5 from (0, 4), just what a speed of 5
    // covers.
    const MovingIntersection crossing = GetMovingIntersectionPoint({0, 0}, {3, 0}, {0, 4}, 5);
    EXPECT_FLOAT_EQ(crossing.time, 1);
    EXPECT_EQ(crossing.point, Vector2(3, 0));
    // Of the two meetings with something faster that comes his way, he takes the first.
    EXPECT_FLOAT_EQ(GetMovingIntersectionPoint({0, 0}, {8, 0}, {10, 0}, 2).time, 1);
    // The extra 1 carries the point one more second along the target's path: 3 + 1 * 3 = 6.
    EXPECT_EQ(GetMovingIntersectionPoint({0, 0}, {3, 0}, {0, 4}, 5, 1).point, Vector2(6, 0));

    const MovingIntersection escaping = GetMovingIntersectionPoint({1, 0}, {9, 0}, {0, 0}, 5);
    // A NaN is unequal even to itself, so a caller has to test for no meeting with isnan, as here.
    EXPECT_TRUE(std::isnan(escaping.time) && std::isnan(escaping.point.x) &&
                std::isnan(escaping.velocity.y));
}

TEST(RinkGeometry, AnglesAndSegments) {
    // The upper end of the range is included: 540 - 360 stays at 180 instead of turning into -180.
    EXPECT_EQ(WrapAngle(540), 180);
    EXPECT_EQ(WrapAngle(-190), 170);
    EXPECT_FLOAT_EQ(GetAngleFromOrigin({-1, 0}), 270);
    // The perpendicular foot would lie past the segment's end, so the distance is taken to (4, 0):
    // sides 3 and 4 give 5.
    EXPECT_EQ(FindDistanceToSegment({7, 4}, {0, 0}, {4, 0}).distance, 5);
    EXPECT_EQ(FindDistanceToSegment({3, 4}, {0, 0}, {0, 0}).distance, 5);
    // The lines meet at twice the first direction, beyond both segments. The flag treats them as
    // endless; without it there is no result.
    EXPECT_EQ(LineLineIntersection({0, 0, 0}, {1, 0, 1}, {0, 0, 4}, {1, 0, -1}, true),
              Engine::Vector3(2, 0, 2));
    EXPECT_FALSE(LineLineIntersection({0, 0, 0}, {1, 0, 1}, {0, 0, 4}, {1, 0, -1}, false));
}

}  // namespace
}  // namespace HockeyBase
