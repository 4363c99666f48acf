#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/reading/node.h"
#include "engine/math/rotation.h"

namespace Engine {

struct BonePose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

enum class Ease { Linear, In, Out, InOut, Back, Step };

struct PropertyTrack {
    struct Key {
        float time;
        Vector4 value;
    };

    int property = 0;  ///< among the graph's
    Ease ease = Ease::Linear;
    std::vector<Key> keys;

    Vector4 Evaluate(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string method;
    std::optional<Node> argument;
};

struct AnimationClip {
    static constexpr float kFramesPerSecond = 60;

    std::string name;
    float length = 0;
    /// For each of the graph's bones, evenly spaced poses from start to end: one if the bone stands
    /// still, and none if the clip's model lacks it.
    std::vector<std::vector<BonePose>> bones;
    std::vector<PropertyTrack> properties;
    std::vector<ClipEvent> events;
};

/// A clip's part in what a layer shows.
struct ClipSample {
    const AnimationClip* clip;
    float weight;
    float phase = 0;  ///< 0 at its start, 1 at its end
};

}  // namespace Engine
