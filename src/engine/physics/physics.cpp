/*
 * Passes settings and queries on to the current PhysicsWorld, except for ignored collider pairs,
 * which are noted on the colliders themselves.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Engine::Physics {

Vector3 Gravity() {
    return PhysicsWorld::Current().gravity;
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    PhysicsWorld::Current().SetLayersMeet(layer, otherLayer, !ignore);
}

bool IsLayerCollisionIgnored(int layer, int otherLayer) {
    return !PhysicsWorld::Current().LayersMeet(layer, otherLayer);
}

// Each collider keeps its own list, so both directions are written and the pair is refused
// whichever side asks.
void IgnoreCollision(Collider& collider, Collider& other, bool ignore) {
    PlacedCollider::SetIgnored(collider, other, ignore);
    PlacedCollider::SetIgnored(other, collider, ignore);
}

void SetAutoSimulation(bool isOn) {
    PhysicsWorld::Current().autoSimulation = isOn;
}

bool AutoSimulation() {
    return PhysicsWorld::Current().autoSimulation;
}

// The direction is normalized first, so its length has no effect on the reach.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  std::uint32_t layerMask) {
    return PhysicsWorld::Current().Raycast(origin, Normalized(direction) * distance, layerMask);
}

}  // namespace Engine::Physics
