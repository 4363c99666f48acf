/*
 * Starts and releases native connections; the wait from Start polls this object, so the connection
 * must outlive it.
 */
#include "sdk/core/connection.h"

#include <stdexcept>

namespace Tolvane::Cloud {

void Connection::Dispose() {
    Release();
    _ptr = nullptr;
}

Engine::Wait Connection::Start(EntryPoint start, const char* failure) {
    if (!start(_ptr)) throw std::runtime_error(failure);
    return Engine::WaitUntil([this] { return IsDone(); });
}

}  // namespace Tolvane::Cloud
