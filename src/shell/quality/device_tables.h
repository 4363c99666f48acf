#pragma once

#include "shell/quality/snorvel/snorvel_database.h"

/// The rows of the device database, which is baked from content/sources/devices.
namespace WexmoorPackages::AutoQualitySettings {

/// The columns of every table that gives settings.
struct DbRenderSettingsColumns {
    std::string SettingsGuid;
    int Benchmark = 0, ShaderLod = 0, AnisoLevel = 0, AntiAliasingLevel = 0;
    int HintRealtimeShadows = 0, HintMaxFps = 0;
};

struct DbTableAndroidGpuDetectionRegex {
    static constexpr const char* kTable = "android_gpu_type_detection_regex";

    int GpuVendorId = 0;
    std::string GpuVendorName;
    SnorvelDb::NullableString GpuVendorRegex;  ///< group 2 is the model
};

struct DbTableAndroidGpuRenderSettings : DbRenderSettingsColumns {
    static constexpr const char* kTable = "android_gpu_render_settings";

    int GpuId = 0, GpuVendorId = 0;
    std::string GpuModel;
    SnorvelDb::NullableString GpuNearMatcherRegex;  ///< group 2 is the model's number
    int ScreenPixelCount = 0;
};

struct DbTableAppleDeviceDetectionRegex {
    static constexpr const char* kTable = "apple_device_type_detection_regex";

    int DeviceId = 0;
    SnorvelDb::NullableString DeviceRegex;  ///< groups 2 and 3 are the generation and version
};

struct DbTableAppleDeviceRenderSettings : DbRenderSettingsColumns {
    static constexpr const char* kTable = "apple_device_render_settings";

    int DeviceId = 0, Generation = 0, Version = 0;
    std::string SettingsName;
};

struct DbTableDeviceSpecificRenderSettings : DbRenderSettingsColumns {
    static constexpr const char* kTable = "device_specific_render_settings";

    std::string Platform, DeviceBrandAndModel;
    int GpuVendorId = 0;
    std::string GpuModel, SettingsName;
};

struct DbTablePlatformDefaultRenderSettings : DbRenderSettingsColumns {
    static constexpr const char* kTable = "platform_default_render_settings";

    std::string Platform;
    int HardwareTier = 0;
};

/// The six tables, with what can be read of the file. They are all empty if nothing can.
SnorvelDb::SnorvelDatabase ReadSnorvelDeviceDatabase(std::span<const std::uint8_t> file);

}  // namespace WexmoorPackages::AutoQualitySettings
