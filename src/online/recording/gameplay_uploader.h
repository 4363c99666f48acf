#pragma once

#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "online/files/rpc_user_file_uploader.h"
#include "online/rpc/cs_ux_metrics.h"
#include "online/rpc/rpc_request_controller.h"

namespace WexmoorPackages::Analytics {

/// Asks the game server whether recordings of play are wanted and for how many matches of an
/// installation, and uploads those that are as user files, by default only over Wi-Fi.
class GameplayUploader : public Engine::Service<GameplayUploader>,
                         public Cloud::Rpc::IRpcRequestInterface,
                         public Cloud::Rpc::IRpcUserFileUploaderInterface {
public:
    static constexpr int kSecondsBetweenUploadRequestRetries = 30;
    static constexpr int kSecondsBetweenSettingsRequestRetries = 30;
    static constexpr float kSecondsBetweenSettingsRefreshes = 3600;
    static constexpr int kDefaultCoreLoopsLimit = 4;
    static constexpr const char* kPlayerPrefInstallIDKey = "zq_gprec_installid";
    static constexpr const char* kPlayerPrefsCoreLoopLimitKey = "zq_gprec_corelooplimit";

    bool OnlyUploadWhenOnWifi = true;

    int CoreLoopLimit() const { return _coreLoopLimit; }
    const std::string& InstallationId() const { return _installGuid; }
    /// "gameplayrecording/<installation>-G<core loop>-B<block>"
    std::string FileNameOf(int coreLoopNumber, int blockNumber) const;
    /// Dropped if the server has said that it wants none.
    void AddUpload(std::vector<uint8_t> dataToUpload, int coreLoopNumber, int blockNumber);
    const Cloud::Rpc::RpcUserFileUploader& Uploads() const { return _fileUploader; }
    bool HasServerSettings() const { return _hasServerSettings; }
    bool IsAskingForSettings() const {
        return _requestControllerGetGameplayRecordingSettings.areRequestsPending();
    }

    bool ProcessJson(const std::string& className, const std::string& methodName,
                     const std::string& jsonString) override;
    bool UserFileUploadComplete(
        const std::string& uploadType,
        const Cloud::Rpc::RpcUserFileUploaderDataObject& uploadObject) override;

private:
    using SettingsRequest = Cloud::Rpc::CSUXMetrics::RpcRequestGetGameplayRecordingSettings;

    void OnCreateService() override;
    void Update() override;
    void RequestSettings();
    void SendUploads();

    std::string _installGuid;
    Cloud::Rpc::RpcRequestController<SettingsRequest>
        _requestControllerGetGameplayRecordingSettings{Cloud::Rpc::RpcRequestType::kSingleRequest,
                                                       kSecondsBetweenSettingsRequestRetries};
    Cloud::Rpc::RpcUserFileUploader _fileUploader{
        Cloud::Rpc::RpcUserFileUploaderType::kQueuedRequest, kSecondsBetweenUploadRequestRetries};
    bool _hasServerSettings = false, _sendGameplayRecordings = false;
    int32_t _coreLoopLimit = kDefaultCoreLoopsLimit;
    /// Real seconds of the last answer that said no success; a new request waits its interval.
    std::optional<float> _settingsRefusedAt;
};

}  // namespace WexmoorPackages::Analytics
