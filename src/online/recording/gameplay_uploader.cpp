/*
 * Gates and sends finished recordings according to settings fetched from the server. Each Update
 * first asks for settings when they are missing or stale, then sends what is queued if recordings
 * are wanted. The answer arrives in ProcessJson, which sets the flags that SendUploads and
 * AddUpload go by. Until the first good answer, uploads are queued but not sent.
 */
#include "online/recording/gameplay_uploader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/serial/encodings.h"
#include "engine/serial/json.h"
#include "engine/serial/preferences.h"
#include "sdk/community/device/reachability.h"

namespace WexmoorPackages::Analytics {

namespace Prefs = Engine::Preferences;
namespace UxMetrics = Cloud::Rpc::CSUXMetrics;
using Cloud::Rpc::SecondsNow;

ENGINE_TYPE(GameplayUploader, Engine::Component)
    .Field("OnlyUploadWhenOnWifi", &GameplayUploader::OnlyUploadWhenOnWifi);

void GameplayUploader::OnCreateService() {
    _installGuid = Prefs::GetString(kPlayerPrefInstallIDKey);
    // Created once and stored, so that file names from one installation keep the same prefix
    // across launches.
    if (_installGuid.empty()) {
        _installGuid = Engine::NewGuid();
        Prefs::SetString(kPlayerPrefInstallIDKey, _installGuid);
    }
    // The limit from the last good answer applies until the server replies again; an installation
    // without one starts at 4.
    _coreLoopLimit = Prefs::GetInt(kPlayerPrefsCoreLoopLimitKey, kDefaultCoreLoopsLimit);
}

void GameplayUploader::Update() {
    RequestSettings();
    SendUploads();
}

void GameplayUploader::RequestSettings() {
    auto& settings = _requestControllerGetGameplayRecordingSettings;
    const bool refusedLately = _settingsRefusedAt && SecondsNow() - *_settingsRefusedAt <=
                                                         kSecondsBetweenSettingsRequestRetries;
    // Asks at once while there are no settings and again once the last success is over an hour
    // old, but not within 30 seconds of a refusal.
    if (!settings.areRequestsPending() && !refusedLately &&
        (!_hasServerSettings ||
         settings.getTimeSinceLastSuccess() > kSecondsBetweenSettingsRefreshes))
        settings.putRequestData({});
    if (!settings.shouldMakeRequest()) return;
    settings.setRequestInProgress();
    StartRoutine(settings.RpcHttpRequest(UxMetrics::kRpcClassName,
                                         UxMetrics::kRpcMethodGetGameplayRecordingSettings, this));
}

void GameplayUploader::SendUploads() {
    if (!_sendGameplayRecordings) {
        // A clear no from the server empties the queue; with no answer yet, the queue is kept and
        // waits.
        if (_hasServerSettings) _fileUploader.ClearAllRequestsPending();
        return;
    }
    // Off Wi-Fi the queue is left as it is, and a later Update tries again.
    if (OnlyUploadWhenOnWifi && !Tolvane::Networking::Reachability::IsReachableViaWifi()) return;
    if (!_fileUploader.shouldMakeRequest()) return;
    _fileUploader.setRequestInProgress();
    StartRoutine(_fileUploader.UploadData("GameplayData", this));
}

bool GameplayUploader::ProcessJson(const std::string& className, const std::string& methodName,
                                   const std::string& jsonString) {
    if (className != UxMetrics::kRpcClassName ||
        methodName != UxMetrics::kRpcMethodGetGameplayRecordingSettings)
        return false;
    UxMetrics::RpcResponseGetGameplayRecordingSettings response;
    try {
        response = Engine::FromJson<decltype(response)>(jsonString);
    } catch (const Engine::JsonError&) {
        // Unreadable JSON counts as a refusal, so it starts the same 30-second wait. Settings from
        // an earlier good answer stay in force.
        response.Success = false;
    }
    if (!response.Success) {
        _settingsRefusedAt = SecondsNow();
        return false;
    }
    _settingsRefusedAt.reset();
    _hasServerSettings = true;
    _sendGameplayRecordings = response.SendGameplayRecordings;
    _coreLoopLimit = response.CoreLoopLimit;
    Prefs::SetInt(kPlayerPrefsCoreLoopLimitKey, _coreLoopLimit);
    return true;
}

std::string GameplayUploader::FileNameOf(int coreLoopNumber, int blockNumber) const {
    return fmt::format("gameplayrecording/{}-G{}-B{}", _installGuid, coreLoopNumber, blockNumber);
}

void GameplayUploader::AddUpload(std::vector<uint8_t> dataToUpload, int coreLoopNumber,
                                 int blockNumber) {
    // Before the first answer the flag is false merely by default, so the recording is still
    // queued.
    if (_hasServerSettings && !_sendGameplayRecordings) return;
    _fileUploader.putRequestData(
        {"", FileNameOf(coreLoopNumber, blockNumber), false, std::move(dataToUpload)});
}

bool GameplayUploader::UserFileUploadComplete(const std::string&,
                                              const Cloud::Rpc::RpcUserFileUploaderDataObject&) {
    Engine::Log::Info("Gameplay rec uploaded.");
    return true;
}

}  // namespace WexmoorPackages::Analytics
