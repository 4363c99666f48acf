#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/ik_goals.h"

namespace Engine {

/// A graph's bones and properties, as found below one object. Bones that are missing are left out.
class Rig {
public:
    Rig(const AnimatorGraph& graph, SceneObject& root, bool posesAllBones);

    /// A pose is made by blending in each layer, from the bottom up, and then applying it.
    void Blend(std::span<const ClipSample> samples, float weight, const GraphLayer* layer);
    void Apply();
    void Reach(const IKGoals& goals);

    std::size_t BoneCount() const { return _bones.size(); }
    void ReadBones(std::span<BonePose> poses) const;
    void WriteBones(std::span<const BonePose> from, std::span<const BonePose> to, float t);

private:
    struct Bone {
        int index;  ///< among the graph's
        Ref<SceneObject> object;
        BonePose pose;
        bool isSet = false;
    };
    struct Property {
        std::optional<AnimatedProperty> target;
        Vector4 value, layerSum;
        float layerWeight = 0;
        bool isSet = false;
    };

    void BindBones(bool posesAllBones);
    void BindProperties();
    void BlendBone(Bone& bone, std::span<const ClipSample> samples, float weight);
    void BlendProperties(std::span<const ClipSample> samples, float weight);
    void WriteBone(const Bone& bone, const BonePose& pose);
    SceneObject* ObjectOf(int graphBone) const;

    const AnimatorGraph& _graph;
    SceneObject& _root;
    std::vector<Bone> _bones;
    std::vector<Property> _properties;
    Ref<SceneObject> _head, _leftHand, _rightHand;
    Vector3 _headFacing;  ///< in the head's own space
};

}  // namespace Engine
