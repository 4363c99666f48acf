/*
 * Picks render settings for the device and applies them, first from the local database when the
 * service is created and later from the server's reply. Each update tries to send a device report,
 * which needs a synchronised cloud service and is repeated after a pause until a reply with
 * settings has been taken. Both sources write the same detected settings, from which the benchmark
 * score is read. The time of the last attempt and two flags, for a report under way and for one
 * that succeeded, decide whether another may start.
 */
#include "shell/quality/quality_settings_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/application.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/rpc.h"
#include "shell/quality/cs_device_quality_settings.h"
#include "shell/quality/device_database_accessor.h"
#include "shell/quality/device_tables.h"

namespace WexmoorPackages::AutoQualitySettings {
namespace {

namespace Log = Engine::Log;
namespace Report = CSDeviceQualitySettings;
using Tolvane::Cloud::CloudServices;

/// From the launch. After this nothing waits for the server any more.
constexpr float kPatienceSeconds = 3.0f;

// Any level other than 1 or 2 turns the filtering off.
Engine::AnisotropicFiltering FilteringOf(int anisoLevel) {
    using enum Engine::AnisotropicFiltering;
    return anisoLevel == 1 ? Enabled : anisoLevel == 2 ? Forced : Off;
}

// Rounds down to a power of two, so 6 gives 4 samples and 8 gives 8. Levels below 2 or above 8
// give 0, and this check also keeps negative levels from the unsigned cast.
int SamplesOf(int antialiasingLevel) {
    if (antialiasingLevel < 2 || antialiasingLevel > 8) return 0;
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(antialiasingLevel)));
}

/// Nothing if the call cannot start.
std::optional<Engine::Wait> TryConnect(Tolvane::Cloud::RemoteProcedureCall& call) {
    try {
        return call.Connect();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

ENGINE_TYPE(QualitySettingsManager, Engine::Component)
    .Field("AutoApplyRenderSettings", &QualitySettingsManager::AutoApplyRenderSettings)
    .Field("BenchmarkClassifyMedium", &QualitySettingsManager::BenchmarkClassifyMedium)
    .Field("BenchmarkClassifyHigh", &QualitySettingsManager::BenchmarkClassifyHigh)
    .Field("BenchmarkClassifyVeryHigh", &QualitySettingsManager::BenchmarkClassifyVeryHigh)
    .Field("SnorvelDatabaseAsset", &QualitySettingsManager::SnorvelDatabaseAsset)
    .Field("MinutesBetweenDataSendRetries", &QualitySettingsManager::MinutesBetweenDataSendRetries);

void QualitySettingsManager::OnCreateService() {
    // Stays empty if no asset is set, and the tables then have no rows.
    std::span<const std::uint8_t> file;
    if (SnorvelDatabaseAsset) file = SnorvelDatabaseAsset->Bytes;
    _deviceSpecifications = DeviceInformationRetrieval::GetDeviceSpecifications();
    _detectedRenderSettings =
        DeviceDatabaseAccessor::GetRenderSettings(ReadSnorvelDeviceDatabase(file));
    Log::Info(_deviceSpecifications.ToDebugString());
    // The settings are detected even if they are not applied, so the score and the class can be
    // asked for either way.
    if (!AutoApplyRenderSettings) return;

    Log::Info("Setting AutoQualitySettings: {}", _detectedRenderSettings.ToDebugString());
    Log::Info("AutoqualitySettings local GetDeviceBenchmarkClassification() == {}",
              Engine::NameOf(GetDeviceBenchmarkClassification()));
    ApplyDetectedRenderSettings();
}

// Checks the highest class first, so the three limits have to rise from Medium to VeryHigh. With
// the defaults 45000 is High, and exactly 30000 is High as well.
BenchmarkClassification QualitySettingsManager::Classify(int benchmark) const {
    using enum BenchmarkClassification;
    if (benchmark >= BenchmarkClassifyVeryHigh) return VeryHigh;
    if (benchmark >= BenchmarkClassifyHigh) return High;
    return benchmark >= BenchmarkClassifyMedium ? Medium : Low;
}

// A forced level is taken as the class itself, and the score then plays no part.
BenchmarkClassification QualitySettingsManager::GetDeviceBenchmarkClassification() const {
    const std::optional<int> forced = Engine::Quality().ForcedLevel;
    return forced ? static_cast<BenchmarkClassification>(*forced) : Classify(GetDeviceBenchmark());
}

int QualitySettingsManager::GetSystemMemoryMegabytes() const {
    constexpr int kStep = 250;
    // A multiple of 250 moves up as well: 3800 gives 4000, and 4000 gives 4250.
    return (_deviceSpecifications.SysMemoryMegabytes + kStep) / kStep * kStep;
}

void QualitySettingsManager::ApplyRenderSettings(const DeviceRenderSettings& settings) {
    // Comes before the check for a forced level, so the frame rate follows the settings even while
    // a tool holds the quality.
    Engine::Application::SetTargetFrameRate(settings.HintMaxFps);
    Engine::QualitySettings& quality = Engine::Quality();
    if (quality.ForcedLevel) return;
    quality.SetLevel(static_cast<int>(Classify(settings.Benchmark)));
    quality.MaximumShaderLod = settings.ShaderLod;
    quality.Anisotropic = FilteringOf(settings.AnisoLevel);
    quality.AntiAliasing = SamplesOf(settings.AntialiasingLevel);
}

// The given settings are not stored as the detected ones, so the score and the class still come
// from the database or the server.
void QualitySettingsManager::ForceSetRenderSettings(const DeviceRenderSettings& settings) {
    AutoApplyRenderSettings = false;
    ApplyRenderSettings(settings);
}

// Before the first attempt it waits while the cloud service is starting or is ready for a report.
// After that it waits only as long as the report is under way.
bool QualitySettingsManager::IsAwaitingServerSettings() const {
    if (Engine::Time::RealSinceStart() > kPatienceSeconds) return false;
    if (_timeLastDataSendAttempt) return _uploadDeviceInfoInProgress;
    return CloudServices::StartupInProgress() || CloudServices::Synchronised();
}

bool QualitySettingsManager::SendDeviceInfoToServer() {
    if (_deviceDataSuccessfullySent || _uploadDeviceInfoInProgress) return false;
    const float now = Engine::Time::RealSinceStart();
    const auto interval = static_cast<float>(60 * MinutesBetweenDataSendRetries);
    // Ten minutes make 600 seconds, counted from the start of the last attempt. The first report
    // has no such wait.
    if (_timeLastDataSendAttempt && now <= *_timeLastDataSendAttempt + interval) return false;
    // Returns before the time is noted, so a missing connection costs no waiting interval and the
    // next update tries again.
    if (!CloudServices::Synchronised()) return false;

    _timeLastDataSendAttempt = now;
    // Set before the routine starts, because the routine clears it. In the other order, a routine
    // that ended at once would leave it set and block later reports.
    _uploadDeviceInfoInProgress = true;
    StartRoutine(UploadDeviceInfo());
    return true;
}

Engine::Routine QualitySettingsManager::UploadDeviceInfo() {
    using Request = Report::RpcRequestPutDeviceInfo;
    Tolvane::Cloud::RPC<Request> call(
        Report::kRpcClassName, Report::kRpcMethodPutDeviceInfo,
        Request::FromDeviceInfo(DeviceInformationRetrieval::GetDeviceSpecifications()));
    const std::optional<Engine::Wait> answer = TryConnect(call);
    if (answer) co_await *answer;

    // Cleared whether or not the call could start, so that a failure can be followed by another
    // attempt.
    _uploadDeviceInfoInProgress = false;
    if (!answer || call.IsAnyError()) {
        Log::Info("DeviceServerComms.UploadDeviceInfo Upload of Device Info Errored!");
        co_return;
    }
    // A reply without usable settings leaves this false, and the report is sent again after the
    // interval.
    _deviceDataSuccessfullySent = ApplyHttpResponse(call.JSONResponse().value_or(""));
}

bool QualitySettingsManager::ApplyHttpResponse(const std::string& json) {
    Log::Info("DeviceServerComms.UploadDeviceInfo Upload of Device Info Response = {}", json);
    Report::RpcResponsePutDeviceInfo response;
    try {
        response = Engine::FromJson<Report::RpcResponsePutDeviceInfo>(json);
    } catch (const Engine::JsonError& failure) {
        Log::Warning("The answer to the device report cannot be read: {}", failure.what());
    }
    if (!response.Success || !response.RenderSettings) return false;

    _detectedRenderSettings = *response.RenderSettings;
    // After a forced set the server's settings are still stored as the detected ones, but not
    // applied.
    if (AutoApplyRenderSettings) ApplyDetectedRenderSettings();
    Log::Info("DeviceServerComms.UploadDeviceInfo DeviceID = {}", response.DeviceID.value_or(""));
    return true;
}

}  // namespace WexmoorPackages::AutoQualitySettings
