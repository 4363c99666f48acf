#include "engine/core/per_application.h"

#include <vector>

namespace Engine {
namespace {

/// Never destroyed, so that state made outside any application stays reachable until the exit.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}

}  // namespace

void AtApplicationEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetApplicationState() {
    // A reset may use other state and so bring it back; that is reset in its turn.
    while (!Resets().empty()) {
        const std::function<void()> reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace Engine
