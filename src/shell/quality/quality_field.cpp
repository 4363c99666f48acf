#include "shell/quality/quality_field.h"

#include "engine/render/quality_settings.h"

ENGINE_TABLE(QualityFieldInt) = QualityFieldTable<QualityFieldInt>("QualityFieldInt");
ENGINE_TABLE(QualityFieldFloat) = QualityFieldTable<QualityFieldFloat>("QualityFieldFloat");
ENGINE_TABLE(QualityFieldString) = QualityFieldTable<QualityFieldString>("QualityFieldString");

BenchmarkClassification CurrentBenchmarkClassification() {
    return static_cast<BenchmarkClassification>(Engine::Quality().Level);
}
