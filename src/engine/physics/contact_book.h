#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/placed_collider.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

/// Remembers who touches whom from one step to the next, and turns the changes into events.
class ContactBook {
public:
    /// A touch lasts until the two are this far apart, so a jittering contact counts once.
    static constexpr float kPartingDistance = 0.02f;

    void NoteNear(RigidBody& body, const PlacedCollider& other);
    void NotePress(RigidBody& body, const PlacedCollider& other, const Gap& gap, Vector3 impulse);
    void NoteOverlap(const PlacedCollider& trigger, const PlacedCollider& other);
    /// Ends a collider's overlaps, so that it enters afresh when it comes back.
    void EndOverlapsOf(const Collider& collider);

    /// Raises the step's events and forgets the pairs that were not noted in it.
    void RaiseEvents();

private:
    struct Touch {
        Ref<RigidBody> body;
        Ref<Component> other;  ///< a body, or a piece of scenery
        Ref<Collider> otherCollider;
        Collision collision{};
        bool isNew = true, isNear = true, isPressed = false;
    };
    struct Overlap {
        Ref<Collider> trigger;
        Ref<Component> other;  ///< a body, or a trigger
        Ref<Collider> otherCollider;
        bool isNew = true, isNoted = true, isEnded = false;
    };

    Touch* FindTouch(const RigidBody& body, const PlacedCollider& other);
    void RaiseCollisions();
    void RaiseTriggers();

    std::vector<Touch> _touches;
    std::vector<Overlap> _overlaps;
};

}  // namespace Engine
