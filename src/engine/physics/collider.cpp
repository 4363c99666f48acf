/*
 * Registers the fields of colliders and their materials with the type table, and keeps a collider
 * in the current physics world while it is enabled: `OnEnable` adds it and `OnDisable` takes it
 * out.
 */
#include "engine/physics/collider.h"

#include "engine/core/type_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(PhysicsMaterial)
    .Field("friction", &PhysicsMaterial::friction)
    .Field("bounciness", &PhysicsMaterial::bounciness);

ENGINE_TYPE(Collider, Component)
    .Field("center", &Collider::center)
    .Field("isTrigger", &Collider::isTrigger)
    .Field("material", &Collider::material);

RigidBody* Collider::AttachedBody() const {
    // Looked up on each call; the collider stores no body.
    return Object().GetComponentInParent<RigidBody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace Engine
