#include "shell/quality/quality_field.h"

ENGINE_TABLE(QualityFieldInt) = QualityFieldTable<QualityFieldInt>("QualityFieldInt");
ENGINE_TABLE(QualityFieldFloat) = QualityFieldTable<QualityFieldFloat>("QualityFieldFloat");
ENGINE_TABLE(QualityFieldString) = QualityFieldTable<QualityFieldString>("QualityFieldString");
