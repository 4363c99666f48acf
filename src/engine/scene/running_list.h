#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/frame.h"

namespace Engine {

/// The enabled components of one kind, in the order they were enabled, for a module to step each
/// frame. They may come and go meanwhile; one that comes is stepped in the same round.
template <class T>
class RunningList {
public:
    void Add(T& component) { _components.push_back(&component); }
    void Remove(T& component) {
        std::ranges::replace(_components, &component, static_cast<T*>(nullptr));
    }

    template <class Step>
    void ForEach(Step step) {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (T* component = _components[i]) Guarded(*component, [&] { step(*component); });
        }
        std::erase(_components, nullptr);
    }

private:
    std::vector<T*> _components;
};

}  // namespace Engine
