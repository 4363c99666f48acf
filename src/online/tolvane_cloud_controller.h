#pragma once

#include "engine/scene/service.h"
#include "sdk/core/cloud_services.h"

/// Starts the cloud services, and notes what they report for the menus to act on.
class TolvaneCloudController : public Engine::Service<TolvaneCloudController> {
public:
    using SyncStatus = Tolvane::Cloud::CloudServices::SyncStatus;

    bool UseLiveServer = false;

    // Set when the status comes; whoever shows the matching popup clears it.
    bool NewCloudDataAvailable = false, InstallClash = false, UpdateRequired = false;

private:
    void OnCreateService() override { StartCloudServices(); }
    void Update() override;
    void StartCloudServices();
    void CheckCloudServicesState(SyncStatus status);

    SyncStatus _previousSyncStatus{};
};
