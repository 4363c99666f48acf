#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace Engine {

/// What one layer shows: the motion of its state, and those it is still fading out of.
class MotionPlayer {
public:
    explicit MotionPlayer(const GraphLayer& layer);

    void Clear();
    /// Fades the present mix out, under whatever is started next.
    void BeginFade(float seconds);
    void Start(const GraphState& owner, float normalizedTime, std::span<const float> values);
    void Advance(float seconds, std::span<const float> values);

    float NormalizedTime() const { return _current.time; }
    float Length() const { return _current.length; }
    /// Degrees of root yaw in the last advance.
    float Turned() const;
    /// Appends the events of the weightiest clip that the last advance passed.
    void CollectEvents(std::vector<const ClipEvent*>& events) const;
    /// The weights add up to less than 1 where a state plays nothing.
    std::span<const ClipSample> Samples();

private:
    struct Playing {
        const GraphState* owner = nullptr;
        float time = 0, previousTime = 0;  ///< normalised
        float length = 1;
        float rate = 1;   ///< seconds of the motion in each second
        float share = 0;  ///< of what is fading out
        std::vector<ClipSample> clips;
    };

    void Remix(std::span<const float> values);
    float FadedIn() const { return SmoothStep(0, 1, _fadeProgress); }
    void AppendSamples(const Playing& playing, float weight);

    Playing _current;
    std::array<Playing, 3> _fading;
    float _fadeProgress = 1, _fadeSeconds = 0;
    bool _isAtStart = false, _leftStart = false;
    std::vector<ClipSample> _samples;
};

}  // namespace Engine
