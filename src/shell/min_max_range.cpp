#include "shell/min_max_range.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"

ENGINE_TYPE(MinMaxRangeFloat)
    .Field("MinimumValue", &MinMaxRangeFloat::MinimumValue)
    .Field("MaximumValue", &MinMaxRangeFloat::MaximumValue);

float MinMaxRangeFloat::PickRandom() const {
    return Engine::Random::Range(MinimumValue, MaximumValue);
}

float MinMaxRangeFloat::Lerp(float t) const {
    return Engine::Lerp(MinimumValue, MaximumValue, t);
}
