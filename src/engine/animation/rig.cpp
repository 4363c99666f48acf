/*
 * Poses a model's objects from sampled clips. Construction binds the graph's bones and properties
 * to objects below the root. Blend then mixes one layer at a time into the poses and values held
 * here, and Apply writes them out and clears their set marks for the next round. ReadBones and
 * WriteBones go past that store, straight to the objects.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/inverse_kinematics.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Adds up weighted poses. Each rotation is taken on the side of those before it.
struct PoseSum {
    Vector3 position, scale;
    Quaternion rotation{0, 0, 0, 0};
    float weight = 0;

    void Add(const BonePose& pose, float share) {
        position += pose.position * share;
        scale += pose.scale * share;
        // A quaternion and its negative are the same rotation, so one that points away from the
        // sum is negated; otherwise the two would cancel out.
        rotation += pose.rotation * (glm::dot(rotation, pose.rotation) < 0 ? -share : share);
        weight += share;
    }
    BonePose Mean() const { return {position / weight, glm::normalize(rotation), scale / weight}; }
};

}  // namespace

Rig::Rig(const AnimatorGraph& graph, SceneObject& root, bool posesAllBones)
    : _graph(graph), _root(root) {
    BindBones(posesAllBones);
    BindProperties();
    _head = ObjectOf(graph.head);
    _leftHand = ObjectOf(graph.leftHand);
    _rightHand = ObjectOf(graph.rightHand);

    // At rest the model faces +z, whichever way its bones' axes point.
    Quaternion headAtRest;
    // Each parent's rotation goes on the left, which ends as the head's rotation in model space.
    // Its inverse brings the model's forward into the head's own space.
    for (int bone = graph.head; bone >= 0; bone = graph.bones[bone].parent) {
        headAtRest = graph.bones[bone].rest.rotation * headAtRest;
    }
    _headFacing = Inverse(headAtRest) * kForward;
}

void Rig::BindBones(bool posesAllBones) {
    std::vector<char> isWanted(_graph.bones.size(), posesAllBones);
    // Going backwards meets children before their parents, so a kept bone can still mark its
    // parent as wanted. This needs parents to come first in the graph; the reversal at the end
    // restores that order.
    for (int i = std::ssize(_graph.bones) - 1; i >= 0; --i) {
        const GraphBone& bone = _graph.bones[i];
        SceneObject* object = _root.Find(bone.path);
        if (!object) continue;
        if (!isWanted[i] && !bone.isReadByPlay &&
            !object->GetComponentInChildren<Collider>(Inactive::Include))
            continue;
        if (bone.parent >= 0) isWanted[bone.parent] = true;
        _bones.push_back({i, object, bone.rest});
    }
    std::ranges::reverse(_bones);
}

void Rig::BindProperties() {
    for (const GraphProperty& property : _graph.properties) {
        SceneObject* object = _root.Find(property.object);
        // A property that is not found still takes its place, since tracks refer to properties by
        // index.
        _properties.push_back(
            {object ? AnimatedProperty::Bind(*object, property.property) : std::nullopt});
        if (_properties.back().target) continue;
        Log::Error("{}: {} has no {} at '{}'", property.where, _root.Path(), property.property,
                   property.object);
    }
}

SceneObject* Rig::ObjectOf(int graphBone) const {
    const auto bone = std::ranges::find(_bones, graphBone, &Bone::index);
    return bone == _bones.end() ? nullptr : bone->object.Get();
}

void Rig::Blend(std::span<const ClipSample> samples, float weight, const GraphLayer* layer) {
    if (samples.empty()) return;
    for (Bone& bone : _bones) {
        if (!layer || layer->movesBone[bone.index]) BlendBone(bone, samples, weight);
    }
    if (!_properties.empty()) BlendProperties(samples, weight);
}

void Rig::BlendBone(Bone& bone, std::span<const ClipSample> samples, float weight) {
    PoseSum sum;
    for (const ClipSample& sample : samples) {
        // A clip has no poses for the bones of models that the graph read after the clip's own.
        if (bone.index >= std::ssize(sample.clip->bones)) continue;
        const std::vector<BonePose>& frames = sample.clip->bones[bone.index];
        if (frames.empty()) continue;
        // Five frames at phase 0.6 give place 2.4: frame 2 with share 0.6 and frame 3 with 0.4. At
        // phase 1, t is 0, so nothing past the last frame is read.
        const float place = sample.phase * (frames.size() - 1);
        const std::size_t frame = static_cast<std::size_t>(place);
        const float t = place - frame;
        sum.Add(frames[frame], weight * sample.weight * (1 - t));
        if (t > 0) sum.Add(frames[frame + 1], weight * sample.weight * t);
    }
    if (sum.weight <= 0) return;
    // At weight 0.25 over a lower layer, the old pose fills the other 0.75. With nothing below,
    // Mean divides by 0.25 and the new pose counts in full.
    if (bone.isSet && sum.weight < 1) sum.Add(bone.pose, 1 - sum.weight);
    bone.pose = sum.Mean();
    bone.isSet = true;
}

void Rig::BlendProperties(std::span<const ClipSample> samples, float weight) {
    for (const ClipSample& sample : samples) {
        for (const PropertyTrack& track : sample.clip->properties) {
            Property& property = _properties[track.property];
            property.layerSum += track.Evaluate(sample.phase * sample.clip->length) * sample.weight;
            property.layerWeight += sample.weight;
        }
    }
    // Samples without the track add no weight. If one of two equal samples has it, share is 0.5,
    // and at full layer weight the value goes half way from what lower layers gave.
    for (Property& property : _properties) {
        const float share = std::exchange(property.layerWeight, 0);
        if (share <= 0) continue;
        const Vector4 mean = std::exchange(property.layerSum, {}) / share;
        property.value =
            std::exchange(property.isSet, true) ? Lerp(property.value, mean, share * weight) : mean;
    }
}

void Rig::Apply() {
    for (Bone& bone : _bones) {
        // A bone that no layer has set keeps whatever its object has.
        if (std::exchange(bone.isSet, false)) WriteBone(bone, bone.pose);
    }
    for (Property& property : _properties) {
        if (std::exchange(property.isSet, false) && property.target)
            property.target->Write(property.value);
    }
}

void Rig::WriteBone(const Bone& bone, const BonePose& pose) {
    SceneObject* object = bone.object;
    if (!object) return;
    object->SetLocalPose(pose.position, pose.rotation);
    if (_graph.bones[bone.index].isScaled) object->SetLocalScale(pose.scale);
}

void Rig::Reach(const IKGoals& goals) {
    if (_leftHand) ReachWithHand(*_leftHand, goals.leftHand);
    if (_rightHand) ReachWithHand(*_rightHand, goals.rightHand);
    if (_head) TurnHead(*_head, _headFacing, goals.lookAt);
}

void Rig::ReadBones(std::span<BonePose> poses) const {
    // Entry i belongs to `_bones[i]`, not to graph bone i, so the span needs BoneCount entries.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const SceneObject* object = _bones[i].object;
        if (object)
            poses[i] = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
}

void Rig::WriteBones(std::span<const BonePose> from, std::span<const BonePose> to, float t) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        PoseSum sum;
        sum.Add(from[i], 1 - t);
        sum.Add(to[i], t);
        WriteBone(_bones[i], sum.Mean());
    }
}

}  // namespace Engine
