#pragma once

#include <optional>
#include <string>

namespace WexmoorPackages::AutoQualitySettings {

/// The facts by which a device is judged.
struct DeviceSpecifications {
    /// The names are stored in the device database, and sent to the server.
    enum class DevicePlatform {
        iOS,
        tvOS,
        Android,
        Windows,
        Mac,
        Linux,
        PS4,
        XboxOne,
        Switch,
        WebGL,
        Other,
    };
    enum class DeviceType { Phone, Tablet, Desktop, Console, TV, Watch };

    DevicePlatform SysDevicePlatform = DevicePlatform::Other;
    DeviceType SysDeviceType = DeviceType::Desktop;
    std::optional<std::string> SysDeviceModel;
    int SysDeviceGeneration = 0, SysDeviceVersion = 0;  ///< the two numbers of an Apple model
    int SysMemoryMegabytes = 0;
    int SysScreenWidth = 0, SysScreenHeight = 0, SysPixelCount = 0;
    int GfxMemoryMegabytes = 0, GfxShaderLevel = 0;
    std::optional<std::string> GfxDeviceName, GfxVendorName;
    bool GfxSupportsInstancing = false, GfxSupportsCompute = false;
    int CpuProcessorCount = 0;
    int CpuProcessorFrequency = 0;  ///< MHz
    std::optional<std::string> CpuProcessorName;

    std::string ToDebugString() const;
};

/// Reads `Engine::SystemInfo` and the screen, anew on every call.
namespace DeviceInformationRetrieval {

DeviceSpecifications GetDeviceSpecifications();
DeviceSpecifications::DevicePlatform GetDevicePlatform();
DeviceSpecifications::DeviceType GetDeviceType();
std::optional<std::string> GetDeviceModel();
/// That of a phone where it is not known.
float AndroidGetDiagonalLengthInches();

}  // namespace DeviceInformationRetrieval
}  // namespace WexmoorPackages::AutoQualitySettings
