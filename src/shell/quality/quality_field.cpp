/*
 * Registers the three ready-made kinds of quality field with the type table, each under its own
 * name with four variants.
 */
#include "shell/quality/quality_field.h"

namespace WexmoorPackages::AutoQualitySettings {

ENGINE_TABLE(QualityFieldInt) = QualityFieldTable<QualityFieldInt>("QualityFieldInt");
ENGINE_TABLE(QualityFieldFloat) = QualityFieldTable<QualityFieldFloat>("QualityFieldFloat");
ENGINE_TABLE(QualityFieldString) = QualityFieldTable<QualityFieldString>("QualityFieldString");

}  // namespace WexmoorPackages::AutoQualitySettings
