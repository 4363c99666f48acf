#include "online/tolvane_cloud_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "online/achievements.h"
#include "shell/link_opener.h"

using Tolvane::Cloud::CloudServices;

ENGINE_TYPE(TolvaneCloudController, Engine::Component)
    .Field("UseLiveServer", &TolvaneCloudController::UseLiveServer)
    .Field("OnlyEnableDebuggerIfCloudGrantsDebugAccess",
           &TolvaneCloudController::OnlyEnableDebuggerIfCloudGrantsDebugAccess)
    .Field("StoreURL", &TolvaneCloudController::StoreURL);

void TolvaneCloudController::StartCloudServices() {
    CloudServices::Events().OnSynchroniseStatusChange.Add(
        this, &TolvaneCloudController::CheckCloudServicesState);
    CloudServices::Events().OnError.Add(this, [](int, const std::optional<std::string>& message) {
        Engine::Log::Info("Cloud Services Error Occured: {}", message.value_or(""));
    });
    using Url = CloudServices::CloudServicesUrl;
    CloudServices::SetURL(UseLiveServer ? Url::Live : Url::Stage);
    CloudServices::ServiceStart(false);
    SignInToScoresService();
    _previousSyncStatus = CloudServices::SynchroniseStatus();
}

void TolvaneCloudController::Update() {
    const SyncStatus status = CloudServices::SynchroniseStatus();
    if (!_debugAccessChecked ||
        OnlyEnableDebuggerIfCloudGrantsDebugAccess != _onlyWithGrantChecked ||
        status != _previousSyncStatus)
        CheckDebugAccess();
    if (status == _previousSyncStatus) return;
    Engine::Log::Info("Cloud Sync Status changed from {} To {}",
                      Engine::NameOf(_previousSyncStatus), Engine::NameOf(status));
    _previousSyncStatus = status;
}

void TolvaneCloudController::CheckDebugAccess() {
    _debugAccessChecked = true;
    _onlyWithGrantChecked = OnlyEnableDebuggerIfCloudGrantsDebugAccess;
    if (_debugAccessEnabled) return;
    _debugAccessEnabled =
        !OnlyEnableDebuggerIfCloudGrantsDebugAccess || CloudServices::HasDebugAccess();
    if (_debugAccessEnabled) OnDebugAccessEnabled();
}

void TolvaneCloudController::CheckCloudServicesState(SyncStatus status) {
    NewCloudDataAvailable |= status == SyncStatus::CloudSaveDataAvailable;
    InstallClash |= status == SyncStatus::InstallClash;
    UpdateRequired |= status == SyncStatus::ClientUpdateRequired;
}

void TolvaneCloudController::InstallClashContinue() {
    CloudServices::ServiceStart(false);
}

void TolvaneCloudController::GoStorePage() {
    LinkOpener::OpenLink(StoreURL);
}
