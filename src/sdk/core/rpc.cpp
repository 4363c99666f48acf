/*
 * Calls a named method of a class on the server, with JSON as parameters and response. The
 * constructor creates the native connection, Connect starts it, and the accessors then read the
 * outcome from the library. How finely the error queries tell failures apart depends on the
 * detailedErrors flag.
 */
#include "sdk/core/rpc.h"

#include <limits>

#include "backend/api/requests.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Cloud {

namespace {
// Returned in place of a code when there is no connection.
constexpr int kNoCode = std::numeric_limits<int>::min();
}

// The base class is initialised first, so c_str() reads the parameter before it is moved into
// JSONParameters.
RemoteProcedureCall::RemoteProcedureCall(Text className, Text methodName,
                                         std::string jsonParameters, bool detailedErrors)
    : Connection(Call(Native::jxCloudRemoteProcedureCall_createR, className, methodName,
                      jsonParameters.c_str()),
                 Native::jxCloudRemoteProcedureCall_isDone),
      JSONParameters(std::move(jsonParameters)),
      _detailedErrors(detailedErrors) {}

bool RemoteProcedureCall::IsServerAccessible() {
    return Call(Native::jxCloudRemoteProcedureCall_isServerAccessible);
}

Engine::Wait RemoteProcedureCall::Connect() {
    // Bad parameters do not make the constructor throw; they leave the object invalid, and that
    // surfaces here.
    if (!IsValid())
        throw std::runtime_error("Cloud RPC: No connection generated - bad parameters.");
    return Start(Native::jxCloudRemoteProcedureCall_startConnection,
                 "Cloud RPC: Failed to connect.");
}

bool RemoteProcedureCall::IsHTTPError() const {
    // With detailed errors each query answers for its own kind. Without them any failure makes all
    // three true, so a cancelled call also reports an HTTP error.
    return _detailedErrors ? !IsValid() || Native::jxCloudRemoteProcedureCall_isHttpError(_ptr)
                           : IsAnyError();
}
bool RemoteProcedureCall::IsError() const {
    return _detailedErrors ? !IsValid() || Native::jxCloudRemoteProcedureCall_isError(_ptr)
                           : IsAnyError();
}
bool RemoteProcedureCall::IsCancelled() const {
    return _detailedErrors ? Native::jxCloudRemoteProcedureCall_isCancelled(_ptr) : IsAnyError();
}

bool RemoteProcedureCall::IsAnyError() const {
    // Validity is tested first, so the library is not asked about a connection that was never
    // made.
    return !IsValid() || Native::jxCloudRemoteProcedureCall_isCancelled(_ptr) ||
           Native::jxCloudRemoteProcedureCall_isError(_ptr) ||
           Native::jxCloudRemoteProcedureCall_isHttpError(_ptr);
}

int RemoteProcedureCall::ErrorCode() const {
    return IsValid() ? Native::jxCloudRemoteProcedureCall_getErrorCode(_ptr) : kNoCode;
}
int RemoteProcedureCall::HTTPResponseCode() const {
    return IsValid() ? Native::jxCloudRemoteProcedureCall_getHTTPResponseCode(_ptr) : kNoCode;
}
NullableText RemoteProcedureCall::ErrorMessage() const {
    return BorrowedString(Native::jxCloudRemoteProcedureCall_getErrorMessage(_ptr));
}
NullableText RemoteProcedureCall::RequestUserID() const {
    return BorrowedString(Native::jxCloudRemoteProcedureCall_getRequestUserID(_ptr));
}
NullableText RemoteProcedureCall::JSONResponse() const {
    return Types::JXByteArray(Native::jxCloudRemoteProcedureCall_getDownloadedData(_ptr), false)
        .AsText();
}

}  // namespace Tolvane::Cloud
