/*
 * Offers remote calls, user file transfers and content file downloads as flat functions over
 * opaque handles, all built on the same Request type. Creating one only copies its arguments into
 * a closure; starting it passes the request to the device's Requests, and the closure runs when
 * the request is answered. Callers then poll the handle, whose getters look under the library's
 * lock at a reply that is empty until there is an answer.
 */
#include "backend/api/requests.h"
#include "backend/library.h"
#include "backend/server/game_server.h"
#include "backend/server/user_files.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

// A handle that gives no request yields the value-initialised result of `read`, such as false, 0
// or null.
template <class Function>
auto WithRequest(Handle handle, Function read) {
    // A request stays readable after the library is destroyed.
    const std::lock_guard lock(Library::Lock());
    const Request* request = As<Request>(handle);
    return request ? read(*request) : decltype(read(*request)){};
}

// Copies the field while the lock is held, so that it can be used after the lock is released.
// Without a reply the result is T{}: 0 for a code, an empty message, no body.
template <class T>
T OfReply(Handle handle, T Reply::* field) {
    return WithRequest(handle, [&](const Request& request) {
        return request.reply ? *request.reply.*field : T{};
    });
}

// `serverSide` runs after the creating call has returned, so it must own its data: references to
// the arguments would dangle. It must also be copyable, as std::function demands.
template <class ServerSide>
Handle Create(ServerSide serverSide) {
    return Enter([&](Device& device) {
        return HandOver<Request>([&device, serverSide](const std::string& user) {
            return serverSide(ServerCall{device.context, device.accounts, user});
        });
    });
}

bool IsAccessible() {
    return Enter([](Device& device) { return device.link.IsConnected(); });
}

// The null check comes first, so a handle without a request gives false and is not dereferenced.
bool Start(Handle handle) {
    return Enter([&](Device& device) {
        return As<Request>(handle) && device.requests.Start(*As<Request>(handle));
    });
}

bool IsDone(Handle handle) {
    return WithRequest(handle, [](const Request& request) { return request.reply.has_value(); });
}

bool Ended(Handle handle, Reply::Outcome outcome) {
    return WithRequest(handle, [&](const Request& request) { return request.Ended(outcome); });
}

/// Transfers have only one kind of failure.
bool HasFailed(Handle transfer) {
    // IsDone has to come first. Each call takes the lock anew, and if Ended were asked first, a
    // success arriving between the two would count as a failure.
    return IsDone(transfer) && !Ended(transfer, Reply::Outcome::Success);
}

StringHandle UserOf(Handle handle) {
    return WithRequest(handle,
                       [](const Request& request) { return LendStringIfAny(request.user); });
}

Handle BodyOf(Handle handle) {
    return OfReply(handle, &Reply::body).Get();
}

}  // namespace

Handle jxCloudRemoteProcedureCall_createR(Utf8 className, Utf8 methodName, Utf8 jsonParameters) {
    if (!className || !methodName || !jsonParameters) return nullptr;
    return Create([name = RemoteMethodName(className, methodName),
                   json = std::string(jsonParameters)](const ServerCall& call) {
        return CallGameServer(call, name, json);
    });
}

Bool jxCloudRemoteProcedureCall_isServerAccessible() {
    return IsAccessible();
}
Bool jxCloudRemoteProcedureCall_startConnection(Handle call) {
    return Start(call);
}
Bool jxCloudRemoteProcedureCall_isDone(Handle call) {
    return IsDone(call);
}
// At most one of isCancelled, isError and isHttpError is true. All three are false while the call
// waits and also after a success, so isDone is needed to tell these apart.
Bool jxCloudRemoteProcedureCall_isCancelled(Handle call) {
    return Ended(call, Reply::Outcome::Cancelled);
}
Bool jxCloudRemoteProcedureCall_isError(Handle call) {
    return Ended(call, Reply::Outcome::ServerError);
}
Bool jxCloudRemoteProcedureCall_isHttpError(Handle call) {
    return Ended(call, Reply::Outcome::HttpError);
}
int32_t jxCloudRemoteProcedureCall_getErrorCode(Handle call) {
    return OfReply(call, &Reply::errorCode);
}
int32_t jxCloudRemoteProcedureCall_getHTTPResponseCode(Handle call) {
    return OfReply(call, &Reply::httpStatus);
}
StringHandle jxCloudRemoteProcedureCall_getErrorMessage(Handle call) {
    return LendStringIfAny(OfReply(call, &Reply::message));
}
StringHandle jxCloudRemoteProcedureCall_getRequestUserID(Handle call) {
    return UserOf(call);
}
Handle jxCloudRemoteProcedureCall_getDownloadedData(Handle call) {
    return BodyOf(call);
}

Handle jxCloudUserFileUploader_createR(Utf8 remotePath, Bool temporary, const uint8_t* bytes,
                                       int32_t length) {
    // Length 0 with null bytes is valid and uploads no data, while length 3 with null, or length
    // -1, gives a null handle. A negative length would put the end of the copied range before its
    // start.
    if (!remotePath || length < 0 || (length > 0 && !bytes)) return nullptr;
    return Create([path = std::string(remotePath), temporary,
                   data = Bytes(bytes, bytes + length)](const ServerCall& call) {
        return StoreUserFile(call, path, temporary, data);
    });
}

Bool jxCloudUserFileUploader_isServerAccessible() {
    return IsAccessible();
}
Bool jxCloudUserFileUploader_startConnection(Handle transfer) {
    return Start(transfer);
}
Bool jxCloudUserFileUploader_isDone(Handle transfer) {
    return IsDone(transfer);
}
// Broader than the remote call's isHttpError: Cancelled and ServerError count here too.
Bool jxCloudUserFileUploader_isHttpError(Handle transfer) {
    return HasFailed(transfer);
}
StringHandle jxCloudUserFileUploader_getRequestUserID(Handle transfer) {
    return UserOf(transfer);
}

Handle jxCloudUserFileDownloader_createR(Utf8 userID, Utf8 remotePath, Bool temporary) {
    if (!userID || !remotePath) return nullptr;
    // `owner` is whose file is fetched; the user who started the request comes separately in
    // `call`.
    return Create([owner = std::string(userID), path = std::string(remotePath),
                   temporary](const ServerCall& call) {
        return FetchUserFile(call, owner, path, temporary);
    });
}

Bool jxCloudUserFileDownloader_isServerAccessible() {
    return IsAccessible();
}
Bool jxCloudUserFileDownloader_startConnection(Handle transfer) {
    return Start(transfer);
}
Bool jxCloudUserFileDownloader_isDone(Handle transfer) {
    return IsDone(transfer);
}
Bool jxCloudUserFileDownloader_isHttpError(Handle transfer) {
    return HasFailed(transfer);
}
StringHandle jxCloudUserFileDownloader_getRequestUserID(Handle transfer) {
    return UserOf(transfer);
}
Handle jxCloudUserFileDownloader_getDownloadedData(Handle transfer) {
    return BodyOf(transfer);
}

Handle jxCloudContentFileDownloader_createR(Utf8 remotePath, Utf8 localOutputPath) {
    if (!remotePath || !localOutputPath) return nullptr;
    return Create([path = std::string(remotePath), output = std::string(localOutputPath)](
                      const ServerCall& call) { return FetchContentFile(call, path, output); });
}

Bool jxCloudContentFileDownloader_isServerAccessible() {
    return IsAccessible();
}
Bool jxCloudContentFileDownloader_startConnection(Handle transfer) {
    return Start(transfer);
}
Bool jxCloudContentFileDownloader_isDone(Handle transfer) {
    return IsDone(transfer);
}
Bool jxCloudContentFileDownloader_isHttpError(Handle transfer) {
    return HasFailed(transfer);
}

}  // namespace Tolvane::Native
