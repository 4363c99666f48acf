/*
 * Runs the fixed physics step, shows free bodies between steps and answers ray queries. Colliders
 * are sorted into groups, the scenery first and then one for each enabled body. Two flags put that
 * work off until it is needed: Group rebuilds the lists, and Place calls it before refreshing
 * poses and layer masks. A step pushes bodies that code moves out of things, flies the free ones,
 * looks for trigger overlaps and raises the contact events last.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/flight.h"
#include "engine/scene/frame.h"

namespace Engine {

// A pair needs to be listed under one of its two layers only, because SetLayersMeet writes both
// directions.
struct LayerPairs {
    int layer = 0;
    std::vector<int> with;
};

struct PhysicsSettings : Asset {
    Vector3 gravity{0, -9.81f, 0};
    std::vector<LayerPairs> collisions;
};

ENGINE_TYPE(LayerPairs).Field("layer", &LayerPairs::layer).Field("with", &LayerPairs::with);
ENGINE_TYPE(PhysicsSettings, Asset)
    .Field("gravity", &PhysicsSettings::gravity)
    .Field("collisions", &PhysicsSettings::collisions);

namespace {

/// An overlap shallower than this is rounding left over from the last push.
constexpr float kLeastOverlap = 1e-4f;
/// A surface that faces up or down more than this does not push a driven body sideways.
constexpr float kLeastLevelNormal = 0.3f;

// A body that is both kinematic and moved by its transform fails this test: it pushes others but
// is not pushed itself.
bool IsPushed(const ColliderGroup& group) {
    return group.body && group.body->movedByTransform && !group.body->IsKinematic();
}

// The placed shapes and the object move together, so later pairs in the same step meet the group
// at its new place without a refresh.
void Push(ColliderGroup& group, Vector3 offset) {
    group.Move(offset);
    group.body->SetPosition(group.body->Position() + offset);
}

const FrameSystem kStep(FramePhase::Physics, [] { PhysicsWorld::Current().Step(); });
const FrameSystem kShow(
    FramePhase::EarlyAnimation,
    [] { PhysicsWorld::Current().ShowBetweenSteps(Time::FixedStepFraction()); }, -1);

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return PerApplication<PhysicsWorld>();
}

void PhysicsWorld::SetUpOnFirstUse() {
    const auto settings = Resources::Load<PhysicsSettings>("physics_settings");
    // Without settings every layer meets every other. With them no layers meet until a pair is
    // listed: layer 2 with 5 sets bit 5 in row 2 and bit 2 in row 5.
    _layerTable.fill(settings ? 0 : ~0u);
    if (settings) {
        gravity = settings->gravity;
        for (const LayerPairs& pairs : settings->collisions) {
            for (const int other : pairs.with) SetLayersMeet(pairs.layer, other, true);
        }
    }
}

bool PhysicsWorld::LayersMeet(int layer, int otherLayer) const {
    return _layerTable.at(layer) >> (otherLayer % Physics::kLayerCount) & 1;
}

// Keeps the table symmetric. Both rows are fetched before either is written, so a layer outside
// the table throws and leaves it unchanged. Placed colliders hold a copy of their row, which
// changes at their next refresh.
void PhysicsWorld::SetLayersMeet(int layer, int otherLayer, bool meet) {
    std::uint32_t& first = _layerTable.at(layer);
    std::uint32_t& second = _layerTable.at(otherLayer);
    first = meet ? first | 1u << otherLayer : first & ~(1u << otherLayer);
    second = meet ? second | 1u << layer : second & ~(1u << layer);
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    Regroup();
}

// Regrouping is only flagged here, so `_placed` still points at this collider until Group runs.
// Whatever reads the groups must call Group or Place first.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    _contacts.EndOverlapsOf(collider);
    Regroup();
}

void PhysicsWorld::Group() {
    if (!std::exchange(_needsGrouping, false)) return;
    _owners.clear();
    // The first group exists even without scenery, and its body is null. It also takes the
    // colliders of disabled bodies. Code that skips one group or asks for the front one relies on
    // this.
    _groups.assign(1, {});
    for (const Collider* collider : _colliders) {
        RigidBody* body = collider->AttachedBody();
        if (body && !body->IsEnabled()) body = nullptr;
        _owners.push_back(body);
        if (std::ranges::find(_groups, body, &ColliderGroup::body) == _groups.end()) {
            _groups.push_back({body});
        }
    }
    _placed.clear();
    // The groups keep spans into `_placed` while it is still being filled. Without the reserve,
    // growth would move the elements and leave the earlier spans dangling.
    _placed.reserve(_colliders.size());
    for (ColliderGroup& group : _groups) {
        const std::size_t first = _placed.size();
        for (std::size_t i = 0; i < _colliders.size(); ++i) {
            if (_owners[i] == group.body) _placed.emplace_back(*_colliders[i], group.body);
        }
        group.colliders = std::span(_placed).subspan(first);
    }
    _needsPoses = true;
}

void PhysicsWorld::Place() {
    Group();
    if (!std::exchange(_needsPoses, false)) return;
    for (ColliderGroup& group : _groups) group.Refresh(_layerTable);
}

void PhysicsWorld::Step() {
    // This comes before the early return, so a ray cast finds objects where they were moved to
    // even while simulation is off.
    MarkPosesStale();
    if (!autoSimulation) return;
    Group();
    // Beginning a step can move and turn the objects, so it must come before Place reads their
    // poses.
    for (const ColliderGroup& group : _groups) {
        if (group.body) group.body->BeginStep();
    }
    Place();

    PushOutDrivenBodies();
    for (ColliderGroup& group : _groups) {
        if (group.body && group.body->IsFree()) Flight(group, _groups, _contacts).Run(gravity);
    }
    for (const PlacedCollider& placed : _placed) {
        if (placed.isTrigger && placed.IsListenedTo()) FindOverlaps(placed);
    }
    // Raised after the loops over the groups and placed colliders are done, so a listener that
    // enables or disables a collider does not disturb them.
    _contacts.RaiseEvents();
}

void PhysicsWorld::PushOutDrivenBodies() {
    const auto bodies = std::span(_groups).subspan(1);
    for (auto first = bodies.begin(); first != bodies.end(); ++first) {
        if (!first->body->movedByTransform) continue;
        for (auto second = first + 1; second != bodies.end(); ++second) {
            if (!second->body->movedByTransform) continue;
            // PushApart moves its first argument, so the pushed body goes there. If both can be
            // pushed, one call moves both.
            if (IsPushed(*first)) {
                PushApart(*first, *second);
            } else if (IsPushed(*second)) {
                PushApart(*second, *first);
            }
        }
    }
    // The scenery has the last word, so a crowd cannot press anyone into a wall.
    for (ColliderGroup& group : bodies) {
        if (IsPushed(group)) PushApart(group, _groups.front());
    }
}

// `first` must be a body that can be pushed. `second` may be the scenery, whose body is null.
void PhysicsWorld::PushApart(ColliderGroup& first, ColliderGroup& second) {
    if (!first.extent.Overlaps(second.extent)) return;
    RigidBody& body = *first.body;
    for (const PlacedCollider& own : first.colliders) {
        if (own.isTrigger || !(own.layersMet & second.solidLayers)) continue;
        const Extent near = own.extent.Grown(ContactBook::kPartingDistance);
        for (const PlacedCollider& other : second.colliders) {
            if (other.isTrigger || !own.Meets(other) || !near.Overlaps(other.extent)) continue;
            const auto gap = own.GapFrom(other, ContactBook::kPartingDistance);
            if (!gap) continue;
            _contacts.NoteNear(body, other);
            if (second.body) _contacts.NoteNear(*second.body, own);

            const Vector3 level(gap->normal.x, 0, gap->normal.z);
            const float levelness = glm::length(level);
            if (gap->distance > -kLeastOverlap || levelness < kLeastLevelNormal) continue;
            // The push is level but must open the gap along a slanted normal. With normal (0.8,
            // 0.6, 0) and an overlap of 0.1 it is 0.125 along x, and 0.125 * 0.8 gives back 0.1.
            const Vector3 way = level * (-gap->distance / (levelness * levelness));
            // The lighter body gives way further. With masses 60 and 90 the first takes 0.6 of the
            // way and the second 0.4 in the opposite direction. Against something that is not
            // pushed, the first takes it all.
            const float share =
                IsPushed(second) ? second.body->mass / (body.mass + second.body->mass) : 1;
            Push(first, way * share);
            if (share < 1) Push(second, way * (share - 1));

            // One who is already on his way out is not told, or he would be held to the wall.
            const Vector3 velocity =
                body.Velocity() - (second.body ? second.body->Velocity() : Vector3());
            const float closing = -glm::dot(velocity, gap->normal);
            if (closing < 0) continue;
            // This is the impulse that would stop the approach. It is reported to the contacts,
            // while the velocities stay as they are.
            const Vector3 impulse = gap->normal * (closing * body.mass * share);
            _contacts.NotePress(body, other, *gap, impulse);
            if (second.body)
                _contacts.NotePress(*second.body, own, {0, -gap->normal, gap->point}, -impulse);
        }
    }
}

// The scenery group is skipped, so a trigger notices bodies only, though it may itself be scenery.
// Trigger layers count too, so two triggers can overlap.
void PhysicsWorld::FindOverlaps(const PlacedCollider& trigger) {
    for (const ColliderGroup& group : std::span(_groups).subspan(1)) {
        if (!(trigger.layersMet & (group.solidLayers | group.triggerLayers))) continue;
        if (group.body == trigger.body || !group.extent.Overlaps(trigger.extent)) continue;
        for (const PlacedCollider& other : group.colliders) {
            if (other.Meets(trigger) && other.Overlaps(trigger))
                _contacts.NoteOverlap(trigger, other);
        }
    }
}

void PhysicsWorld::ShowBetweenSteps(float fraction) {
    constexpr float kLeastFraction = 0.01f;
    if (!autoSimulation) return;
    Group();
    for (ColliderGroup& group : _groups) {
        if (!group.body || !group.body->IsFree()) continue;
        // Taken back first, so the new offset starts from the simulated position and not from the
        // one shown last.
        group.body->ReturnToSimulatedPosition();
        if (fraction < kLeastFraction) continue;
        Place();
        // Place does nothing when no flag is set, yet this object has just been moved back, so its
        // group is refreshed on its own.
        group.Refresh(_layerTable);
        const Vector3 move = group.body->Velocity() * (fraction * Time::FixedDelta());
        group.body->ShowAhead(Flight(group, _groups, _contacts).ClearPartOf(move));
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 move,
                                                std::uint32_t layerMask) {
    Place();
    const Extent region = Extent::Along(origin, origin + move);
    std::optional<RaycastHit> nearest;
    for (const ColliderGroup& group : _groups) {
        // `solidLayers` leaves triggers out, so a group with nothing but triggers on these layers
        // is dropped before its colliders are looked at.
        if (!(group.solidLayers & layerMask) || !group.extent.Overlaps(region)) continue;
        for (const PlacedCollider& placed : group.colliders) {
            if (placed.isTrigger || !(placed.layerBit & layerMask)) continue;
            const auto hit = placed.CastRay(origin, move);
            if (!hit) continue;
            // The fraction is a share of the whole ray: 0.25 of a ray 10 long is a distance of
            // 2.5. On equal distances the collider found first is kept.
            const float distance = hit->fraction * glm::length(move);
            if (nearest && nearest->distance <= distance) continue;
            nearest = {placed.collider, origin + move * hit->fraction, hit->gap.normal, distance};
        }
    }
    return nearest;
}

}  // namespace Engine
