/*
 * Turns the specifications of a device into the messages of the device report and registers their
 * fields by name. The request is built on top of the full description: it repeats a few of its
 * values at the top level, adds a coarse screen size and carries the full description along.
 */
#include "shell/quality/cs_device_quality_settings.h"

#include "engine/core/type_table.h"

namespace WexmoorPackages::AutoQualitySettings::CSDeviceQualitySettings {
namespace {

// Stands in for an optional text without a value, so the message fields can be plain strings.
constexpr const char* kUnknown = "n/a";
// The size in pixels of the blocks in which a screen is measured for the rounded count.
constexpr int kBlockWidth = 128, kBlockHeight = 180;

}  // namespace

ENGINE_TYPE(RpcDeviceFullInfo)
    .Field("SysDevicePlatform", &RpcDeviceFullInfo::SysDevicePlatform)
    .Field("SysDeviceType", &RpcDeviceFullInfo::SysDeviceType)
    .Field("SysDeviceModel", &RpcDeviceFullInfo::SysDeviceModel)
    .Field("SysMemoryMegabytes", &RpcDeviceFullInfo::SysMemoryMegabytes)
    .Field("SysScreenWidth", &RpcDeviceFullInfo::SysScreenWidth)
    .Field("SysScreenHeight", &RpcDeviceFullInfo::SysScreenHeight)
    .Field("SysPixelCount", &RpcDeviceFullInfo::SysPixelCount)
    .Field("GfxMemoryMegabytes", &RpcDeviceFullInfo::GfxMemoryMegabytes)
    .Field("GfxShaderLevel", &RpcDeviceFullInfo::GfxShaderLevel)
    .Field("GfxDeviceName", &RpcDeviceFullInfo::GfxDeviceName)
    .Field("GfxVendorName", &RpcDeviceFullInfo::GfxVendorName)
    .Field("GfxSupportsInstancing", &RpcDeviceFullInfo::GfxSupportsInstancing)
    .Field("GfxSupportsCompute", &RpcDeviceFullInfo::GfxSupportsCompute)
    .Field("CpuProcessorCount", &RpcDeviceFullInfo::CpuProcessorCount)
    .Field("CpuProcessorFrequency", &RpcDeviceFullInfo::CpuProcessorFrequency)
    .Field("CpuProcessorName", &RpcDeviceFullInfo::CpuProcessorName);

ENGINE_TYPE(RpcRequestPutDeviceInfo)
    .Field("DevicePlatform", &RpcRequestPutDeviceInfo::DevicePlatform)
    .Field("DeviceModel", &RpcRequestPutDeviceInfo::DeviceModel)
    .Field("GfxDeviceName", &RpcRequestPutDeviceInfo::GfxDeviceName)
    .Field("GfxPixelCountRounded", &RpcRequestPutDeviceInfo::GfxPixelCountRounded)
    .Field("DeviceFullInfo", &RpcRequestPutDeviceInfo::DeviceFullInfo);

ENGINE_TYPE(RpcResponsePutDeviceInfo)
    .Field("RenderSettings", &RpcResponsePutDeviceInfo::RenderSettings)
    .Field("DeviceID", &RpcResponsePutDeviceInfo::DeviceID)
    .Field("Success", &RpcResponsePutDeviceInfo::Success);

// Platform and type are sent as the names of their enumerators, so renaming one changes the
// report. The initializers must stay in the order in which the struct declares its fields, as C++
// demands.
RpcDeviceFullInfo RpcDeviceFullInfo::FromDeviceInfo(const DeviceSpecifications& device) {
    return {.SysDevicePlatform = Engine::NameOf(device.SysDevicePlatform),
            .SysDeviceType = Engine::NameOf(device.SysDeviceType),
            .SysDeviceModel = device.SysDeviceModel.value_or(kUnknown),
            .SysMemoryMegabytes = device.SysMemoryMegabytes,
            .SysScreenWidth = device.SysScreenWidth,
            .SysScreenHeight = device.SysScreenHeight,
            .SysPixelCount = device.SysPixelCount,
            .GfxMemoryMegabytes = device.GfxMemoryMegabytes,
            .GfxShaderLevel = device.GfxShaderLevel,
            .GfxDeviceName = device.GfxDeviceName.value_or(kUnknown),
            .GfxVendorName = device.GfxVendorName.value_or(kUnknown),
            .GfxSupportsInstancing = device.GfxSupportsInstancing,
            .GfxSupportsCompute = device.GfxSupportsCompute,
            .CpuProcessorCount = device.CpuProcessorCount,
            .CpuProcessorFrequency = device.CpuProcessorFrequency,
            .CpuProcessorName = device.CpuProcessorName.value_or(kUnknown)};
}

// Takes the top-level values from the full description and not from the device, so both parts
// agree, "n/a" included. The rounded count is a number of whole blocks, not of pixels: 1920 x 1080
// gives 15 * 6 = 90, and 1930 x 1100 gives 90 too. Each division drops its remainder before the
// multiplication, so a side shorter than its block makes the count 0.
RpcRequestPutDeviceInfo RpcRequestPutDeviceInfo::FromDeviceInfo(
    const DeviceSpecifications& device) {
    const auto full = RpcDeviceFullInfo::FromDeviceInfo(device);
    return {.DevicePlatform = full.SysDevicePlatform,
            .DeviceModel = full.SysDeviceModel,
            .GfxDeviceName = full.GfxDeviceName,
            .GfxPixelCountRounded =
                (full.SysScreenWidth / kBlockWidth) * (full.SysScreenHeight / kBlockHeight),
            .DeviceFullInfo = full};
}

}  // namespace WexmoorPackages::AutoQualitySettings::CSDeviceQualitySettings
