/*
 * Describes the row classes of the device database to the type table and loads a database file
 * into them. Each description ties a column name to a member, and the loader fills rows by looking
 * those names up. The tables are defined first and the file is read afterwards, because the
 * reading passes over any table that is not yet defined.
 */
#include "shell/quality/device_tables.h"

#include "engine/core/type_table.h"

namespace WexmoorPackages::AutoQualitySettings {

// The text is the column's name in the file and has to match it exactly, or the member keeps its
// default. The member's type has to match as well: HintRealtimeShadows is an int here because an
// integer column would not fill a bool.
ENGINE_TYPE(DbRenderSettingsColumns)
    .Field("SettingsGuid", &DbRenderSettingsColumns::SettingsGuid)
    .Field("Benchmark", &DbRenderSettingsColumns::Benchmark)
    .Field("ShaderLod", &DbRenderSettingsColumns::ShaderLod)
    .Field("AnisoLevel", &DbRenderSettingsColumns::AnisoLevel)
    .Field("AntiAliasingLevel", &DbRenderSettingsColumns::AntiAliasingLevel)
    .Field("HintRealtimeShadows", &DbRenderSettingsColumns::HintRealtimeShadows)
    .Field("HintMaxFps", &DbRenderSettingsColumns::HintMaxFps);

ENGINE_TYPE(DbTableAndroidGpuDetectionRegex)
    .Field("GpuVendorId", &DbTableAndroidGpuDetectionRegex::GpuVendorId)
    .Field("GpuVendorName", &DbTableAndroidGpuDetectionRegex::GpuVendorName)
    .Field("GpuVendorRegex", &DbTableAndroidGpuDetectionRegex::GpuVendorRegex);

// Naming the base lets the loader reach the shared settings columns too. Without it only the five
// columns below would be filled.
ENGINE_TYPE(DbTableAndroidGpuRenderSettings, DbRenderSettingsColumns)
    .Field("GpuId", &DbTableAndroidGpuRenderSettings::GpuId)
    .Field("GpuVendorId", &DbTableAndroidGpuRenderSettings::GpuVendorId)
    .Field("GpuModel", &DbTableAndroidGpuRenderSettings::GpuModel)
    .Field("GpuNearMatcherRegex", &DbTableAndroidGpuRenderSettings::GpuNearMatcherRegex)
    .Field("ScreenPixelCount", &DbTableAndroidGpuRenderSettings::ScreenPixelCount);

ENGINE_TYPE(DbTableAppleDeviceDetectionRegex)
    .Field("DeviceId", &DbTableAppleDeviceDetectionRegex::DeviceId)
    .Field("DeviceRegex", &DbTableAppleDeviceDetectionRegex::DeviceRegex);

ENGINE_TYPE(DbTableAppleDeviceRenderSettings, DbRenderSettingsColumns)
    .Field("DeviceId", &DbTableAppleDeviceRenderSettings::DeviceId)
    .Field("Generation", &DbTableAppleDeviceRenderSettings::Generation)
    .Field("Version", &DbTableAppleDeviceRenderSettings::Version)
    .Field("SettingsName", &DbTableAppleDeviceRenderSettings::SettingsName);

ENGINE_TYPE(DbTableDeviceSpecificRenderSettings, DbRenderSettingsColumns)
    .Field("Platform", &DbTableDeviceSpecificRenderSettings::Platform)
    .Field("DeviceBrandAndModel", &DbTableDeviceSpecificRenderSettings::DeviceBrandAndModel)
    .Field("GpuVendorId", &DbTableDeviceSpecificRenderSettings::GpuVendorId)
    .Field("GpuModel", &DbTableDeviceSpecificRenderSettings::GpuModel)
    .Field("SettingsName", &DbTableDeviceSpecificRenderSettings::SettingsName);

ENGINE_TYPE(DbTablePlatformDefaultRenderSettings, DbRenderSettingsColumns)
    .Field("Platform", &DbTablePlatformDefaultRenderSettings::Platform)
    .Field("HardwareTier", &DbTablePlatformDefaultRenderSettings::HardwareTier);

namespace {

// Defines one table for each row class, in the order given, under the name in its kTable. The
// names have to differ, since a second table of the same name is not added.
template <class... Rows>
void DefineTables(SnorvelDb::SnorvelDatabase& database) {
    (database.DefineTable<Rows>(Rows::kTable), ...);
}

}  // namespace

SnorvelDb::SnorvelDatabase ReadSnorvelDeviceDatabase(std::span<const std::uint8_t> file) {
    SnorvelDb::SnorvelDatabase database;
    DefineTables<DbTableAndroidGpuDetectionRegex, DbTableAndroidGpuRenderSettings,
                 DbTableAppleDeviceDetectionRegex, DbTableAppleDeviceRenderSettings,
                 DbTableDeviceSpecificRenderSettings, DbTablePlatformDefaultRenderSettings>(
        database);
    // The result is not passed on. With an invalid header the caller still gets a database whose
    // six tables exist, so looking one up by name gives an empty table and not null.
    database.ReadFromFile(file);
    return database;
}

}  // namespace WexmoorPackages::AutoQualitySettings
