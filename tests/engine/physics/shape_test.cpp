#include "engine/physics/shape.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Triggers ask only whether two shapes overlap; the answer must be the one the exact gap gives,
// from deep overlaps that need a depth search to gaps thinner than the rounding of an edge.
TEST(ShapeTest, OverlapsAgreesWithTheSignOfTheGap) {
    const Vector3 wedge[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Shape box = Shape::Box(Vector3(0.5f));
    const Shape capsule = Shape::Rounded({0, 0.4f, 0}, 0.2f);
    const Shape puck = Shape::Cylinder(1, 0.038f, 0.0127f);
    const Shape hull = Shape::Hull(wedge);
    const Shape floor = Shape::HalfSpace();
    const Quaternion tilted = glm::angleAxis(0.7f, Normalized(Vector3(1, 2, 3)));

    struct Case {
        const Shape* shape;
        ShapePose pose;
        const Shape* obstacle;
        bool overlaps;
    };
    const Case cases[] = {
        {&box, {{0.1f, 0, 0}, tilted}, &box, true},       // the cores cross deeply
        {&box, {{0.9995f, 0, 0}, {}}, &box, true},        // only the rounded edges cross
        {&box, {{1.002f, 0, 0}, {}}, &box, false},        // two millimetres apart
        {&capsule, {{0.69f, 0, 0}, tilted}, &box, true},  // inside the capsule's radius
        {&capsule, {{0.2f, 0.1f, 0}, {}}, &box, true},    // the segment is in the box
        {&capsule, {{0, 1.2f, 0}, {}}, &box, false},      // clear above
        {&puck, {{0.3f, 0.3f, 0.3f}, tilted}, &hull, true},
        {&puck, {{1, 1, 1}, {}}, &hull, false},
        {&puck, {{0, 0.01f, 0}, {}}, &floor, true},  // pressed into the ice
        {&puck, {{0, 0.02f, 0}, {}}, &floor, false},
        {&capsule, {{0.3f, 0, 0}, {}}, &capsule, true},  // two rounded ones
        {&capsule, {{0.5f, 0, 0}, {}}, &capsule, false},
    };
    const ShapePose still{};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.pose.position.x << ", " << c.pose.position.y
                                        << ", " << c.pose.position.z);
        const bool gapSaysOverlap = c.shape->GapFrom(c.pose, *c.obstacle, still).distance < 0;
        EXPECT_EQ(gapSaysOverlap, c.overlaps);
        EXPECT_EQ(c.shape->Overlaps(c.pose, *c.obstacle, still), c.overlaps);
    }
}

}  // namespace
}  // namespace Engine
