/*
 * Projects the picture's corners and centre onto the ice and cuts the line from the skater to the
 * centre with the picture's edges; the first crossing is where the marker goes. The scale is
 * worked out separately from a distance that the caller supplies.
 */
#include "controls/human/offscreen_marker.h"

#include "engine/render/camera.h"
#include "match/rink/rink_math.h"
#include "match/rink/rink_space.h"

using namespace HockeyBase;

namespace WexmoorGameControls {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kLargestScale = 2.0f;
constexpr float kSmallestScale = 0.5f;
constexpr float kShrinksFrom = 3.0f;  // metres
constexpr float kShrinksOver = 20.13f;

Vector3 OnIce(const Engine::Camera& camera, Vector2 viewportPoint) {
    const Engine::Ray ray = camera.ViewportPointToRay(viewportPoint);
    // Goes along the ray until its height is zero: from 10 up with a y direction of -0.5 that is
    // 20. The ray has to point downwards.
    const Vector3 point = ray.PointAt(ray.origin.y / -ray.direction.y);
    return {point.x, 0.0f, point.z};
}

}  // namespace

Vector2 OffscreenMarker::PositionFor(const Engine::Camera& camera, Vector2 skater) {
    const Vector3 from = RinkToWorldVector(skater);
    const Vector3 toCenter = OnIce(camera, {0.5f, 0.5f}) - from;
    // The corners go round the picture, so each one and the next form an edge: top, right, bottom,
    // left. `kLeftEdge` below depends on this order.
    const Vector3 corners[] = {OnIce(camera, {0, 1}), OnIce(camera, {1, 1}), OnIce(camera, {1, 0}),
                               OnIce(camera, {0, 0})};

    const auto crossing = [&](std::size_t edge, bool infiniteLength) {
        return LineLineIntersection(from, toCenter, corners[edge],
                                    corners[(edge + 1) % 4] - corners[edge], infiniteLength);
    };
    for (std::size_t edge = 0; edge < 4; ++edge) {
        if (const auto point = crossing(edge, false)) return WorldToRinkVector(*point);
    }
    constexpr std::size_t kLeftEdge = 3;
    // If no edge is crossed, the left edge is extended without limit, and the zero vector is used
    // if that gives nothing either.
    return WorldToRinkVector(crossing(kLeftEdge, true).value_or(Vector3()));
}

// A distance of 3 gives 2.0, 13.065 gives 1.25 and 23.13 gives 0.5.
float OffscreenMarker::ScaleAt(float distance) {
    return Engine::Lerp(kLargestScale, kSmallestScale,
                        Engine::InverseLerp(0.0f, kShrinksOver, distance - kShrinksFrom));
}

}  // namespace WexmoorGameControls
