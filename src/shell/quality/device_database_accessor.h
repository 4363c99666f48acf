#pragma once

#include "shell/quality/device_render_settings.h"

namespace WexmoorPackages::SnorvelDb {
class SnorvelDatabase;
}

/// Finds the most specific settings that the device database has for this device.
namespace WexmoorPackages::AutoQualitySettings::DeviceDatabaseAccessor {

inline constexpr int kConfidenceLevelBuiltInDefault = 0;
inline constexpr int kConfidenceLevelPlatformDefault = 10;
inline constexpr int kConfidenceLevelNearMatchedGpu = 30;
inline constexpr int kConfidenceLevelNearMatchedDevice = 30;
inline constexpr int kConfidenceLevelExactMatchedGpu = 60;
inline constexpr int kConfidenceLevelExactMatchedDevice = 80;
inline constexpr int kConfidenceLevelExactMatchedDeviceAndGpu = 90;

/// The built-in defaults where nothing fits, or a pattern is faulty.
DeviceRenderSettings GetRenderSettings(const SnorvelDb::SnorvelDatabase& database);
DeviceRenderSettings GetBuiltInDefaults();

}  // namespace WexmoorPackages::AutoQualitySettings::DeviceDatabaseAccessor
