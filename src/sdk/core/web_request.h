#pragma once

#include <optional>

#include "backend/api/web.h"
#include "sdk/core/connection.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Web {

/// Fetches an address from a host outside the cloud. `Connect` starts it and gives something to
/// `co_await`, or throws `std::runtime_error`.
class WebGetRequest final : public Cloud::Connection {
public:
    explicit WebGetRequest(Text url)
        : Connection(Call(Native::vqWebRequest_createGetR, url), Native::vqWebRequest_isDone) {}

    Engine::Wait Connect() {
        return Start(Native::vqWebRequest_startConnection, "Web request: Failed to connect.");
    }
    /// No answer came: there is neither a status nor a body.
    bool IsNetworkError() const { return Native::vqWebRequest_isNetworkError(_ptr); }
    int ResponseCode() const { return Native::vqWebRequest_getResponseCode(_ptr); }
    /// Whatever status came with it; null without an answer.
    NullableText ReceivedString() const {
        return Types::JXByteArray{IsDone() ? Native::vqWebRequest_getDownloadedData(_ptr) : nullptr,
                                  false}
            .AsText();
    }
    /// The body as it came, such as a picture; none without an answer.
    std::optional<std::vector<uint8_t>> ReceivedData() const {
        return Types::JXByteArray{IsDone() ? Native::vqWebRequest_getDownloadedData(_ptr) : nullptr,
                                  false}
            .Value();
    }
};

}  // namespace Tolvane::Web
