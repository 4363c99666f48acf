/*
 * Connects the game to the cloud services: it subscribes to their events, picks the server and
 * starts the service. After that the sync status arrives by two paths. The event raises flags that
 * stay up for the menus, while Update polls the status to decide on debug access, to replace a
 * deleted account and to log changes. The shell's debug console gets its grant through a static
 * answer object, which looks the controller up at each call.
 */
#include "online/tolvane_cloud_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "shell/debug/debug_access.h"
#include "shell/link_opener.h"
#include "shell/startup/scores_sign_in.h"

using Shell::LinkOpener;
using Shell::SignInToScoresService;

namespace Online {

using Tolvane::Cloud::CloudServices;

namespace {

/// The controller's grant, for the shell's debug console and its button.
class DebugAccessAnswer final : public Shell::DebugAccess {
public:
    // The answer is a static object and can be asked while no controller exists; the grant is then
    // refused.
    bool Granted() const override {
        const TolvaneCloudController* cloud = TolvaneCloudController::Instance();
        return cloud && cloud->DebuggerEnabled();
    }
    Engine::Event<>* OnGranted() const override {
        TolvaneCloudController* cloud = TolvaneCloudController::Instance();
        return cloud ? &cloud->DebugEnabledEvent : nullptr;
    }
};

const DebugAccessAnswer kDebugAccessAnswer;
// Has to stay below kDebugAccessAnswer: it is handed that object, and statics of one file are
// constructed in the order they are written.
const Shell::DebugAccess::Answering kAnswering(kDebugAccessAnswer);

}  // namespace

ENGINE_TYPE(TolvaneCloudController, Engine::Component)
    .Field("UseLiveServer", &TolvaneCloudController::UseLiveServer)
    .Field("OnlyEnableDebuggerIfCloudGrantsDebugAccess",
           &TolvaneCloudController::OnlyEnableDebuggerIfCloudGrantsDebugAccess)
    .Field("StoreURL", &TolvaneCloudController::StoreURL);

void TolvaneCloudController::StartCloudServices() {
    // Both handlers are added before ServiceStart, so that a status or error reported during the
    // start is not missed.
    CloudServices::Events().OnSynchroniseStatusChange.Add(
        this, &TolvaneCloudController::CheckCloudServicesState);
    CloudServices::Events().OnError.Add(this, &TolvaneCloudController::OnCloudError);
    using Url = CloudServices::CloudServicesUrl;
    CloudServices::SetURL(UseLiveServer ? Url::Live : Url::Stage);
    CloudServices::ServiceStart(false);
    SignInToScoresService();
    // Read last, so that Update logs a change from the status the start left behind.
    _previousSyncStatus = CloudServices::SynchroniseStatus();
}

void TolvaneCloudController::Update() {
    const SyncStatus status = CloudServices::SynchroniseStatus();
    // A check is due when none was made yet, when the setting was switched since the last one, or
    // when the status moved. It has to come before the new status is stored below, or the last
    // case would never hold.
    if (!_debugAccessChecked ||
        OnlyEnableDebuggerIfCloudGrantsDebugAccess != _onlyWithGrantChecked ||
        status != _previousSyncStatus)
        CheckDebugAccess();
    if (!_deletionChecked &&
        (status == SyncStatus::Synchronised || status == SyncStatus::UserAccountDeleted))
        ReplaceDeletedAccount();
    if (status == _previousSyncStatus) return;
    Engine::Log::Info("Cloud Sync Status changed from {} To {}",
                      Engine::NameOf(_previousSyncStatus), Engine::NameOf(status));
    _previousSyncStatus = status;
}

void TolvaneCloudController::CheckDebugAccess() {
    _debugAccessChecked = true;
    _onlyWithGrantChecked = OnlyEnableDebuggerIfCloudGrantsDebugAccess;
    // Access once given lasts for the run: switching the setting back on does not withdraw it, and
    // the event is not raised again.
    if (_debuggerEnabled) return;
    _debuggerEnabled =
        !OnlyEnableDebuggerIfCloudGrantsDebugAccess || CloudServices::HasDebugAccess();
    if (_debuggerEnabled) DebugEnabledEvent();
}

void TolvaneCloudController::CheckCloudServicesState(SyncStatus status) {
    // The flags are or-ed in, so a later status does not wipe out one that no popup has shown yet.
    NewCloudDataAvailable |= status == SyncStatus::CloudSaveDataAvailable;
    InstallClash |= status == SyncStatus::InstallClash;
    UpdateRequired |= status == SyncStatus::ClientUpdateRequired;
}

void TolvaneCloudController::OnCloudError(int /*errorCode*/,
                                          const std::optional<std::string>& errorMessage) {
    Engine::Log::Warning("Cloud Services Error Occured: {}", errorMessage.value_or(""));
}

void TolvaneCloudController::ReplaceDeletedAccount() {
    _deletionChecked = true;
    if (!CloudServices::UserAccountDeleted()) return;
    // The user deleted this account in an earlier run: the game starts again as on a new
    // device, and the first-time flow founds a club for the new account.
    Engine::Log::Info("The cloud account was deleted; asking for a new one");
    // A failed request clears the mark, so a later Update asks again while the status still allows
    // it.
    if (!CloudServices::RecreateUserAccount()) _deletionChecked = false;
}

void TolvaneCloudController::InstallClashContinue() {
    CloudServices::ServiceStart(false);
}

void TolvaneCloudController::GoStorePage() {
    LinkOpener::OpenLink(StoreURL);
}

}  // namespace Online
