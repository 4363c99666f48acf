/*
 * Holds a collider's shapes at their place in the world and answers gap, overlap, sweep and ray
 * questions about them. Refresh copies layer and pose from the scene object, and the queries read
 * that copy, so it must run before the first query. A query narrows down the obstacle's shapes by
 * extent, then tries the convex shapes of its own collider against those left.
 */
#include "engine/physics/placed_collider.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Engine {

PlacedCollider::PlacedCollider(Collider& source, RigidBody* owner)
    : collider(&source), body(owner), isTrigger(source.isTrigger) {
    const Vector3 scale = source.Object().WorldScale();
    // The shapes are stored on the collider and made only if it has none, so a regrouping does not
    // build them again.
    if (source._shapes.empty()) source._shapes = source.MakeShapes(scale);
    for (const Shape& shape : source._shapes)
        _localExtent = _localExtent.Joined(shape.LocalExtent());
    _scaledCenter = source.center * scale;
}

void PlacedCollider::SetIgnored(Collider& collider, Collider& other, bool ignore) {
    // Removing the pair first keeps it from being listed twice, and entries that have become null
    // are dropped on the way.
    std::erase_if(collider._ignored, [&](Collider* known) { return !known || known == &other; });
    if (ignore) collider._ignored.emplace_back(&other);
}

bool PlacedCollider::Ignores(const PlacedCollider& other) const {
    return std::ranges::any_of(collider->_ignored,
                               [&](Collider* ignored) { return ignored == other.collider; });
}

void PlacedCollider::Refresh(std::span<const std::uint32_t> layerTable) {
    const SceneObject& object = collider->Object();
    const std::size_t layer = object.Layer() % layerTable.size();
    layerBit = 1u << layer;
    layersMet = layerTable[layer];

    // Layer and mask are taken above this return because the layer table can change while the pose
    // stays the same. An empty version equals no number, so a new or moved collider gets past it.
    if (std::exchange(_poseVersion, object.PoseVersion()) == object.PoseVersion()) return;
    _pose = {object.Position() + object.Rotation() * _scaledCenter, object.Rotation()};
    extent = _localExtent.Placed(_pose);
}

void PlacedCollider::Move(Vector3 offset) {
    // The shapes no longer stand where the recorded version says, so the next Refresh must read
    // the object's pose again.
    _poseVersion.reset();
    _pose.position += offset;
    extent = extent.Moved(offset);
}

template <class Visit>
void PlacedCollider::ForShapesIn(const Extent& region, Visit visit) const {
    if (!extent.Overlaps(region)) return;
    for (const Shape& shape : collider->_shapes) {
        // With a single shape the collider's extent has already answered the question.
        if (collider->_shapes.size() == 1 || shape.LocalExtent().Placed(_pose).Overlaps(region)) {
            visit(shape);
        }
    }
}

std::optional<Gap> PlacedCollider::GapFrom(const PlacedCollider& obstacle, float within) const {
    std::optional<Gap> narrowest;
    obstacle.ForShapesIn(extent.Grown(within), [&](const Shape& other) {
        for (const Shape& shape : collider->_shapes) {
            if (!shape.IsConvexSolid()) continue;
            const Gap gap = shape.GapFrom(_pose, other, obstacle._pose);
            // `within` is the first limit and each narrower gap becomes the next, so a gap of
            // exactly `within` is not reported.
            if (gap.distance < (narrowest ? narrowest->distance : within)) narrowest = gap;
        }
    });
    return narrowest;
}

bool PlacedCollider::Overlaps(const PlacedCollider& obstacle) const {
    bool overlaps = false;
    const bool isCompound = collider->_shapes.size() > 1;
    obstacle.ForShapesIn(extent, [&](const Shape& other) {
        // A body of many parts meets most obstacles with few of them.
        const Extent otherExtent =
            isCompound ? other.LocalExtent().Placed(obstacle._pose) : Extent();
        for (const Shape& shape : collider->_shapes) {
            // This leaves the visit of one shape only. The remaining shapes are still visited but
            // return here at once.
            if (overlaps) return;
            if (!shape.IsConvexSolid()) continue;
            if (isCompound && !shape.LocalExtent().Placed(_pose).Overlaps(otherExtent)) continue;
            overlaps = shape.Overlaps(_pose, other, obstacle._pose);
        }
    });
    return overlaps;
}

std::optional<SweepHit> PlacedCollider::Sweep(Vector3 move, const PlacedCollider& obstacle,
                                              float skin) const {
    std::optional<SweepHit> first;
    // The region covers the whole path and some room around it, since a sweep reports a hit at
    // skin distance, before the shapes touch.
    obstacle.ForShapesIn(extent.Swept(move).Grown(2 * skin), [&](const Shape& other) {
        for (const Shape& shape : collider->_shapes) {
            if (!shape.IsConvexSolid()) continue;
            const auto hit = shape.Sweep(_pose, move, other, obstacle._pose, skin);
            if (hit && (!first || hit->fraction < first->fraction)) first = hit;
        }
    });
    return first;
}

std::optional<SweepHit> PlacedCollider::CastRay(Vector3 origin, Vector3 move) const {
    static const Shape kPoint = Shape::Rounded({}, 0);
    const ShapePose start{origin, {}};
    std::optional<SweepHit> first;
    ForShapesIn(Extent::Along(origin, origin + move), [&](const Shape& shape) {
        const auto hit = kPoint.Sweep(start, move, shape, _pose, 0);
        if (!hit || (first && first->fraction <= hit->fraction)) return;
        // A point that starts inside a shape can report a hit at once, so the gap at the start
        // decides. It is measured last, for hits that would be the nearest.
        if (kPoint.GapFrom(start, shape, _pose).distance > 0) first = hit;
    });
    return first;
}

// The assignment resets extent and layer masks to their defaults, so nothing remains from
// colliders that have moved or changed layer.
void ColliderGroup::Refresh(std::span<const std::uint32_t> layerTable) {
    *this = {body, colliders};
    for (PlacedCollider& placed : colliders) {
        placed.Refresh(layerTable);
        extent = extent.Joined(placed.extent);
        (placed.isTrigger ? triggerLayers : solidLayers) |= placed.layerBit;
    }
}

void ColliderGroup::Move(Vector3 offset) {
    extent = extent.Moved(offset);
    for (PlacedCollider& placed : colliders) placed.Move(offset);
}

}  // namespace Engine
