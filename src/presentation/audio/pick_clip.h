#pragma once

#include <vector>

#include "engine/core/random.h"

namespace HockeyBase {

/// A random entry of a list that is not empty. The last of several is all but never chosen, so
/// content repeats a sound there.
template <class T>
const T& PickClip(const std::vector<T>& clips) {
    const float last = static_cast<float>(clips.size() - 1);
    return clips[static_cast<std::size_t>(Engine::Random::Value() * last)];
}

}  // namespace HockeyBase
