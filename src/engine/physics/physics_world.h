#pragma once

#include <array>
#include <vector>

#include "engine/physics/contact_book.h"
#include "engine/physics/physics.h"
#include "engine/physics/placed_collider.h"

namespace Engine {

/// All enabled colliders, and the step that moves their bodies. Game code uses physics.h.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    void SetUpOnFirstUse();

    Vector3 gravity{0, -9.81f, 0};
    bool autoSimulation = true;

    bool LayersMeet(int layer, int otherLayer) const;
    void SetLayersMeet(int layer, int otherLayer, bool meet);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Regroup() { _needsGrouping = true; }
    void MarkPosesStale() { _needsPoses = true; }

    void Step();
    /// Shows free bodies where they will be this far into the next step.
    void ShowBetweenSteps(float fraction);
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 move, std::uint32_t layerMask);

private:
    void Group();
    void Place();
    void PushOutDrivenBodies();
    void PushApart(ColliderGroup& first, ColliderGroup& second);
    void FindOverlaps(const PlacedCollider& trigger);

    std::array<std::uint32_t, Physics::kLayerCount> _layerTable{};
    std::vector<Collider*> _colliders;  ///< in the order they were enabled
    std::vector<PlacedCollider> _placed;
    std::vector<ColliderGroup> _groups;  ///< the scenery, then each body
    std::vector<RigidBody*> _owners;     ///< of `_colliders`, while grouping
    ContactBook _contacts;
    bool _needsGrouping = true, _needsPoses = true;
};

}  // namespace Engine
