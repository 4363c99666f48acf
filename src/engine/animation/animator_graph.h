#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/blend_tree.h"
#include "engine/animation/parameters.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/asset.h"

namespace Engine {

struct GraphTransition {
    int target = 0;
    Condition condition;
    std::optional<float> afterSeconds, atNormalizedTime;
    float fadeSeconds = 0;
    bool reenter = false;
};

/// A state, or a machine of further states. A layer lists them depth first, itself at 0.
struct GraphState {
    std::string name;
    int nameHash = 0, tagHash = 0;
    std::vector<int> lineage;  ///< from the layer down to this state
    int end = 0;               ///< one past the last state inside this one
    int defaultState = -1;
    bool passThrough = false;
    int firstBehaviour = 0, behaviourCount = 0;
    std::vector<GraphTransition> any, transitions;

    int motionOwner = 0;  ///< itself, or the machine whose motion it shares
    BlendTree motion;
    bool loop = false;
    float speed = 1;
    std::optional<float> length;
    int speedParameter = -1, offsetParameter = -1;
    float turn = 0;

    bool IsMachine() const { return defaultState >= 0; }
    bool Holds(int state) const { return state >= lineage.back() && state < end; }
};

struct GraphLayer {
    float weight = 1;
    std::vector<char> movesBone;  ///< for each of the graph's bones
    std::vector<GraphState> states;
};

struct GraphBone {
    std::string name, path;
    int parent = -1;
    BonePose rest;
    bool isScaled = false;  ///< by any clip
    bool isReadByPlay = false;
};

/// Something that clips written in the graph move: "CanvasGroup.alpha" or "scale" of an object.
struct GraphProperty {
    std::string object, property;
    std::string where;  ///< in the content
};

/// What all the animators of one kind share. docs/animation.md gives its form.
class AnimatorGraph : public Asset {
public:
    AnimatorGraph() = default;
    AnimatorGraph(const AnimatorGraph&) = delete;
    AnimatorGraph& operator=(const AnimatorGraph&) = delete;

    const AnimationClip* FindClip(std::string_view name) const;

    ParameterTable parameters;
    std::vector<GraphLayer> layers;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    /// Those of a model file that is the first the graph reads are shared with every other such
    /// graph.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<GraphBone> bones;  ///< parents first
    std::vector<GraphProperty> properties;
    int head = -1, leftHand = -1, rightHand = -1;
};

}  // namespace Engine
