#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/type_of.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/rpc.h"

namespace Cloud::Rpc {

enum class RpcRequestType : int32_t { kSingleRequest, kQueuedRequest };

/// Takes in the answers of one owner's calls.
class IRpcRequestInterface {
public:
    /// False if the reply was rejected: unreadable, unsuccessful, or not a call that it makes.
    virtual bool ProcessJson(const std::string& className, const std::string& methodName,
                             const std::string& jsonString) = 0;

protected:
    ~IRpcRequestInterface() = default;
};

/// The seconds that every request and transfer controller measures in: real time since the start.
inline float SecondsNow() {
    return Engine::Time::RealSinceStart();
}

/// A queue of requests to one server method, sent one at a time. A failure that may pass keeps its
/// record for another try after a wait; one that will not drops it. The owner polls:
///
///     controller.putRequestData(record);
///     ...
///     if (controller.shouldMakeRequest()) {
///         controller.setRequestInProgress();
///         StartRoutine(controller.RpcHttpRequest(kClass, kMethod, this));
///     }
template <class T>
class RpcRequestController {
public:
    enum class RequestState : int32_t { kNotStarted, kSucceeded, kFailed };
    using SyncStatus = Tolvane::Cloud::CloudServices::SyncStatus;

    RpcRequestController(RpcRequestType type, int secondsBetweenRetries)
        : _type(type),
          _secondsBetweenRetries(secondsBetweenRetries),
          _previousCloudServicesStatus(Tolvane::Cloud::CloudServices::SynchroniseStatus()),
          _lastRequestTime(SecondsNow() - static_cast<float>(secondsBetweenRetries)) {}

    bool IsAbleToStartRequests() const {
        return !_requestInProgress && Tolvane::Cloud::RemoteProcedureCall::IsServerAccessible();
    }

    /// Also notes the synchronisation status, whose change lifts the wait after a failure once.
    bool shouldMakeRequest() {
        const SyncStatus status = Tolvane::Cloud::CloudServices::SynchroniseStatus();
        const bool waitIsOver = status != _previousCloudServicesStatus ||
                                SecondsNow() > _lastRequestTime + _secondsBetweenRetries;
        _previousCloudServicesStatus = status;
        return IsAbleToStartRequests() && !_dataObjects.empty() &&
               (waitIsOver || _lastRequestState != RequestState::kFailed);
    }

    bool areRequestsPending() const { return !_dataObjects.empty(); }

    /// A single-request controller drops `data` while it holds a record.
    void putRequestData(T data) {
        if (_type == RpcRequestType::kSingleRequest && !_dataObjects.empty()) return;
        _dataObjects.push_back(std::move(data));
    }

    const T& getRequestData() const { return _dataObjects.front(); }

    void setRequestInProgress() {
        _requestInProgress = true;
        _lastRequestTime = SecondsNow();
    }

    void setRequestCompleted(bool success, bool permanentError) {
        _requestInProgress = false;
        if (success || permanentError) {
            if (!_dataObjects.empty()) _dataObjects.pop_front();
        } else if (_type == RpcRequestType::kQueuedRequest && _dataObjects.size() >= 2) {
            _dataObjects.push_back(std::move(_dataObjects.front()));
            _dataObjects.pop_front();
        }
        if (success) {
            _lastRequestSuccessTime = SecondsNow();
            _lastRequestState = RequestState::kSucceeded;
        } else {
            _lastRequestState = RequestState::kFailed;
        }
    }

    bool hasRequestEverBeenStarted() const {
        return _lastRequestState != RequestState::kNotStarted;
    }
    RequestState LastRequestState() const { return _lastRequestState; }
    bool IsRequestInProgress() const { return _requestInProgress; }
    const std::deque<T>& PendingRequests() const { return _dataObjects; }

    /// Never having succeeded reads as long ago.
    float getTimeSinceLastSuccess() const {
        return _lastRequestSuccessTime > 0 ? SecondsNow() - _lastRequestSuccessTime
                                           : std::numeric_limits<float>::max();
    }

    /// Sends the head record once. Only this ends an attempt.
    Engine::Routine RpcHttpRequest(std::string className, std::string methodName,
                                   IRpcRequestInterface* dataProcessor);

private:
    /// The first row that fits decides: success, and whether a failure is for good.
    struct Outcome {
        bool success = false, permanentError = false;
    };
    Outcome Classify(const Tolvane::Cloud::RemoteProcedureCall& call, bool started,
                     const std::string& className, const std::string& methodName,
                     IRpcRequestInterface* dataProcessor) const;

    RpcRequestType _type;
    std::deque<T> _dataObjects;
    int32_t _secondsBetweenRetries;
    SyncStatus _previousCloudServicesStatus;
    float _lastRequestTime;
    float _lastRequestSuccessTime = -1;
    bool _requestInProgress = false;
    RequestState _lastRequestState = RequestState::kNotStarted;
};

template <class T>
Engine::Routine RpcRequestController<T>::RpcHttpRequest(std::string className,
                                                        std::string methodName,
                                                        IRpcRequestInterface* dataProcessor) {
    Tolvane::Cloud::RPC<T> call(className.c_str(), methodName.c_str(), getRequestData(), true);
    std::optional<Engine::Wait> answer;
    try {
        answer = call.Connect();
    } catch (...) {
        // Carried on without an answer to wait for: the classification below sees nothing.
    }
    co_await (answer ? std::move(*answer) : Engine::NextFrame());

    const Outcome outcome =
        Classify(call, answer.has_value(), className, methodName, dataProcessor);
    call.Dispose();
    setRequestCompleted(outcome.success, outcome.permanentError);
}

template <class T>
auto RpcRequestController<T>::Classify(const Tolvane::Cloud::RemoteProcedureCall& call,
                                       bool started, const std::string& className,
                                       const std::string& methodName,
                                       IRpcRequestInterface* dataProcessor) const -> Outcome {
    namespace Log = Engine::Log;
    if (call.IsValid() && call.IsHTTPError()) {
        Log::Info("RpcRequestController: RpcHttpRequest() ERROR - HTTP connection Error");
        return {false, false};
    }
    if (call.IsValid() && call.IsError()) {
        Log::Info(
            "RpcRequestController: RpcHttpRequest() ERROR- Server Response was an Error of: {}",
            call.ErrorMessage().value_or(""));
        return {false, true};
    }
    if (call.IsValid() && call.IsCancelled()) {
        Log::Info("RpcRequestController: RpcHttpRequest() Request was cancelled");
        return {false, true};
    }
    if (!started) return {false, false};
    const auto current = Tolvane::Cloud::CloudServices::CurrentUserID();
    if (!current || call.RequestUserID() != current) return {false, true};
    try {
        if (!dataProcessor->ProcessJson(className, methodName, call.JSONResponse().value_or(""))) {
            Log::Info(
                "RpcRequestController: RpcHttpRequest() ERROR - RPC Callback used to process data "
                "returned failure! Type={} classname={} methodName={}",
                Engine::TypeOf<T>().name, className, methodName);
        }
        return {true, false};
    } catch (const std::exception& failure) {
        Log::Info("RpcRequestController: RpcHttpRequest() ERROR - dataProcessor exceptioned: {}",
                  failure.what());
        return {false, true};
    }
}

}  // namespace Cloud::Rpc
