#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// One clip, or a mix of further trees that one or two parameters choose among.
struct BlendTree {
    const AnimationClip* clip = nullptr;
    float speed = 1;
    Vector2 at;  ///< its place in the mix that it is a point of
    int parameterX = -1, parameterY = -1;
    std::vector<BlendTree> points;  ///< by rising place, for one parameter

    bool IsEmpty() const { return !clip && points.empty(); }
    /// Replaces `samples` with the clips that have weight. Returns the seconds that one pass of the
    /// mix takes, or 0 if it holds only still poses.
    float Mix(std::span<const float> values, std::vector<ClipSample>& samples) const;
    std::size_t ClipCount() const;
};

}  // namespace Engine
