/*
 * Looks up render settings for the current device by going from the most specific table to the
 * most general. Regex rows first turn the raw device or GPU name into ids and numbers, and these
 * select a row of settings. An Android device tries its own model, then its GPU, then the GPU with
 * the nearest number; an Apple mobile device tries its own numbers, then an earlier model. What
 * finds nothing falls back to the platform's row and at last to the built-in values. Each result
 * carries a confidence level that tells which step found it.
 */
#include "shell/quality/device_database_accessor.h"

#include "engine/core/log.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/text/unicode.h"
#include "shell/quality/device_specifications.h"
#include "shell/quality/device_tables.h"

namespace WexmoorPackages::AutoQualitySettings::DeviceDatabaseAccessor {
namespace {

using Database = SnorvelDb::SnorvelDatabase;
using Platform = DeviceSpecifications::DevicePlatform;
using Found = std::optional<DeviceRenderSettings>;

struct GpuInfo {
    int GpuVendorId = 0;
    std::string GpuVendorName, GpuModel;
};

struct AppleDeviceInfo {
    int DeviceId = 0, Generation = 0, Version = 0;
};

// A table that the database lacks reads as one without rows, so the queries below simply find
// nothing.
template <class Row>
std::span<const Row> RowsOf(const Database& database) {
    const auto* table = database.GetTable<Row>(Row::kTable);
    return table ? table->Rows() : std::span<const Row>();
}

// Copies the columns that the settings tables share. The caller passes the name and confidence,
// which depend on how the row was found. Only a 1 in the shadow column counts as true.
DeviceRenderSettings SettingsOf(const DbRenderSettingsColumns& row, std::string name,
                                int confidenceLevel) {
    return {.SettingsName = std::move(name),
            .SettingsGuid = row.SettingsGuid,
            .ConfidenceLevel = confidenceLevel,
            .Benchmark = row.Benchmark,
            .ShaderLod = row.ShaderLod,
            .AnisoLevel = row.AnisoLevel,
            .AntialiasingLevel = row.AntiAliasingLevel,
            .HintRealtimeShadows = row.HintRealtimeShadows == 1,
            .HintMaxFps = row.HintMaxFps};
}

/// Groups 2 and 3, which are empty where the pattern has none. Throws for a faulty pattern.
std::optional<std::pair<std::string, std::string>> Capture(const SnorvelDb::NullableString& pattern,
                                                           std::string_view text) {
    const Engine::Regex regex(pattern.value_or(""), Engine::Regex::Case::Ignored);
    // A null pattern counts as faulty too. The exception ends the whole lookup, not just this row,
    // and GetRenderSettings catches it.
    if (!pattern || !regex.IsValid())
        throw std::runtime_error(fmt::format("'{}' is not a pattern", pattern.value_or("")));
    auto groups = regex.Search(text);
    if (!groups) return std::nullopt;
    // Padding to four entries makes indexes 2 and 3 valid however few groups the pattern has.
    groups->resize(4);
    return std::pair((*groups)[2], (*groups)[3]);
}

// Null as well for a number that does not fit an int, so the cast cannot change the value.
std::optional<int> ParseInt(const std::string& text) {
    const auto number = Engine::ParseInteger(text);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

/// Hardware is not told apart by tier, so every device is of tier 0.
Found QueryPlatformDefaultSettings(const Database& database, Platform platform) {
    for (const auto& row : RowsOf<DbTablePlatformDefaultRenderSettings>(database)) {
        if (row.Platform != Engine::NameOf(platform) || row.HardwareTier != 0) continue;
        return SettingsOf(row, fmt::format("Platform:{}-{}", row.Platform, row.HardwareTier),
                          kConfidenceLevelPlatformDefault);
    }
    return std::nullopt;
}

// The first row whose pattern fits decides the vendor, so the order of the rows matters where
// patterns overlap. The model is the text of group 2.
std::optional<GpuInfo> QueryAndroidGpuInfo(const Database& database, std::string_view gpuName) {
    for (const auto& row : RowsOf<DbTableAndroidGpuDetectionRegex>(database)) {
        if (const auto groups = Capture(row.GpuVendorRegex, gpuName))
            return GpuInfo{row.GpuVendorId, row.GpuVendorName, groups->first};
    }
    return std::nullopt;
}

Found QueryDeviceSpecificRenderSettings(const Database& database, Platform platform,
                                        std::string_view brandAndModel, const GpuInfo& gpu) {
    for (const auto& row : RowsOf<DbTableDeviceSpecificRenderSettings>(database)) {
        // The model is compared without regard to case, but the GPU has to match exactly: the same
        // model with another GPU is not this device.
        if (row.Platform != Engine::NameOf(platform) ||
            !Engine::EqualsIgnoringCase(row.DeviceBrandAndModel, brandAndModel) ||
            row.GpuModel != gpu.GpuModel || row.GpuVendorId != gpu.GpuVendorId) {
            continue;
        }
        return SettingsOf(row,
                          fmt::format("Device:{}-{}-{}-{}", row.Platform, row.SettingsName,
                                      gpu.GpuVendorName, gpu.GpuModel),
                          kConfidenceLevelExactMatchedDevice);
    }
    return std::nullopt;
}

Found QueryAndroidGpuRenderSettings(const Database& database, const GpuInfo& gpu,
                                    int confidenceLevel) {
    for (const auto& row : RowsOf<DbTableAndroidGpuRenderSettings>(database)) {
        if (row.GpuVendorId != gpu.GpuVendorId || row.GpuModel != gpu.GpuModel) continue;
        return SettingsOf(row, fmt::format("Gpu:{}-{}", gpu.GpuVendorName, row.GpuModel),
                          confidenceLevel);
    }
    return std::nullopt;
}

// Null if the pattern does not fit or group 2 is no number. The result is a long long so that the
// difference of two such numbers cannot overflow.
std::optional<long long> ModelNumber(const std::string& pattern, std::string_view model) {
    const auto groups = Capture(pattern, model);
    return groups ? ParseInt(groups->first) : std::nullopt;
}

// Picks the GPU of the same vendor whose model number is closest. With 530 detected and 512 and
// 540 listed, the distances are 18 and 10, so 540 wins.
Found QueryAndroidNearestGpuRenderSettings(const Database& database, GpuInfo gpu) {
    const DbTableAndroidGpuRenderSettings* nearest = nullptr;
    long long smallestDistance = 0;
    for (const auto& row : RowsOf<DbTableAndroidGpuRenderSettings>(database)) {
        if (row.GpuVendorId != gpu.GpuVendorId || !row.GpuNearMatcherRegex) continue;
        // Both numbers are read with the row's own pattern, so they are comparable. A row whose
        // pattern does not fit both models is skipped.
        const auto detected = ModelNumber(*row.GpuNearMatcherRegex, gpu.GpuModel);
        const auto listed = ModelNumber(*row.GpuNearMatcherRegex, row.GpuModel);
        if (!detected || !listed) continue;
        const long long distance = std::abs(*detected - *listed);
        // On a tie the earlier row stays.
        if (nearest && distance >= smallestDistance) continue;
        nearest = &row;
        smallestDistance = distance;
    }
    if (!nearest) return std::nullopt;
    // Changes only this function's copy, so that the exact query finds the nearest row by its
    // model and gives it the lower confidence.
    gpu.GpuModel = nearest->GpuModel;
    return QueryAndroidGpuRenderSettings(database, gpu, kConfidenceLevelNearMatchedGpu);
}

Found LookupAndroidDevice(const Database& database, std::string_view model,
                          std::string_view gpuName) {
    // The vendor and model are needed by every query that follows, so an unknown GPU rules out
    // even the row for this very device.
    const auto gpu = QueryAndroidGpuInfo(database, gpuName);
    if (!gpu) return std::nullopt;
    Found found = QueryDeviceSpecificRenderSettings(database, Platform::Android, model, *gpu);
    if (!found)
        found = QueryAndroidGpuRenderSettings(database, *gpu, kConfidenceLevelExactMatchedGpu);
    return found ? found : QueryAndroidNearestGpuRenderSettings(database, *gpu);
}

std::optional<AppleDeviceInfo> QueryAppleDeviceInfo(const Database& database,
                                                    std::string_view model) {
    for (const auto& row : RowsOf<DbTableAppleDeviceDetectionRegex>(database)) {
        const auto groups = Capture(row.DeviceRegex, model);
        if (!groups) continue;
        const auto generation = ParseInt(groups->first), version = ParseInt(groups->second);
        // Unlike in ModelNumber, a fitting pattern without two numbers is an error in the table
        // here, not a reason to try the next row.
        if (!generation || !version)
            throw std::runtime_error(fmt::format("'{}' captures no numbers", *row.DeviceRegex));
        return AppleDeviceInfo{row.DeviceId, *generation, *version};
    }
    return std::nullopt;
}

/// The device's own row, or else the latest one that is ahead of it in neither number.
Found LookupiOSDevice(const Database& database, std::string_view model) {
    const auto device = QueryAppleDeviceInfo(database, model);
    if (!device) return std::nullopt;
    const auto numbers = [](const auto& of) { return std::pair(of.Generation, of.Version); };
    const DbTableAppleDeviceRenderSettings* nearest = nullptr;
    for (const auto& row : RowsOf<DbTableAppleDeviceRenderSettings>(database)) {
        if (row.DeviceId != device->DeviceId) continue;
        // An exact match returns at once, even if an earlier model was already noted, so the order
        // of the rows does not matter for it.
        if (numbers(row) == numbers(*device)) {
            return SettingsOf(row, "Device:Apple-" + row.SettingsName,
                              kConfidenceLevelExactMatchedDeviceAndGpu);
        }
        // Both numbers must be no greater than the device's. For a device 12,3 the rows 11,2 and
        // 12,1 qualify but 11,8 does not; of those two, 12,1 wins, as pairs compare by generation
        // first. Rows with a number below 1 can only match exactly.
        const bool isEarlier = row.Generation >= 1 && row.Generation <= device->Generation &&
                               row.Version >= 1 && row.Version <= device->Version;
        if (isEarlier && (!nearest || numbers(row) > numbers(*nearest))) nearest = &row;
    }
    if (!nearest) return std::nullopt;
    return SettingsOf(*nearest, "Device:Apple-" + nearest->SettingsName,
                      kConfidenceLevelNearMatchedDevice);
}

Found Lookup(const Database& database, const DeviceSpecifications& device) {
    const std::string model = device.SysDeviceModel.value_or("");
    Found found;
    switch (device.SysDevicePlatform) {
        case Platform::iOS: found = LookupiOSDevice(database, model); break;
        case Platform::Android:
            found = LookupAndroidDevice(database, model, device.GfxDeviceName.value_or(""));
            break;
        // Desktop systems have no device tables here and go straight to the platform's row. A
        // platform not named in this switch skips even that and ends with the built-in values.
        case Platform::Windows:
        case Platform::Mac: break;
        default: return std::nullopt;
    }
    return found ? found : QueryPlatformDefaultSettings(database, device.SysDevicePlatform);
}

}  // namespace

DeviceRenderSettings GetRenderSettings(const Database& database) {
    // Only runtime errors, such as those thrown for a bad pattern, are turned into the defaults;
    // other exceptions pass through.
    try {
        return Lookup(database, DeviceInformationRetrieval::GetDeviceSpecifications())
            .value_or(GetBuiltInDefaults());
    } catch (const std::runtime_error& failure) {
        Engine::Log::Warning("The device database is faulty: {}", failure.what());
        return GetBuiltInDefaults();
    }
}

// The fields not named here keep the defaults of the struct.
DeviceRenderSettings GetBuiltInDefaults() {
    return {.SettingsName = "Builtin",
            .SettingsGuid = "<built-in>",
            .ConfidenceLevel = kConfidenceLevelBuiltInDefault,
            .Benchmark = 200,
            .ShaderLod = 200,
            .HintMaxFps = 30};
}

}  // namespace WexmoorPackages::AutoQualitySettings::DeviceDatabaseAccessor
