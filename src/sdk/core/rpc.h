#pragma once

#include <optional>
#include <string>

#include "engine/serial/json.h"
#include "sdk/core/connection.h"

namespace Tolvane::Cloud {

/// One JSON call to the game server. It neither retries nor times out by itself.
class RemoteProcedureCall : public Connection {
public:
    /// Without `detailedErrors` every error flag means only that the call failed somehow.
    RemoteProcedureCall(Text className, Text methodName, std::string jsonParameters,
                        bool detailedErrors);

    static bool IsServerAccessible();
    /// Starts the call; `co_await` the result. Throws `std::runtime_error` if it cannot start.
    Engine::Wait Connect();

    bool IsHTTPError() const;
    bool IsError() const;
    bool IsCancelled() const;
    bool IsAnyError() const;
    /// These two are the smallest integer if there is no call.
    int ErrorCode() const;
    int HTTPResponseCode() const;
    NullableText ErrorMessage() const;
    /// Who was signed in when the call started.
    NullableText RequestUserID() const;
    NullableText JSONResponse() const;

    /// Nothing if there is no response. Throws `Engine::JsonError` if it is not a `U`.
    template <class U>
    std::optional<U> GetResponse() const {
        const NullableText json = JSONResponse();
        return json ? std::optional(Engine::FromJson<U>(*json)) : std::nullopt;
    }

    const std::string JSONParameters;

private:
    bool _detailedErrors;
};

/// A call whose parameters are a described class.
///
///     RPC<Report> call("csreports", "send", report, false);
///     co_await call.Connect();
///     if (!call.IsAnyError()) Use(call.GetResponse<Receipt>());
template <class T>
class RPC final : public RemoteProcedureCall {
public:
    RPC(Text className, Text methodName, std::optional<T> parameters, bool detailedErrors = false)
        : RemoteProcedureCall(className, methodName,
                              parameters ? Engine::ToJson(*parameters) : "{}", detailedErrors),
          Parameters(std::move(parameters)) {}

    const std::optional<T> Parameters;
};

}  // namespace Tolvane::Cloud
