#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/rotation.h"

class btConvexShape;

namespace Engine {

/// Where a shape is in the world.
struct ShapePose {
    Vector3 position;
    Quaternion rotation;

    ShapePose Moved(Vector3 offset) const { return {position + offset, rotation}; }
};

/// A box along the axes, to rule pairs out cheaply.
struct Extent {
    Vector3 min{1e30f};
    Vector3 max{-1e30f};

    static Extent Along(Vector3 from, Vector3 to) {
        return {glm::min(from, to), glm::max(from, to)};
    }

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
               max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
    }
    Extent Joined(const Extent& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Moved(Vector3 offset) const { return {min + offset, max + offset}; }
    Extent Swept(Vector3 move) const { return Joined(Moved(move)); }
    Extent Placed(const ShapePose& pose) const;
};

/// The shortest way from an obstacle to a shape.
struct Gap {
    float distance;  ///< negative when they overlap
    Vector3 normal;  ///< out of the obstacle
    Vector3 point;   ///< on the obstacle
};

struct SweepHit {
    float fraction;  ///< of the move
    Gap gap;
};

/// A wall that stands on the outline of a rounded rectangle and reaches outwards from it.
struct EnclosureSize {
    Vector2 halfSize;
    float cornerRadius;
    float bottom, top, thickness;
};

/// One convex solid, a half-space or an enclosure. Only convex solids can be moved against others.
class Shape {
public:
    /// Everything within `radius` of the segment between two opposite points: a capsule or a ball.
    static Shape Rounded(Vector3 halfSegment, float radius);
    static Shape Box(Vector3 halfSize);
    static Shape Cylinder(int axis, float radius, float halfHeight);
    static Shape Hull(std::span<const Vector3> points);
    /// Everything below the x-z plane.
    static Shape HalfSpace();
    static Shape Enclosure(const EnclosureSize& size);

    bool IsConvexSolid() const { return _kind == Kind::Rounded || _kind == Kind::Solid; }
    const Extent& LocalExtent() const { return _extent; }

    Gap GapFrom(const ShapePose& pose, const Shape& obstacle, const ShapePose& obstaclePose) const;
    /// Whether the gap from the obstacle is negative, without working out how deep they overlap.
    bool Overlaps(const ShapePose& pose, const Shape& obstacle,
                  const ShapePose& obstaclePose) const;
    /// Where this shape, moved in a straight line, first closes to within `skin` of the obstacle.
    std::optional<SweepHit> Sweep(const ShapePose& pose, Vector3 move, const Shape& obstacle,
                                  const ShapePose& obstaclePose, float skin) const;

private:
    enum class Kind { Rounded, Solid, HalfSpace, Enclosure };

    Shape(Kind kind, std::shared_ptr<btConvexShape> solid, Extent extent);

    Vector3 FarthestPoint(const ShapePose& pose, Vector3 direction) const;
    Gap GapFromPlane(const ShapePose& pose, Vector3 normal, Vector3 pointOnPlane) const;
    Gap GapFromEnclosure(const ShapePose& pose, const EnclosureSize& wall,
                         const ShapePose& wallPose) const;
    Gap GapFromRounded(const ShapePose& pose, const Shape& other, const ShapePose& otherPose) const;
    Gap GapFromSolid(const ShapePose& pose, const Shape& other, const ShapePose& otherPose) const;

    Kind _kind;
    std::shared_ptr<btConvexShape> _solid;
    Extent _extent;
    Vector3 _halfSegment;
    float _radius = 0;
    EnclosureSize _enclosure{};
};

}  // namespace Engine
