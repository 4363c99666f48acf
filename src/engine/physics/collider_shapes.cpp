/*
 * Turns the sizes set on each kind of collider into the shapes that physics works with. Each
 * `MakeShapes` applies the object's world scale to its own fields and leaves `center` and the
 * object's position out. Round shapes have to stay round, so an uneven scale is reduced to a
 * single factor for the radius. The result may be empty, when there are no points or no usable
 * faces.
 */
#include "engine/physics/collider_shapes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// The names follow the order of the enumerators, whose values also serve as component indices: X
// is 0, Z is 2.
ENGINE_ENUM(ColliderAxis).Values({"X", "Y", "Z"});
ENGINE_TYPE(BoxCollider, Collider).Field("size", &BoxCollider::size);
ENGINE_TYPE(SphereCollider, Collider).Field("radius", &SphereCollider::radius);
ENGINE_TYPE(CapsuleCollider, Collider)
    .Field("radius", &CapsuleCollider::radius)
    .Field("height", &CapsuleCollider::height)
    .Field("axis", &CapsuleCollider::axis);
ENGINE_TYPE(CylinderCollider, Collider)
    .Field("radius", &CylinderCollider::radius)
    .Field("height", &CylinderCollider::height)
    .Field("axis", &CylinderCollider::axis);
ENGINE_TYPE(ConvexCollider, Collider).Field("points", &ConvexCollider::points);
ENGINE_TYPE(MeshCollider, Collider)
    .Field("points", &MeshCollider::points)
    .Field("faces", &MeshCollider::faces);
ENGINE_TYPE(PlaneCollider, Collider);
ENGINE_TYPE(EnclosureCollider, Collider)
    .Field("size", &EnclosureCollider::size)
    .Field("cornerRadius", &EnclosureCollider::cornerRadius)
    .Field("bottom", &EnclosureCollider::bottom)
    .Field("top", &EnclosureCollider::top)
    .Field("thickness", &EnclosureCollider::thickness);

namespace {

// The larger scale of the two axes other than `axis`; the remainder wraps round, so 2 gives 0 and
// 1.
float ScaleAcross(Vector3 scale, int axis) {
    return std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
}

}  // namespace

std::vector<Shape> BoxCollider::MakeShapes(Vector3 scale) const {
    // The absolute value keeps a mirrored object's half size positive.
    return {Shape::Box(glm::abs(size * scale) * 0.5f)};
}

std::vector<Shape> SphereCollider::MakeShapes(Vector3 scale) const {
    // The largest of the three scales counts: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {Shape::Rounded({}, radius * std::max(std::abs(scale.x), ScaleAcross(scale, 0)))};
}

std::vector<Shape> CapsuleCollider::MakeShapes(Vector3 scale) const {
    const int along = static_cast<int>(axis);
    const float scaledRadius = radius * ScaleAcross(scale, along);
    Vector3 halfSegment;
    // The height includes the round ends: height 2 and radius 0.5 leave half a segment of 0.5. A
    // capsule shorter than its own width stops at 0 and becomes a sphere.
    halfSegment[along] = std::max(std::abs(height * scale[along]) * 0.5f - scaledRadius, 0.0f);
    return {Shape::Rounded(halfSegment, scaledRadius)};
}

std::vector<Shape> CylinderCollider::MakeShapes(Vector3 scale) const {
    const int along = static_cast<int>(axis);
    return {Shape::Cylinder(along, radius * ScaleAcross(scale, along),
                            std::abs(height * scale[along]) * 0.5f)};
}

std::vector<Shape> ConvexCollider::MakeShapes(Vector3 scale) const {
    if (points.empty()) return {};
    std::vector<Vector3> scaled = points;
    for (Vector3& point : scaled) point *= scale;
    return {Shape::Hull(scaled)};
}

std::vector<Shape> MeshCollider::MakeShapes(Vector3 scale) const {
    const auto isPoint = [this](int index) { return index >= 0 && index < std::ssize(points); };
    std::vector<Shape> shapes;
    for (const std::vector<int>& face : faces) {
        // The indices come from content, so they are checked before use. A bad face is reported
        // and left out, and the others still count.
        if (face.size() < 3 || !std::ranges::all_of(face, isPoint)) {
            Log::Error("{}: a face needs three or more of the mesh's points", Object().Path());
            continue;
        }
        std::vector<Vector3> corners;
        for (const int index : face) corners.push_back(points[index] * scale);
        // One hull for each face, so the mesh as a whole may be hollow or concave.
        shapes.push_back(Shape::Hull(corners));
    }
    return shapes;
}

std::vector<Shape> PlaneCollider::MakeShapes(Vector3) const {
    return {Shape::HalfSpace()};
}

std::vector<Shape> EnclosureCollider::MakeShapes(Vector3 scale) const {
    const Vector2 half = glm::abs(size * Vector2(scale.x, scale.z)) * 0.5f;
    // A corner cannot be rounder than half the shorter side: a 10 by 20 enclosure is held to a
    // radius of 5.
    const float radius = std::min({cornerRadius * ScaleAcross(scale, 1), half.x, half.y});
    // `thickness` is not scaled.
    return {Shape::Enclosure({half, radius, bottom * scale.y, top * scale.y, thickness})};
}

}  // namespace Engine
