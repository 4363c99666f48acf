#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

class RigidBody;

struct PhysicsMaterial {
    float friction = 0.5f;
    float bounciness = 0;  ///< the share of the closing speed that comes back
};

/// A solid or a trigger volume; see collider_shapes.h for the kinds. Its layer and tag are its
/// object's. Sizes and scale are read when it first takes part in physics.
class Collider : public Component {
public:
    Vector3 center;  ///< in the object's space
    bool isTrigger = false;
    std::optional<PhysicsMaterial> material;

    /// Raised on a trigger with the collider that came or went: once for each body, however many
    /// solid colliders it has, and once for each other trigger.
    Event<Collider&> OnTriggerEnter, OnTriggerExit;

    /// The nearest body at or above this object; none for scenery.
    RigidBody* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The pieces, around `center`, for an object of this world scale.
    virtual std::vector<Shape> MakeShapes(Vector3 scale) const = 0;

private:
    friend class PlacedCollider;

    std::vector<Shape> _shapes;
    std::vector<Ref<Collider>> _ignored;
};

}  // namespace Engine
