#pragma once

#include "engine/scene/service.h"
#include "shell/quality/benchmark_classification.h"
#include "shell/quality/device_render_settings.h"
#include "shell/quality/device_specifications.h"

namespace WexmoorPackages::SnorvelDb {
struct SnorvelFile;
}

namespace WexmoorPackages::AutoQualitySettings {

/// Decides how much drawing the device can take: at first by the device database, then by the
/// server's answer to a report of the device. A level that a tool has forced holds over both.
class QualitySettingsManager : public Engine::Service<QualitySettingsManager> {
public:
    bool AutoApplyRenderSettings = true;
    /// The lowest score of each class.
    int BenchmarkClassifyMedium = 16000;
    int BenchmarkClassifyHigh = 30000;
    int BenchmarkClassifyVeryHigh = 60000;
    std::shared_ptr<SnorvelDb::SnorvelFile> SnorvelDatabaseAsset;
    int MinutesBetweenDataSendRetries = 10;

    BenchmarkClassification GetDeviceBenchmarkClassification() const;
    int GetDeviceBenchmark() const { return _detectedRenderSettings.Benchmark; }
    const DeviceRenderSettings& GetDetectedRenderSettings() const {
        return _detectedRenderSettings;
    }
    /// The server's first answer is due any moment. What is built once, for the class of that
    /// moment, does well to wait.
    bool IsAwaitingServerSettings() const;

    auto GetPlatform() const { return _deviceSpecifications.SysDevicePlatform; }
    auto GetDeviceType() const { return _deviceSpecifications.SysDeviceType; }
    const auto& GetDeviceModel() const { return _deviceSpecifications.SysDeviceModel; }
    /// The next multiple of 250 above what the system reports, which is short of what is fitted.
    int GetSystemMemoryMegabytes() const;

    void ApplyRenderSettings(const DeviceRenderSettings& settings);
    void ApplyDetectedRenderSettings() { ApplyRenderSettings(_detectedRenderSettings); }
    /// Applies them, and keeps the server's from replacing them.
    void ForceSetRenderSettings(const DeviceRenderSettings& settings);

    /// Starts a report if one is due.
    bool SendDeviceInfoToServer();
    /// Takes the server's settings from its reply. False if it holds none.
    bool ApplyHttpResponse(const std::string& json);

private:
    void OnCreateService() override;
    void Update() override { SendDeviceInfoToServer(); }
    BenchmarkClassification Classify(int benchmark) const;
    Engine::Routine UploadDeviceInfo();

    DeviceSpecifications _deviceSpecifications;
    DeviceRenderSettings _detectedRenderSettings;
    std::optional<float> _timeLastDataSendAttempt;  ///< real seconds
    bool _uploadDeviceInfoInProgress = false;
    bool _deviceDataSuccessfullySent = false;
};

}  // namespace WexmoorPackages::AutoQualitySettings
