#pragma once

#include "shell/quality/device_render_settings.h"
#include "shell/quality/device_specifications.h"

/// The messages of the device report. A text that the device does not give is sent as "n/a".
namespace WexmoorPackages::AutoQualitySettings::CSDeviceQualitySettings {

inline constexpr const char* kRpcClassName = "csdevicequalitysettings";
inline constexpr const char* kRpcMethodPutDeviceInfo = "reportDeviceInfo";

struct RpcDeviceFullInfo {
    static RpcDeviceFullInfo FromDeviceInfo(const DeviceSpecifications& device);

    std::string SysDevicePlatform, SysDeviceType, SysDeviceModel;
    int SysMemoryMegabytes = 0, SysScreenWidth = 0, SysScreenHeight = 0, SysPixelCount = 0;
    int GfxMemoryMegabytes = 0, GfxShaderLevel = 0;
    std::string GfxDeviceName, GfxVendorName;
    bool GfxSupportsInstancing = false, GfxSupportsCompute = false;
    int CpuProcessorCount = 0, CpuProcessorFrequency = 0;
    std::string CpuProcessorName;
};

struct RpcRequestPutDeviceInfo {
    static RpcRequestPutDeviceInfo FromDeviceInfo(const DeviceSpecifications& device);

    std::string DevicePlatform, DeviceModel, GfxDeviceName;
    int GfxPixelCountRounded = 0;  ///< coarse, so that like screens count as one
    RpcDeviceFullInfo DeviceFullInfo;
};

using RpcResponseRenderSettings = DeviceRenderSettings;

struct RpcResponsePutDeviceInfo {
    std::optional<RpcResponseRenderSettings> RenderSettings;
    std::optional<std::string> DeviceID;
    bool Success = false;
};

}  // namespace WexmoorPackages::AutoQualitySettings::CSDeviceQualitySettings
