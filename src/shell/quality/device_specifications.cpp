/*
 * Gathers the platform, model, screen, graphics and processor facts of the running device into one
 * record, and can print that record for the log. The platform is matched by name first and the
 * kind of device follows from it: from the model on iOS, from the screen's diagonal on Android,
 * and from the platform alone elsewhere. Nothing is cached here, so each call reads the system
 * again and sees its present state.
 */
#include "shell/quality/device_specifications.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/text/format.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"

namespace WexmoorPackages::AutoQualitySettings {

// The names stand in the order of the enumerators. A new platform has to go into the same place in
// both lists, or the names after it shift by one.
ENGINE_ENUM(DeviceSpecifications::DevicePlatform)
    .Values({"iOS", "tvOS", "Android", "Windows", "Mac", "Linux", "PS4", "XboxOne", "Switch",
             "WebGL", "Other"});
ENGINE_ENUM(DeviceSpecifications::DeviceType)
    .Values({"Phone", "Tablet", "Desktop", "Console", "TV", "Watch"});

std::string DeviceSpecifications::ToDebugString() const {
    return Engine::Format(
        "DevicePlatform: {0} DeviceModel: {1} DeviceType: {2} DeviceGen: {3}, {4} Memory(MB): {5}"
        " ScreenW: {6} ScreenH: {7} PixelCount:{8} GfxMemory: {9} GfxShaderLev: {10}"
        " GfxDevice: {11} GfxVendor: {12} GfxInstancing: {13} GfxCompute: {14} CpuCount: {15}"
        " CpuFreq: {16} CpuName: {17}",
        Engine::NameOf(SysDevicePlatform), SysDeviceModel.value_or(""),
        Engine::NameOf(SysDeviceType), SysDeviceGeneration, SysDeviceVersion, SysMemoryMegabytes,
        SysScreenWidth, SysScreenHeight, SysPixelCount, GfxMemoryMegabytes, GfxShaderLevel,
        GfxDeviceName.value_or(""), GfxVendorName.value_or(""), GfxSupportsInstancing,
        GfxSupportsCompute, CpuProcessorCount, CpuProcessorFrequency,
        CpuProcessorName.value_or(""));
}

namespace DeviceInformationRetrieval {
namespace {

using Engine::SystemInfo;
using Platform = DeviceSpecifications::DevicePlatform;
using Type = DeviceSpecifications::DeviceType;

// In inches. A diagonal of exactly 7 already counts as a tablet.
constexpr float kDiagonalLengthTabletThreshold = 7.0f;
// Lies below the tablet threshold, so an Android device whose density is unknown is classed as a
// phone.
constexpr float kAssumedDiagonalInches = 5.0f;

// The left side is the text that the engine reports, which can differ from the enumerator's own
// name, as "Mac OS X" does from Mac. The comparison is exact, and a text not listed here ends up
// as Other.
constexpr std::pair<std::string_view, Platform> kPlatforms[] = {
    {"iOS", Platform::iOS},
    {"tvOS", Platform::tvOS},
    {"Android", Platform::Android},
    {"Windows", Platform::Windows},
    {"Mac OS X", Platform::Mac},
    {"Linux", Platform::Linux},
    {"PlayStation 4", Platform::PS4},
    {"Xbox One", Platform::XboxOne},
    {"Nintendo Switch", Platform::Switch},
    {"Emscripten", Platform::WebGL},
};

struct AppleModel {
    Type type = Type::Phone;
    int generation = 0, version = 0;
};

// Gives 0 for text that is no number and for one too large for an int, so "99999999999" becomes 0
// instead of wrapping round.
int StringToInt(const std::string& text) {
    const long long number = Engine::ParseInteger(text).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

/// Reads a model such as "iPhone12,3".
AppleModel GetAppleModel() {
    constexpr std::pair<std::string_view, Type> kFamilies[] = {{"iPhone", Type::Phone},
                                                               {"iPad", Type::Tablet},
                                                               {"Watch", Type::Watch},
                                                               {"AppleTV", Type::TV}};
    const auto& model = SystemInfo::Current().model;
    // Only iOS passes this check, so generation and version stay 0 on every other platform. An iOS
    // device that reports no model leaves here too, as a desktop.
    if (GetDevicePlatform() != Platform::iOS || !model) return {Type::Desktop};
    for (const auto& [prefix, type] : kFamilies) {
        if (!model->starts_with(prefix)) continue;
        // Builds, for instance, "iPhone([0-9]+),([0-9]+)", which splits "iPhone12,3" into
        // generation 12 and version 3.
        const Engine::Regex numbers(std::string(prefix) + "([0-9]+),([0-9]+)",
                                    Engine::Regex::Case::Ignored);
        const auto match = numbers.Search(*model);
        // The family is known even if the numbers are not, so the type is kept and both numbers
        // stay 0.
        if (!match) return {type};
        return {type, StringToInt((*match)[1]), StringToInt((*match)[2])};
    }
    // An iOS model of no listed family, such as "iPod9,1", counts as a phone with generation and
    // version 0.
    return {};
}

}  // namespace

Platform GetDevicePlatform() {
    for (const auto& [name, platform] : kPlatforms) {
        if (name == SystemInfo::Current().platform) return platform;
    }
    return Platform::Other;
}

Type GetDeviceType() {
    switch (GetDevicePlatform()) {
        case Platform::iOS: return GetAppleModel().type;
        case Platform::tvOS: return Type::TV;
        case Platform::Android:
            // A screen of 2560 by 1600 pixels at 320 dpi measures about 3019 / 320 = 9.4 inches,
            // which makes it a tablet.
            return AndroidGetDiagonalLengthInches() >= kDiagonalLengthTabletThreshold ? Type::Tablet
                                                                                      : Type::Phone;
        case Platform::PS4:
        case Platform::XboxOne:
        case Platform::Switch: return Type::Console;
        default: return Type::Desktop;
    }
}

// All Windows machines share the model "PC", whatever the system reports. Elsewhere the result is
// empty if the system gives no model.
std::optional<std::string> GetDeviceModel() {
    return GetDevicePlatform() == Platform::Windows ? "PC" : SystemInfo::Current().model;
}

float AndroidGetDiagonalLengthInches() {
    if (GetDevicePlatform() != Platform::Android) return kAssumedDiagonalInches;
    const SystemInfo& system = SystemInfo::Current();
    Engine::Log::Info("XDPI={}", system.horizontalDpi);
    Engine::Log::Info("YDPI={}", system.verticalDpi);
    // The larger density gives the smaller diagonal, so where the two axes disagree the result
    // leans towards a phone. It also copes with one axis being reported as 0.
    const float dpi = std::max(system.horizontalDpi, system.verticalDpi);
    return dpi > 0 ? glm::length(Engine::Screen::Size()) / dpi : kAssumedDiagonalInches;
}

DeviceSpecifications GetDeviceSpecifications() {
    const SystemInfo& system = SystemInfo::Current();
    const AppleModel apple = GetAppleModel();
    return {.SysDevicePlatform = GetDevicePlatform(),
            .SysDeviceType = GetDeviceType(),
            .SysDeviceModel = GetDeviceModel(),
            .SysDeviceGeneration = apple.generation,
            .SysDeviceVersion = apple.version,
            .SysMemoryMegabytes = system.memoryMegabytes,
            .SysScreenWidth = Engine::Screen::Width(),
            .SysScreenHeight = Engine::Screen::Height(),
            .SysPixelCount = Engine::Screen::Width() * Engine::Screen::Height(),
            .GfxMemoryMegabytes = system.graphicsMemoryMegabytes,
            .GfxShaderLevel = system.shaderLevel,
            .GfxDeviceName = system.graphicsDevice,
            .GfxVendorName = system.graphicsVendor,
            .GfxSupportsInstancing = system.supportsInstancing,
            .GfxSupportsCompute = system.supportsCompute,
            .CpuProcessorCount = system.processorCount,
            .CpuProcessorFrequency = system.processorMegahertz,
            .CpuProcessorName = system.processor};
}

}  // namespace DeviceInformationRetrieval
}  // namespace WexmoorPackages::AutoQualitySettings
