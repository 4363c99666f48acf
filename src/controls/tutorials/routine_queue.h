#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace WexmoorGameControls {

/// Runs routines one after another on its owner, the next in the frame in which the last one ends.
class RoutineQueue {
public:
    explicit RoutineQueue(Engine::Component& owner) : _owner(owner) {}

    /// On an idle queue the routine's first step runs inside this call.
    void Enqueue(Engine::Routine sequence) {
        _waiting.push_back(std::move(sequence));
        if (!_runner.IsRunning()) _runner = _owner.StartRoutine(Run());
    }

    /// Abandons the running routine, with those nested in it, and all that wait.
    void Clear() {
        _runner.Stop();
        _waiting.clear();
    }

private:
    Engine::Routine Run() {
        while (!_waiting.empty()) {
            Engine::Routine next = std::move(_waiting.front());
            _waiting.pop_front();
            co_await std::move(next);
        }
    }

    Engine::Component& _owner;
    std::deque<Engine::Routine> _waiting;
    Engine::RoutineHandle _runner;
};

}  // namespace WexmoorGameControls
