#pragma once

#include "engine/core/event.h"
#include "shell/asked.h"

namespace Shell {

/// Whether this player may use the debug console. The cloud controller answers: it grants access
/// when the server does, or when a tester waives the server's grant, and never takes it back.
/// Without a controller nobody may.
class DebugAccess : public Asked<DebugAccess> {
public:
    virtual ~DebugAccess() = default;

    virtual bool Granted() const = 0;
    /// Raised once, when access comes.
    virtual Engine::Event<>& OnGranted() = 0;

    static bool IsGranted() {
        const DebugAccess* access = Current();
        return access && access->Granted();
    }
};

}  // namespace Shell
