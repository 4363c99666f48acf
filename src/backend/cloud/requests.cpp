/*
 * Carries a request from Start to its reply. Start ties it to the current user and queues it, Send
 * works out the answer on the dispatcher, and Tick removes it from _running once it has a reply. A
 * request left without an answer stays there until Tick gives it a timeout.
 */
#include "backend/cloud/requests.h"

#include "backend/core/text.h"

namespace Backend {

namespace {

constexpr float kTimeoutSeconds = 30;
constexpr int32_t kNoConnection = 0, kOk = 200, kRequestTimeout = 408, kGone = 410,
                  kInternalError = 500, kUnavailable = 503;

}  // namespace

Reply Reply::Success(std::string_view body) {
    return {Outcome::Success, kOk, 0, "", Owned<ByteArray>::Make(BytesOf(body))};
}
// The exchange itself worked, so the HTTP status is kOk and the error is in the separate code.
// HttpError does the reverse and leaves that code 0.
Reply Reply::ServerError(int32_t code, std::string message) {
    return {Outcome::ServerError, kOk, code, std::move(message), {}};
}
Reply Reply::HttpError(int32_t status, std::string message) {
    return {Outcome::HttpError, status, 0, std::move(message), {}};
}

// Requests still open get the default Reply, the same as for a simulated cancellation, so that
// none is left without an end.
Requests::~Requests() {
    for (const Owned<Request>& request : _running) {
        if (!request->reply) request->reply.emplace();
    }
}

bool Requests::Start(Request& request) {
    // A set user marks the request as started, so a second start is refused.
    if (!request.user.empty()) return false;
    auto& faults = _context.host.conditions.faults;
    if (const auto fault = faults.find(Api::SimulatedOperation::Request);
        fault != faults.end() && fault->second == Api::SimulatedFault::ConnectionRefused) {
        // A refused connection is the one fault that shows at the start, so it alone is used up
        // here; others stay for Send.
        faults.erase(fault);
        return false;
    }
    request.user = _saves.User();
    _context.dispatcher.Later([this, started = _running.emplace_back(&request)] {
        // A timeout may have set the reply before this runs, and it must not be replaced.
        if (!started->reply) started->reply = Send(*started.Get());
    });
    return true;
}

std::optional<Reply> Requests::Send(Request& request) {
    using enum Api::SimulatedFault;
    if (!_context.IsOnline()) return Reply::HttpError(kNoConnection, "The network is unreachable.");
    if (const auto fault = _context.host.conditions.TakeFault(Api::SimulatedOperation::Request)) {
        switch (*fault) {
            case ServerError: return Reply::ServerError(kInternalError, "The server failed.");
            case HttpError: return Reply::HttpError(kUnavailable, "The server is unavailable.");
            case Cancellation: return Reply();
            // No reply is set, so the request runs into the timeout in Tick.
            case NoAnswer: return std::nullopt;
            case ConnectionRefused: break;
            case UserChanged: {
                // Answered, but for whoever was signed in before: nobody now.
                std::optional<Reply> reply = Answer(request);
                // Cleared after Answer, which needs the user.
                request.user.clear();
                return reply;
            }
        }
    }
    return Answer(request);
}

// Find also returns accounts marked as deleted, so those are not claimed anew but fail the Exists
// test and get kGone. The answer runs in a transaction, and an exception from it becomes an error
// reply.
Reply Requests::Answer(const Request& request) {
    try {
        // A guest may call before its first synchronisation.
        if (!_accounts.Find(request.user))
            _accounts.Claim(request.user, _context.deviceId, _context.Now());
        if (!_accounts.Exists(request.user))
            return Reply::ServerError(kGone, "The account was deleted.");
        Reply reply;
        _context.cloud.Transaction([&] { reply = request.answer(request.user); });
        return reply;
    } catch (const StoreError& error) {
        return Reply::HttpError(kUnavailable, error.what());
    } catch (const std::exception& error) {
        return Reply::ServerError(kInternalError, error.what());
    }
}

void Requests::Tick(float elapsedSeconds) {
    // One long frame, such as a scene load, must not time out a request that had no chance yet.
    constexpr float kLongestStep = 1;
    std::erase_if(_running, [&](const Owned<Request>& request) {
        // A frame of 45 seconds counts as 1, so a timeout takes more than 30 such steps.
        request->secondsWaited += std::min(elapsedSeconds, kLongestStep);
        if (!request->reply && request->secondsWaited > kTimeoutSeconds) {
            request->reply =
                Reply::HttpError(kRequestTimeout, "The server did not answer in time.");
        }
        return request->reply.has_value();
    });
}

}  // namespace Backend
