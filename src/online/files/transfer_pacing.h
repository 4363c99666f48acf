#pragma once

#include <cstdint>

#include "sdk/core/cloud_services.h"

namespace Cloud::Rpc {

/// When a queue of file transfers may start its next one: only while synchronised, one at a time,
/// and after a failure not before the retry interval has passed or the synchronisation status has
/// changed.
class TransferPacing {
public:
    enum class RequestState : int32_t { kNotStarted, kSucceeded, kFailed };

    explicit TransferPacing(int32_t secondsBetweenRetries);

    /// Also notes the synchronisation status.
    bool ShouldStart(bool serverAccessible, bool pending);
    void Started();
    void Completed(bool success);

    bool InProgress() const { return _requestInProgress; }
    RequestState State() const { return _lastRequestState; }

private:
    using SyncStatus = Tolvane::Cloud::CloudServices::SyncStatus;

    int32_t _secondsBetweenRetries;
    SyncStatus _previousCloudServicesStatus;
    float _lastRequestTime;         ///< real seconds
    float _lastRequestSuccessTime;  ///< real seconds; -1 until a success
    bool _requestInProgress = false;
    RequestState _lastRequestState = RequestState::kNotStarted;
};

}  // namespace Cloud::Rpc
