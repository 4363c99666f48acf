/*
 * Keeps a list of touches and a list of overlaps that live from step to step. During a step the
 * `Note` methods mark the pairs that were found, and `RaiseEvents` then compares these marks with
 * the older state, raises the events and clears the marks for the next step. A pair that is not
 * marked again is dropped.
 */
#include "engine/physics/contact_book.h"

#include "engine/scene/frame.h"

namespace Engine {
namespace {

// Solid colliders of one body share its identity, so they make one pair together; triggers and
// scenery stand for themselves.
Component* Identity(const PlacedCollider& placed) {
    if (placed.body && !placed.isTrigger) return placed.body;
    return placed.collider;
}

}  // namespace

ContactBook::Touch* ContactBook::FindTouch(const RigidBody& body, const PlacedCollider& other) {
    for (Touch& touch : _touches) {
        if (touch.body.Get() == &body && touch.other.Get() == Identity(other)) return &touch;
    }
    return nullptr;
}

void ContactBook::NoteNear(RigidBody& body, const PlacedCollider& other) {
    // Being near only prolongs a touch; it takes a press to start one.
    if (Touch* touch = FindTouch(body, other)) touch->isNear = true;
}

void ContactBook::NotePress(RigidBody& body, const PlacedCollider& other, const Gap& gap,
                            Vector3 impulse) {
    Touch* touch = FindTouch(body, other);
    if (!touch) touch = &_touches.emplace_back(Touch{&body, Identity(other)});
    // The first press of a step sets the collider, point and normal and restarts the impulse.
    // Later ones only add to it, so presses of 2 and 3 are reported as a single 5.
    if (!touch->isPressed) {
        touch->otherCollider = other.collider;
        touch->collision = {other.collider, gap.point, gap.normal, {}};
    }
    touch->collision.impulse += impulse;
    touch->isNear = touch->isPressed = true;
}

void ContactBook::NoteOverlap(const PlacedCollider& trigger, const PlacedCollider& other) {
    for (Overlap& overlap : _overlaps) {
        // An ended overlap is passed over, so a collider that returns gets a new entry and enters
        // again.
        if (overlap.isEnded || overlap.trigger.Get() != trigger.collider) continue;
        if (overlap.other.Get() != Identity(other)) continue;
        overlap.isNoted = true;
        return;
    }
    _overlaps.push_back({trigger.collider, Identity(other), other.collider});
}

void ContactBook::EndOverlapsOf(const Collider& collider) {
    for (Overlap& overlap : _overlaps) {
        // Either side can end it. `NoteOverlap` no longer renews the entry, so `RaiseTriggers`
        // lets it go.
        overlap.isEnded |=
            overlap.trigger.Get() == &collider || overlap.otherCollider.Get() == &collider;
    }
}

void ContactBook::RaiseEvents() {
    RaiseTriggers();
    RaiseCollisions();
}

void ContactBook::RaiseCollisions() {
    std::erase_if(_touches, [](const Touch& touch) { return !touch.isNear; });
    for (Touch& touch : _touches) {
        touch.isNear = false;
        // The press is used up even if no event follows. A touch that is near but not pressed
        // stays silent and keeps its place, so its next press is a stay.
        if (!std::exchange(touch.isPressed, false) || !touch.body || !touch.otherCollider) continue;
        const bool isNew = std::exchange(touch.isNew, false);
        const auto& event = isNew ? touch.body->OnCollisionEnter : touch.body->OnCollisionStay;
        Guarded(*touch.body, [&] { event(touch.collision); });
    }
}

void ContactBook::RaiseTriggers() {
    // Leaving comes first, so that what left and came back within a step ends up inside.
    for (Overlap& overlap : _overlaps) {
        // Noted in this step, so still inside; the mark must be earned again in the next.
        if (std::exchange(overlap.isNoted, false)) continue;
        // Emptying `trigger` marks the entry for removal below, while the local copy still serves
        // the call.
        const Ref<Collider> trigger = std::exchange(overlap.trigger, nullptr);
        // No exit is raised for an overlap whose entry was never announced.
        if (trigger && overlap.otherCollider && !overlap.isNew) {
            Guarded(*trigger, [&] { trigger->OnTriggerExit(*overlap.otherCollider); });
        }
    }
    std::erase_if(_overlaps, [](const Overlap& overlap) { return !overlap.trigger; });
    for (Overlap& overlap : _overlaps) {
        if (!overlap.isNew || overlap.isEnded || !overlap.trigger || !overlap.otherCollider)
            continue;
        overlap.isNew = false;
        Guarded(*overlap.trigger, [&] { overlap.trigger->OnTriggerEnter(*overlap.otherCollider); });
    }
}

}  // namespace Engine
