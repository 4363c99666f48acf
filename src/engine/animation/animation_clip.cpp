/*
 * Works out a track's value at a given time by easing between the two keys around it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/type_table.h"

namespace Engine {

ENGINE_ENUM(Ease).Values({"Linear", "In", "Out", "InOut", "Back", "Step"});

namespace {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return SmoothStep(0, 1, t);
        // Passes 1 before settling: t = 0.5 gives 1.0875. The blend must therefore be unclamped.
        case Ease::Back: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace

// Keys must be sorted by time, with at least one present. Times outside them hold the nearest
// end's value; of two keys at the same time, the later one counts.
Vector4 PropertyTrack::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value,
                         Eased(ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace Engine
