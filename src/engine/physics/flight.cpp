/*
 * Moves one body through one fixed step. `Run` updates the velocity, pushes the body out of what
 * it overlaps, then sweeps it along its velocity from contact to contact, with `Bounce` changing
 * the velocity at each. `Advance` shifts the flier's colliders at once, so that later queries
 * start from the new place, and adds the move to `_travelled`; the body's own position is set
 * once, at the end. Touches and overlaps are only noted in the contact book here.
 */
#include "engine/physics/flight.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
namespace {

/// A body is kept this far from what it rests on, where distances are exact.
constexpr float kSkin = 0.0005f;
/// Slower contacts do not bounce, or a resting body would never lie still.
constexpr float kLeastBounceSpeed = 1.0f;
/// A body wedged so tightly that it meets more than this loses the rest of its step.
constexpr int kMaxContactsPerStep = 24;
constexpr int kMaxSlides = 3;
// Surfaces up to about 45 degrees from level count as ground.
constexpr float kLeastGroundNormalY = 0.7f;

PhysicsMaterial Combined(const Collider& a, const Collider& b) {
    // If only one has a material, it counts in full and is not averaged with the defaults.
    if (!a.material || !b.material)
        return a.material.value_or(b.material.value_or(PhysicsMaterial{}));
    return {(a.material->friction + b.material->friction) / 2,
            (a.material->bounciness + b.material->bounciness) / 2};
}

}  // namespace

Flight::Flight(ColliderGroup& flier, std::span<const ColliderGroup> world, ContactBook& contacts)
    : _flier(flier), _body(*flier.body), _world(world), _contacts(contacts) {}

void Flight::Run(Vector3 gravity) {
    if (_body.useGravity) _body._velocity += gravity * Time::FixedDelta();
    // The lower limit keeps strong damping from reversing the velocity; it can only stop the body.
    _body._velocity *= std::max(0.0f, 1 - _body.damping * Time::FixedDelta());
    // Ground has to be found again in each step, by `Bounce`.
    _body._groundNormal.reset();

    LeaveOverlaps();
    Travel();
    if (_travelled != Vector3(0)) _body.SetPosition(_body.Position() + _travelled);
}

// Only asks, and moves nothing: a move of 4 that is blocked at a fraction of 0.25 gives 1.
Vector3 Flight::ClearPartOf(Vector3 move) const {
    const auto obstruction = FirstObstruction(move, false);
    return obstruction ? move * obstruction->hit.fraction : move;
}

template <class Visit>
void Flight::ForPairsIn(const Extent& region, bool withTriggers, Visit visit) const {
    // Goes from cheap to costly: extents of whole groups, then of single colliders, then the pairs
    // themselves. The flier's own triggers take no part.
    for (const ColliderGroup& group : _world) {
        // The flier is known by its address, so `_flier` has to be the element of `_world` itself
        // and not a copy.
        if (&group == &_flier || !group.extent.Overlaps(region)) continue;
        for (const PlacedCollider& other : group.colliders) {
            if (other.isTrigger != withTriggers || !other.extent.Overlaps(region)) continue;
            for (const PlacedCollider& own : _flier.colliders) {
                if (!own.isTrigger && own.Meets(other)) visit(own, other);
            }
        }
    }
}

std::optional<Flight::Obstruction> Flight::FirstObstruction(Vector3 move, bool sceneryOnly) const {
    std::optional<Obstruction> first;
    // The region is grown because the sweep also keeps a distance of `kSkin`, and so can hit
    // things just outside the bare path.
    ForPairsIn(_flier.extent.Swept(move).Grown(2 * kSkin), false,
               [&](const PlacedCollider& own, const PlacedCollider& other) {
                   if (sceneryOnly && other.body) return;
                   const auto hit = own.Sweep(move, other, kSkin);
                   // The earliest hit wins; of equal ones, the first found. The result points into
                   // the collider groups.
                   if (hit && (!first || hit->fraction < first->hit.fraction)) {
                       first = Obstruction{&own, &other, *hit};
                   }
               });
    return first;
}

/// Overlaps come from the body's own turning, from teleports, and from bodies that code moves.
void Flight::LeaveOverlaps() {
    ForPairsIn(_flier.extent.Grown(ContactBook::kPartingDistance), false,
               [&](const PlacedCollider& own, const PlacedCollider& other) {
                   const auto gap = own.GapFrom(other, ContactBook::kPartingDistance);
                   if (!gap) return;
                   _contacts.NoteNear(_body, other);
                   // A gap of up to `kPartingDistance` keeps a touch alive but needs no push.
                   if (gap->distance >= 0) return;
                   // A depth of 0.01 gives a move of 0.0105, which leaves the skin between them.
                   SlideOut(gap->normal * (kSkin - gap->distance));
                   Bounce(own, other, *gap);
               });
}

/// Swept like any other move, so that a skater cannot squeeze the puck through the boards.
void Flight::SlideOut(Vector3 move) {
    for (int i = 0; i < kMaxSlides; ++i) {
        // Only scenery blocks the way out; other bodies do not.
        const auto obstruction = FirstObstruction(move, true);
        const float fraction = obstruction ? obstruction->hit.fraction : 1;
        Advance(move * fraction);
        if (!obstruction) return;
        const Vector3 normal = obstruction->hit.gap.normal;
        // What is left of the move loses its part along the normal: (1, -1) stopped halfway by a
        // floor goes on as (0.5, 0).
        move = (move - normal * glm::dot(move, normal)) * (1 - fraction);
    }
}

void Flight::Travel() {
    float seconds = Time::FixedDelta();
    Vector3 lastNormal;
    for (int i = 0; i < kMaxContactsPerStep; ++i) {
        const Vector3 move = _body._velocity * seconds;
        const auto obstruction = FirstObstruction(move, false);
        const float fraction = obstruction ? obstruction->hit.fraction : 1;
        Advance(move * fraction);
        if (!obstruction) return;

        // The rest of the step goes on with the new velocity: a hit at 0.25 of 0.02 seconds leaves
        // 0.015.
        seconds *= 1 - fraction;
        const Gap& gap = obstruction->hit.gap;
        Bounce(*obstruction->own, *obstruction->other, gap);
        // Thrown straight back at the surface before: it is in a crease, and can only follow it.
        const bool isInCrease = fraction == 0 && glm::dot(gap.normal, lastNormal) < 0 &&
                                glm::dot(_body._velocity, lastNormal) < 0;
        // A body that leaves the new surface at a real speed keeps its bounce.
        if (isInCrease && glm::dot(_body._velocity, gap.normal) < 1e-3f) {
            // The crease runs square to both normals. Directly opposed surfaces have none, so the
            // zero from `Normalized` stops the body.
            const Vector3 crease = Normalized(glm::cross(gap.normal, lastNormal));
            _body._velocity = crease * glm::dot(_body._velocity, crease);
        }
        lastNormal = gap.normal;
    }
}

void Flight::Advance(Vector3 move) {
    if (move == Vector3(0)) return;
    // Triggers are swept along each part of the path, so a fast body cannot jump over one. This
    // has to come before the colliders move, as the sweep starts from where they are.
    ForPairsIn(_flier.extent.Swept(move), true,
               [&](const PlacedCollider& own, const PlacedCollider& trigger) {
                   if (trigger.IsListenedTo() && own.Sweep(move, trigger, 0)) {
                       _contacts.NoteOverlap(trigger, own);
                   }
               });
    _flier.Move(move);
    _travelled += move;
}

void Flight::Bounce(const PlacedCollider& own, const PlacedCollider& other, const Gap& gap) {
    const Vector3 before = _body._velocity;
    const float advancing =
        other.body ? std::max(glm::dot(other.body->Velocity(), gap.normal), 0.0f) : 0;
    const float closing = advancing - glm::dot(before, gap.normal);
    // Already parting, so there is neither a push nor a press to note.
    if (closing <= 0) return;

    const PhysicsMaterial material = Combined(*own.collider, *other.collider);
    // Moving in at 3 against a body advancing at 1 closes at 4. With a bounciness of 0.5 the push
    // is 6, and the flier leaves at 3, which is 2 faster than the other. At low speed the push
    // only cancels the closing.
    const float push = closing * (closing > kLeastBounceSpeed ? 1 + material.bounciness : 1);
    const Vector3 slide = before - gap.normal * glm::dot(before, gap.normal);
    // Friction grows with the push but is held to the sliding speed, so it can stop the slide and
    // not reverse it.
    const float braking = std::min(material.friction * push, glm::length(slide));
    _body._velocity += gap.normal * push - Normalized(slide) * braking;

    // Standing on another body does not count as ground.
    if (gap.normal.y > kLeastGroundNormalY && !other.body) _body._groundNormal = gap.normal;
    // The impulse is the whole change of velocity, friction included, times the mass.
    _contacts.NotePress(_body, other, gap, (_body._velocity - before) * _body.mass);
}

}  // namespace Engine
