#pragma once

#include <string>

namespace WexmoorPackages::AutoQualitySettings {

/// What a device should draw with, from the device database or from the server.
struct DeviceRenderSettings {
    std::string SettingsName, SettingsGuid;
    int ConfidenceLevel = 0;  ///< how closely they were matched to the device
    int Benchmark = 0;        ///< the device's performance score
    int ShaderLod = 0;
    int AnisoLevel = 0;  ///< 1 allows anisotropic filtering, 2 forces it
    int AntialiasingLevel = 0;
    bool HintRealtimeShadows = false;
    int HintMaxFps = 0;

    std::string ToDebugString() const;
};

}  // namespace WexmoorPackages::AutoQualitySettings
