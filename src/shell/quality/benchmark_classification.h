#pragma once

namespace WexmoorPackages::AutoQualitySettings {

/// How capable a device is. The values are the levels of `Engine::QualitySettings`.
enum class BenchmarkClassification { Low, Medium, High, VeryHigh };

/// The quality manager's verdict; in a scene without one, the engine's level.
BenchmarkClassification CurrentBenchmarkClassification();

}  // namespace WexmoorPackages::AutoQualitySettings
