/*
 * Answers how capable the device is, from the quality manager if the scene has one.
 */
#include "shell/quality/benchmark_classification.h"

#include "engine/core/type_table.h"
#include "engine/render/quality_settings.h"
#include "shell/quality/quality_settings_manager.h"

namespace WexmoorPackages::AutoQualitySettings {

ENGINE_ENUM(BenchmarkClassification).Values({"Low", "Medium", "High", "VeryHigh"});

// The cast relies on the enumerators keeping the order of the engine's levels: level 2 becomes
// High.
BenchmarkClassification CurrentBenchmarkClassification() {
    const auto* manager = WexmoorPackages::AutoQualitySettings::QualitySettingsManager::Instance();
    return manager ? manager->GetDeviceBenchmarkClassification()
                   : static_cast<BenchmarkClassification>(Engine::Quality().Level);
}

}  // namespace WexmoorPackages::AutoQualitySettings
