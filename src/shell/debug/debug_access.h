#pragma once

#include "engine/core/answered.h"
#include "engine/core/event.h"

namespace Shell {

/// Whether this player may use the debug console. The cloud controller answers: it grants access
/// when the server does, or when a tester waives the server's grant, and never takes it back.
/// Without a controller nobody may.
class DebugAccess : public Engine::Answered<DebugAccess> {
public:
    virtual ~DebugAccess() = default;

    virtual bool Granted() const { return false; }
    /// Raised once, when access comes; null while nobody can grant it.
    virtual Engine::Event<>* OnGranted() const { return nullptr; }
};

}  // namespace Shell
