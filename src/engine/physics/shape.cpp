/*
 * Measures the gap between two placed shapes, tells whether they overlap, and sweeps one along a
 * straight move until it meets the other. Gaps are signed: negative means overlap, and the normal
 * points from the obstacle towards the shape asked. GapFrom uses formulas for planes, enclosures
 * and pairs of rounded shapes, and Bullet for the other convex pairs. Sweep only asks for gaps, so
 * it works with every kind of obstacle. Half-spaces and enclosures have no Bullet solid and can
 * serve as obstacles only.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace Engine {
namespace {

static_assert(sizeof(btScalar) == sizeof(double),
              "millimetre gaps thirty metres from the origin need the double-precision build");

/// Bullet rounds every edge by this much; its default is larger than a puck.
constexpr float kMargin = 0.001f;
constexpr float kFar = 1e6f;
/// A move that closes a gap by less than this runs along the surface.
constexpr float kLeastClosing = 1e-4f;
// A sweep closes in by computed steps and may stop a little short of the skin, so a gap this much
// wider still counts as reached.
constexpr float kGapTolerance = 1e-4f;
/// A curved wall bends towards a shape that runs along it, so it is looked at again this often.
constexpr float kCurvedWallStride = 0.1f;
constexpr int kMaxSweepSteps = 1024;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

btTransform ToBullet(const ShapePose& pose) {
    const Quaternion& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

template <class Solid, class... Arguments>
std::shared_ptr<btConvexShape> MakeSolid(const Arguments&... arguments) {
    std::shared_ptr<Solid> solid(new Solid(arguments...));
    // Bullet's boxes and cylinders shrink their core when the margin is set, so their outer size
    // stays as given.
    solid->setMargin(kMargin);
    return solid;
}

/// A capsule along any direction, with its radius as Bullet's margin.
class RoundedSegment final : public btConvexInternalShape {
public:
    RoundedSegment(Vector3 halfSegment, float radius) : _end(ToBullet(halfSegment)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // With the radius as margin, the solvers work on the bare segment and add the rounding
        // themselves. The support point is then just one of the two ends.
        m_collisionMargin = radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return direction.dot(_end) < 0 ? -_end : _end;
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                           btVector3* out,
                                                           int count) const override {
        for (int i = 0; i < count; ++i)
            out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedSegment"; }

private:
    btVector3 _end;
};

float ClampUnit(float value) {
    return std::clamp(value, -1.0f, 1.0f);
}

// Tells where an offset from the middle of a segment projects onto it, from -1 at one end to 1 at
// the other. A segment without length gives 0, so spheres do not divide by zero.
float Along(Vector3 offset, Vector3 halfSegment) {
    const float lengthSquared = glm::dot(halfSegment, halfSegment);
    return lengthSquared > 0 ? ClampUnit(glm::dot(offset, halfSegment) / lengthSquared) : 0;
}

}  // namespace

Extent Extent::Placed(const ShapePose& pose) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vector3 half = (max - min) * 0.5f;
    const Vector3 centre = pose.position + axes * (min + half);
    // The absolute axes add up the farthest reach along each world axis. A box with half size (2,
    // 1, 1), turned a quarter about y, reaches (1, 1, 2).
    const Vector3 reach =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {centre - reach, centre + reach};
}

Shape::Shape(Kind kind, std::shared_ptr<btConvexShape> solid, Extent extent)
    : _kind(kind), _solid(std::move(solid)), _extent(extent) {}

// A zero `halfSegment` makes a sphere, and a zero radius as well makes the single point used for
// ray casts.
Shape Shape::Rounded(Vector3 halfSegment, float radius) {
    Shape shape(Kind::Rounded,
                std::shared_ptr<btConvexShape>(new RoundedSegment(halfSegment, radius)),
                Extent::Along(-halfSegment, halfSegment).Grown(radius));
    shape._halfSegment = halfSegment;
    shape._radius = radius;
    return shape;
}

Shape Shape::Box(Vector3 halfSize) {
    // Bullet takes the margin out of the half size, so a thinner box would be left with a core of
    // negative size.
    halfSize = glm::max(halfSize, kMargin);
    return {Kind::Solid, MakeSolid<btBoxShape>(ToBullet(halfSize)), {-halfSize, halfSize}};
}

Shape Shape::Cylinder(int axis, float radius, float halfHeight) {
    Vector3 half(std::max(radius, kMargin));
    // The entry along the axis is the half height and the other two are the radius. Axis 1, radius
    // 0.5 and half height 1 give (0.5, 1, 0.5).
    half[axis] = std::max(halfHeight, kMargin);
    auto solid = axis == 0   ? MakeSolid<btCylinderShapeX>(ToBullet(half))
                 : axis == 1 ? MakeSolid<btCylinderShape>(ToBullet(half))
                             : MakeSolid<btCylinderShapeZ>(ToBullet(half));
    return {Kind::Solid, std::move(solid), {-half, half}};
}

Shape Shape::Hull(std::span<const Vector3> points) {
    auto solid = MakeSolid<btConvexHullShape>();
    Extent extent;
    for (const Vector3& point : points) {
        static_cast<btConvexHullShape&>(*solid).addPoint(ToBullet(point));
        extent = extent.Joined({point, point});
    }
    // A hull's margin lies outside its points, unlike a box's, so the extent has to grow by it.
    return {Kind::Solid, std::move(solid), extent.Grown(kMargin)};
}

// The surface passes through the pose's position and faces its local y axis. The extent reaches
// far in all directions, so the plane is not ruled out by an extent test at ordinary distances.
Shape Shape::HalfSpace() {
    return {Kind::HalfSpace, nullptr, {Vector3(-kFar), Vector3(kFar)}};
}

Shape Shape::Enclosure(const EnclosureSize& size) {
    // The wall's thickness lies outside `halfSize`, which measures the inner face. The extent also
    // covers the hollow inside.
    const Vector2 outer = size.halfSize + size.thickness;
    Shape shape(Kind::Enclosure, nullptr,
                {{-outer.x, size.bottom, -outer.y}, {outer.x, size.top, outer.y}});
    shape._enclosure = size;
    return shape;
}

// `direction` must have unit length, since the radius or margin is added along it.
Vector3 Shape::FarthestPoint(const ShapePose& pose, Vector3 direction) const {
    if (_kind == Kind::Rounded) {
        const Vector3 end = pose.rotation * _halfSegment;
        return pose.position + (glm::dot(end, direction) < 0 ? -end : end) + direction * _radius;
    }
    const btVector3 local = ToBullet(glm::conjugate(pose.rotation) * direction);
    const Vector3 core = FromBullet(_solid->localGetSupportingVertexWithoutMargin(local));
    return pose.position + pose.rotation * core + direction * kMargin;
}

Gap Shape::GapFromPlane(const ShapePose& pose, Vector3 normal, Vector3 pointOnPlane) const {
    const Vector3 nearest = FarthestPoint(pose, -normal);
    const float distance = glm::dot(nearest - pointOnPlane, normal);
    // The reported point is the nearest point of the shape dropped onto the plane, so it lies on
    // the obstacle even when the two overlap.
    return {distance, normal, nearest - normal * distance};
}

Gap Shape::GapFromEnclosure(const ShapePose& pose, const EnclosureSize& wall,
                            const ShapePose& wallPose) const {
    const Vector3 local = glm::conjugate(wallPose.rotation) * (pose.position - wallPose.position);
    // The outline is symmetric, so the position is folded into one quarter and `side` restores the
    // signs afterwards.
    const Vector2 side(local.x < 0 ? -1 : 1, local.z < 0 ? -1 : 1);
    const Vector2 cornerCentre = wall.halfSize - wall.cornerRadius;
    const Vector2 beyond = glm::abs(Vector2(local.x, local.z)) - cornerCentre;
    // With half size (10, 5) and corner radius 2 the corner centre is (8, 3). A shape at x 9, z -1
    // is beyond it by (1, -2), so it faces the straight side at x 10. At x 9, z 4 both parts are
    // positive and the direction runs diagonally into the corner.
    const Vector2 out = beyond.x > 0 && beyond.y > 0 ? glm::normalize(beyond)
                        : beyond.x > beyond.y        ? Vector2(1, 0)
                                                     : Vector2(0, 1);
    const Vector2 face = (cornerCentre + out * wall.cornerRadius) * side;

    // Close to one place on its outline the wall is a slab with four faces.
    const Vector3 outwards = wallPose.rotation * Vector3(out.x * side.x, 0, out.y * side.y);
    const Vector3 up = wallPose.rotation * Vector3(0, 1, 0);
    const Vector3 foot = wallPose.position + wallPose.rotation * Vector3(face.x, 0, face.y);
    const Gap inner = GapFromPlane(pose, -outwards, foot);
    // The result below is never less than the inner gap, so returning early can understate the
    // distance but not overstate it.
    if (inner.distance > kCurvedWallStride) return inner;

    Gap widest = inner;
    // One face with a positive gap is enough to separate the shape from the slab, so the widest
    // gap counts. If all four are negative, the widest is the shallowest way out: of -0.3 and
    // -0.05 it is -0.05.
    for (const Gap& gap : {GapFromPlane(pose, outwards, foot + outwards * wall.thickness),
                           GapFromPlane(pose, up, foot + up * wall.top),
                           GapFromPlane(pose, -up, foot + up * wall.bottom)}) {
        if (gap.distance > widest.distance) widest = gap;
    }
    return widest;
}

Gap Shape::GapFromRounded(const ShapePose& pose, const Shape& other,
                          const ShapePose& otherPose) const {
    // Finds the closest points of the two segments as `a * s` and `b * t` from their middles, with
    // s and t from -1 to 1.
    const Vector3 a = pose.rotation * _halfSegment;
    const Vector3 b = otherPose.rotation * other._halfSegment;
    const Vector3 between = pose.position - otherPose.position;
    const float aa = glm::dot(a, a), ab = glm::dot(a, b), bb = glm::dot(b, b);
    // This is near zero for parallel segments and zero if one has no length. The division would
    // then be meaningless, so s starts from the middle.
    const float skew = aa * bb - ab * ab;
    float s = skew > 1e-6f * aa * bb
                  ? ClampUnit((ab * glm::dot(b, between) - bb * glm::dot(a, between)) / skew)
                  : 0;
    const float t = Along(between + a * s, b);
    // Clamping t to its segment can move the closest point on the other, so s is worked out again
    // from the final t.
    s = Along(b * t - between, a);

    const Vector3 offset = between + a * s - b * t;
    const float length = glm::length(offset);
    // Where the segments cross there is no direction between them, and a fixed one keeps the
    // normal at unit length.
    const Vector3 normal = length > 1e-6f ? offset / length : Vector3(1, 0, 0);
    // The radii come off the distance between the segments: 0.5 apart with radii 0.2 and 0.1
    // leaves a gap of 0.2.
    return {length - _radius - other._radius, normal,
            otherPose.position + b * t + normal * other._radius};
}

Gap Shape::GapFromSolid(const ShapePose& pose, const Shape& other,
                        const ShapePose& otherPose) const {
    btVoronoiSimplexSolver simplex;
    // Without a penetration solver the detector could not give a depth for cores that intersect.
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(_solid.get(), other._solid.get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(pose);
    input.m_transformB = ToBullet(otherPose);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (result.m_hasResult) {
        return {static_cast<float>(result.m_distance), FromBullet(result.m_normalOnBInWorld),
                FromBullet(result.m_pointInWorld)};
    }
    // Bullet has no answer for shapes that exactly touch.
    const Vector3 apart = Normalized(pose.position - otherPose.position);
    // The centres give a direction for the normal, and up stands in if they coincide, so the
    // normal is never zero.
    return {0, apart == Vector3(0) ? Vector3(0, 1, 0) : apart, pose.position};
}

Gap Shape::GapFrom(const ShapePose& pose, const Shape& obstacle,
                   const ShapePose& obstaclePose) const {
    // Both obstacles without a Bullet solid must be handled before the last call, which
    // dereferences the solid of each shape.
    if (obstacle._kind == Kind::HalfSpace) {
        return GapFromPlane(pose, obstaclePose.rotation * Vector3(0, 1, 0), obstaclePose.position);
    }
    if (obstacle._kind == Kind::Enclosure) {
        return GapFromEnclosure(pose, obstacle._enclosure, obstaclePose);
    }
    if (_kind == Kind::Rounded && obstacle._kind == Kind::Rounded) {
        return GapFromRounded(pose, obstacle, obstaclePose);
    }
    return GapFromSolid(pose, obstacle, obstaclePose);
}

bool Shape::Overlaps(const ShapePose& pose, const Shape& obstacle,
                     const ShapePose& obstaclePose) const {
    const bool bothSolid =
        obstacle.IsConvexSolid() && !(_kind == Kind::Rounded && obstacle._kind == Kind::Rounded);
    // The formulas give the distance cheaply, so these pairs need no separate test.
    if (!bothSolid) return GapFrom(pose, obstacle, obstaclePose).distance < 0;

    // Distance between the cores alone; the rounding of both is the margin. Only cores that
    // intersect would need the costly depth search, and they overlap whatever the depth.
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(
        _solid.get(), ToBullet(pose), obstacle._solid.get(), ToBullet(obstaclePose),
        ToBullet(pose.position - obstaclePose.position), result);
    // A rounded shape of radius 0.3 and a box with margin 0.001 overlap if their cores are less
    // than 0.301 apart.
    if (apart) return result.distance < _solid->getMargin() + obstacle._solid->getMargin();
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    // Reached when the solver found neither a distance nor an intersection, so the full gap search
    // decides.
    return GapFromSolid(pose, obstacle, obstaclePose).distance < 0;
}

std::optional<SweepHit> Shape::Sweep(const ShapePose& pose, Vector3 move, const Shape& obstacle,
                                     const ShapePose& obstaclePose, float skin) const {
    const float length = glm::length(move);
    // Written as a negated comparison so that a move with a NaN length is turned away too.
    if (!(length > kLeastClosing)) return std::nullopt;

    // The gap to a convex obstacle never shrinks faster than it does now, so no step overshoots.
    float fraction = 0;
    for (int i = 0; i < kMaxSweepSteps && fraction <= 1; ++i) {
        const Gap gap = GapFrom(pose.Moved(move * fraction), obstacle, obstaclePose);
        const float closing = -glm::dot(move, gap.normal);
        const bool approaches = closing > kLeastClosing;
        // A shape already within the skin may still move away or along the surface, because only
        // an approach counts as a hit.
        if (approaches && gap.distance <= skin + kGapTolerance) return SweepHit{fraction, gap};

        // `closing` is how much of the gap the whole move would close, so the quotient is a
        // fraction of the move. A gap of 0.5 with skin 0.1 and a straight move of 2 gives 0.2.
        // Without an approach the step is so large that it ends the loop.
        float step = approaches ? (gap.distance - skin) / closing : kFar;
        if (obstacle._kind == Kind::Enclosure) {
            // An enclosure is not convex, so a move along or away from its wall may still meet it
            // further on. The step is therefore capped at the free gap or the stride, whichever is
            // longer. With a gap of 0.04 beyond the skin and a move of 2, that is 0.1 / 2 = 0.05.
            step = std::min(step, std::max(gap.distance - skin, kCurvedWallStride) / length);
        }
        fraction += step;
    }
    return std::nullopt;
}

}  // namespace Engine
