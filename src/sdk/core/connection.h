#pragma once

#include "engine/core/routine.h"
#include "sdk/core/types/jx_object.h"

namespace Tolvane::Cloud {

/// A remote call or a file transfer. Make it a local of the routine that waits for it, and it is
/// disposed of however the routine ends.
class Connection : public Types::JXObject {
public:
    /// True too if there is nothing to wait for.
    bool IsDone() const { return !IsValid() || _isDone(_ptr); }
    void Dispose();

protected:
    using EntryPoint = Native::Bool (*)(Handle);

    Connection(Handle owned, EntryPoint isDone) : JXObject(owned, true), _isDone(isDone) {}
    /// Throws `std::runtime_error` with `failure` if it cannot be started.
    Engine::Wait Start(EntryPoint start, const char* failure);

private:
    EntryPoint _isDone;
};

}  // namespace Tolvane::Cloud
