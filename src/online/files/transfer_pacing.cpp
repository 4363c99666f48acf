/*
 * Decides from the clock, the synchronisation status and the last result whether a transfer may
 * start, while the queue's owner reports each start and end through Started and Completed.
 */
#include "online/files/transfer_pacing.h"

#include "online/rpc/rpc_request_controller.h"

namespace Cloud::Rpc {

using Tolvane::Cloud::CloudServices;

TransferPacing::TransferPacing(int32_t secondsBetweenRetries)
    : _secondsBetweenRetries(secondsBetweenRetries),
      _previousCloudServicesStatus(CloudServices::SynchroniseStatus()),
      _lastRequestTime(SecondsNow() - static_cast<float>(secondsBetweenRetries)),
      _lastRequestSuccessTime(-1) {}

bool TransferPacing::ShouldStart(bool serverAccessible, bool pending) {
    const SyncStatus status = CloudServices::SynchroniseStatus();
    // The interval counts from the start of the failed transfer: with 30 seconds and a start at
    // 100, the wait ends after 130, or earlier if the status differs from the last poll.
    const bool waitIsOver = status != _previousCloudServicesStatus ||
                            SecondsNow() > _lastRequestTime + _secondsBetweenRetries;
    // Noted whatever the answer is, so one change of status ends the wait for a single poll.
    _previousCloudServicesStatus = status;
    return !_requestInProgress && status == SyncStatus::Synchronised && serverAccessible &&
           pending && (waitIsOver || _lastRequestState != RequestState::kFailed);
}

void TransferPacing::Started() {
    _requestInProgress = true;
    _lastRequestTime = SecondsNow();
}

void TransferPacing::Completed(bool success) {
    _requestInProgress = false;
    if (success) {
        _lastRequestSuccessTime = SecondsNow();
        _lastRequestState = RequestState::kSucceeded;
    } else {
        _lastRequestState = RequestState::kFailed;
    }
}

}  // namespace Cloud::Rpc
