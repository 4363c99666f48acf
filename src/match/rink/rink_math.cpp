/*
 * Geometry helpers for angles, meeting points, intersections and distances, which keep no state
 * between calls. A missing result is a normal outcome that callers must check for: the meeting
 * point search reports it as NaN, the intersection functions as an empty optional.
 */
#include "match/rink/rink_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/rink/rink_space.h"

using Engine::kNaN;
using Engine::Vector2;
using Engine::Vector3;

namespace HockeyBase {
namespace {

bool IsStrictlyBetween(float value, float a, float b) {
    return value > std::min(a, b) && value < std::max(a, b);
}

}  // namespace

float WrapAngle(float angle) {
    if (!std::isfinite(angle)) {
        Engine::Log::Warning("Cannot wrap an angle that is NaN or infinity!");
        return angle;
    }
    // Both -180 and 180 are returned unchanged, so the same direction can have two values.
    if (std::abs(angle) <= 180.0f) return angle;
    // The remainder keeps the sign of the angle and is less than a full turn, so one correction is
    // enough: 270 becomes -90, and 630 leaves 270 and ends the same.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f) return angle - 360.0f;
    return angle < -180.0f ? angle + 360.0f : angle;
}

float RandomRangeNormalDistribution(float lower, float upper, int steps) {
    float sum = 0.0f;
    for (int step = 0; step < steps; ++step) sum += Engine::Random::Range(0.0f, 1.0f);
    // The mean of several even draws gathers round the middle of the range, more tightly with more
    // steps; one step is an even spread. Steps must be at least 1, as 0 would divide zero by zero.
    return Engine::Lerp(lower, upper, sum / static_cast<float>(steps));
}

MovingIntersection GetMovingIntersectionPoint(Vector2 positionA, Vector2 velocityA,
                                              Vector2 positionB, float speedB, float reactionTime) {
    const Vector2 offset = positionB - positionA;
    // B reaches A when the distance to A's moving position equals speedB * t, which gives a*t^2 +
    // b*t - |offset|^2 = 0. With A at rest 10 m away and a speed of 5, a is 25, b is 0 and root is
    // 100, so the times are 2 and -2.
    const float a = speedB * speedB - glm::dot(velocityA, velocityA);
    const float b = 2 * glm::dot(offset, velocityA);
    const float root = std::sqrt(b * b + 4 * a * glm::dot(offset, offset));

    float time = kNaN;
    for (const float candidate : {(root - b) / (2 * a), (-b - root) / (2 * a)}) {
        // Keeps the earliest time that is not in the past. A negative value under the root makes
        // both candidates NaN, which fail this test, while fmin ignores the NaN that time starts
        // with.
        if (candidate >= 0) time = std::fmin(time, candidate);
    }
    if (std::isnan(time)) return {Vector2(kNaN), Vector2(kNaN), kNaN};

    // The reaction time moves the meeting point further along A's path but is not included in the
    // returned time.
    const Vector2 point = positionA + velocityA * (time + reactionTime);
    return {point, Engine::Normalized(point - positionB) * speedB, time};
}

std::optional<Vector3> LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1,
                                            Vector3 linePoint2, Vector3 lineVec2,
                                            bool infiniteLength) {
    constexpr float kTolerance = 0.0001f;
    const Vector3 between = linePoint2 - linePoint1;
    const Vector3 normal = glm::cross(lineVec1, lineVec2);
    const float normalSquared = glm::dot(normal, normal);
    // Two lines in space meet only if they share a plane, and parallel ones are refused because
    // their cross product, the divisor below, is close to zero.
    const bool coplanar = std::abs(glm::dot(between, normal)) < kTolerance;
    if (!coplanar || normalSquared <= kTolerance) return std::nullopt;

    // Measured in lengths of lineVec1: 0 is its start and 1 its end.
    const float along = glm::dot(glm::cross(between, lineVec2), normal) / normalSquared;
    const Vector3 point = linePoint1 + lineVec1 * along;
    const bool onBothSegments =
        IsStrictlyBetween(point.x, linePoint1.x, linePoint1.x + lineVec1.x) &&
        IsStrictlyBetween(point.x, linePoint2.x, linePoint2.x + lineVec2.x);
    if (infiniteLength || onBothSegments) return point;
    return std::nullopt;
}

float GetAngleFromOrigin(Vector2 position) {
    // Left of the centre a full turn is added, so a heading of -90 becomes 270.
    return RinkHeadingAngle(position) + (position.x < 0 ? 360.0f : 0.0f);
}

SegmentDistance FindDistanceToSegment(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 segment = end - start;
    const float lengthSquared = glm::dot(segment, segment);
    // A segment of no length would divide by zero, so its start is taken as the closest point.
    const float along = lengthSquared > 0 ? glm::dot(point - start, segment) / lengthSquared : 0.0f;
    // Clamping keeps the point on the segment: from (7, 4) to the segment (0, 0)-(4, 0), along is
    // 1.75, the closest point is (4, 0) and the distance is 5.
    const Vector2 closest = start + segment * Engine::Clamp01(along);
    return {glm::distance(point, closest), closest};
}

std::optional<Vector2> RayIntersection(const RinkRay& a, const RinkRay& b) {
    constexpr float kParallelDegrees = 0.001f;
    // Wrapped so that headings either side of the half turn compare as close: 179 and -179 differ
    // by 2 degrees, not 358.
    const float turn = WrapAngle(RinkHeadingAngle(a.direction) - RinkHeadingAngle(b.direction));
    if (std::abs(turn) <= kParallelDegrees) return std::nullopt;
    const float along = (b.origin.x - a.origin.x) / (a.direction.x - b.direction.x);
    if (along > 0) return a.origin + a.direction * along;
    return std::nullopt;
}

}  // namespace HockeyBase
