/*
 * Registers the fields of the render settings by name and writes them out as one line of text for
 * debugging. A new field has to be added in both places to show up in each.
 */
#include "shell/quality/device_render_settings.h"

#include "engine/core/type_table.h"
#include "engine/text/format.h"

namespace WexmoorPackages::AutoQualitySettings {

ENGINE_TYPE(DeviceRenderSettings)
    .Field("SettingsName", &DeviceRenderSettings::SettingsName)
    .Field("SettingsGuid", &DeviceRenderSettings::SettingsGuid)
    .Field("ConfidenceLevel", &DeviceRenderSettings::ConfidenceLevel)
    .Field("Benchmark", &DeviceRenderSettings::Benchmark)
    .Field("ShaderLod", &DeviceRenderSettings::ShaderLod)
    .Field("AnisoLevel", &DeviceRenderSettings::AnisoLevel)
    .Field("AntialiasingLevel", &DeviceRenderSettings::AntialiasingLevel)
    .Field("HintRealtimeShadows", &DeviceRenderSettings::HintRealtimeShadows)
    .Field("HintMaxFps", &DeviceRenderSettings::HintMaxFps);

// The numbers in the braces are positions in the argument list, so {2} is ConfidenceLevel.
// Inserting an argument in the middle shifts all the later ones.
std::string DeviceRenderSettings::ToDebugString() const {
    return Engine::Format(
        "RenderSettings: {0} {1} Confidence={2} Benchmark={3} ShaderLOD={4} AnisoLevel={5}"
        " AntiAlias={6} RealtimeShadows={7} MaxFPS={8}",
        SettingsName, SettingsGuid, ConfidenceLevel, Benchmark, ShaderLod, AnisoLevel,
        AntialiasingLevel, HintRealtimeShadows, HintMaxFps);
}

}  // namespace WexmoorPackages::AutoQualitySettings
