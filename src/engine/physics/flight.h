#pragma once

#include <optional>
#include <span>

#include "engine/physics/placed_collider.h"

namespace Engine {

class ContactBook;

/// The travel of one free body among everything else, which stands still meanwhile.
class Flight {
public:
    Flight(ColliderGroup& flier, std::span<const ColliderGroup> world, ContactBook& contacts);

    /// One fixed step.
    void Run(Vector3 gravity);
    /// As much of a move as meets nothing.
    Vector3 ClearPartOf(Vector3 move) const;

private:
    struct Obstruction {
        const PlacedCollider* own;
        const PlacedCollider* other;
        SweepHit hit;
    };

    /// Calls `visit(own, other)` for each pair of solids, or solid and trigger, that may meet.
    template <class Visit>
    void ForPairsIn(const Extent& region, bool withTriggers, Visit visit) const;
    std::optional<Obstruction> FirstObstruction(Vector3 move, bool sceneryOnly) const;

    void LeaveOverlaps();
    void SlideOut(Vector3 move);
    void Travel();
    void Advance(Vector3 move);
    void Bounce(const PlacedCollider& own, const PlacedCollider& other, const Gap& gap);

    ColliderGroup& _flier;
    RigidBody& _body;
    std::span<const ColliderGroup> _world;
    ContactBook& _contacts;
    Vector3 _travelled;
};

}  // namespace Engine
