#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace Engine {

/// A collider as one step sees it: its shapes, where they are, and whom they meet.
class PlacedCollider {
public:
    PlacedCollider(Collider& source, RigidBody* owner);

    static void SetIgnored(Collider& collider, Collider& other, bool ignore);

    /// Takes over the object's pose and layer; the table has a mask of layers for each layer.
    void Refresh(std::span<const std::uint32_t> layerTable);
    void Move(Vector3 offset);

    bool Meets(const PlacedCollider& other) const {
        return (layersMet & other.layerBit) && (collider->_ignored.empty() || !Ignores(other));
    }
    bool IsListenedTo() const {
        return collider->OnTriggerEnter.HasListeners() || collider->OnTriggerExit.HasListeners();
    }
    /// The narrowest gap from an obstacle, if it is less than `within`.
    std::optional<Gap> GapFrom(const PlacedCollider& obstacle, float within) const;
    /// Whether the gap from an obstacle is negative: what a trigger needs, and much cheaper.
    bool Overlaps(const PlacedCollider& obstacle) const;
    std::optional<SweepHit> Sweep(Vector3 move, const PlacedCollider& obstacle, float skin) const;
    /// A point's sweep against this collider; nothing if it starts inside.
    std::optional<SweepHit> CastRay(Vector3 origin, Vector3 move) const;

    Collider* collider;
    RigidBody* body;
    bool isTrigger;
    std::uint32_t layerBit = 0, layersMet = 0;
    Extent extent;

private:
    bool Ignores(const PlacedCollider& other) const;
    /// Calls `visit` with each of this collider's shapes that may reach into a region.
    template <class Visit>
    void ForShapesIn(const Extent& region, Visit visit) const;

    Extent _localExtent;
    Vector3 _scaledCenter;
    ShapePose _pose;
    std::optional<unsigned> _poseVersion;
};

/// The colliders of one body, or all the scenery.
struct ColliderGroup {
    RigidBody* body = nullptr;
    std::span<PlacedCollider> colliders;
    Extent extent;
    std::uint32_t solidLayers = 0, triggerLayers = 0;

    void Refresh(std::span<const std::uint32_t> layerTable);
    /// Moves the placed shapes, not the object.
    void Move(Vector3 offset);
};

}  // namespace Engine
