#pragma once

#include <optional>
#include <string>

#include "engine/scene/service.h"
#include "sdk/core/cloud_services.h"

namespace Online {

/// Starts the cloud services, and notes what they report for the menus to act on.
class TolvaneCloudController : public Engine::Service<TolvaneCloudController> {
public:
    using SyncStatus = Tolvane::Cloud::CloudServices::SyncStatus;

    bool UseLiveServer = false;
    /// Off, every player gets the debug console's cheats.
    bool OnlyEnableDebuggerIfCloudGrantsDebugAccess = true;
    /// Raised once, when debug access comes.
    Engine::Event<> DebugEnabledEvent;

    /// The listing that an out-of-date client is sent to.
    std::string StoreURL = "https://store.wexmoor.example/games";

    bool DebuggerEnabled() const { return _debuggerEnabled; }

    /// Lets the service go on after a clash with another device, which takes the account over.
    void InstallClashContinue();
    void GoStorePage();

    // Set when the status comes; whoever shows the matching popup clears it.
    bool NewCloudDataAvailable = false, InstallClash = false, UpdateRequired = false;

private:
    void OnCreateService() override { StartCloudServices(); }
    void Update() override;
    void StartCloudServices();
    void CheckCloudServicesState(SyncStatus status);
    void OnCloudError(int errorCode, const std::optional<std::string>& errorMessage);
    /// Once a run, when first synchronised: an account deleted in an earlier run is replaced.
    void ReplaceDeletedAccount();

    void CheckDebugAccess();

    SyncStatus _previousSyncStatus{};
    bool _debuggerEnabled = false, _debugAccessChecked = false;
    bool _deletionChecked = false;
    bool _onlyWithGrantChecked = true;
};

}  // namespace Online
