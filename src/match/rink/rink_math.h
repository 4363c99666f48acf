#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace HockeyBase {

/// Into [-180, 180] degrees; both ends stay as they are.
float WrapAngle(float angle);

/// The mean of `steps` uniform draws: the more steps, the narrower the bell.
float RandomRangeNormalDistribution(float lower, float upper, int steps = 12);

/// Every member is NaN when the pursuer cannot catch the target.
struct MovingIntersection {
    Engine::Vector2 point;
    Engine::Vector2 velocity;  ///< the pursuer's
    float time = 0.0f;         ///< without the reaction time
};

/// Where a pursuer from `positionB` meets a target that keeps `velocityA`.
MovingIntersection GetMovingIntersectionPoint(Engine::Vector2 positionA, Engine::Vector2 velocityA,
                                              Engine::Vector2 positionB, float speedB,
                                              float reactionTime = 0.0f);

/// Segments are compared along x only, so one with no extent in x meets nothing.
std::optional<Engine::Vector3> LineLineIntersection(Engine::Vector3 linePoint1,
                                                    Engine::Vector3 lineVec1,
                                                    Engine::Vector3 linePoint2,
                                                    Engine::Vector3 lineVec2, bool infiniteLength);

/// The heading of `position`, in [0, 360).
float GetAngleFromOrigin(Engine::Vector2 position);

struct SegmentDistance {
    float distance = 0.0f;
    Engine::Vector2 closest;
};
SegmentDistance FindDistanceToSegment(Engine::Vector2 point, Engine::Vector2 start,
                                      Engine::Vector2 end);

struct RinkRay {
    Engine::Vector2 origin;
    Engine::Vector2 direction;
};

/// The point of ray `a` at which both rays, advancing together, have the same x.
std::optional<Engine::Vector2> RayIntersection(const RinkRay& a, const RinkRay& b);

}  // namespace HockeyBase
