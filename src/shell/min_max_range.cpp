/*
 * Implements the random picks, interpolation and angle test of the ranges by handing both ends to
 * the engine's math and random functions.
 */
#include "shell/min_max_range.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"

namespace Shell {

ENGINE_TYPE(MinMaxRangeFloat)
    .Field("MinimumValue", &MinMaxRangeFloat::MinimumValue)
    .Field("MaximumValue", &MinMaxRangeFloat::MaximumValue);

float MinMaxRangeFloat::PickRandom() const {
    return Engine::Random::Range(MinimumValue, MaximumValue);
}

float MinMaxRangeFloat::Lerp(float t) const {
    return Engine::Lerp(MinimumValue, MaximumValue, t);
}

float MinMaxRangeFloat::SmoothStep(float t) const {
    return Engine::SmoothStep(MinimumValue, MaximumValue, t);
}

float MinMaxRangeFloat::InverseLerp(float value) const {
    return Engine::InverseLerp(MinimumValue, MaximumValue, value);
}

// Measures the signed shortest turn from each end, so a range may cross zero: in 350 to 10, 5 lies
// 15 past the minimum and 5 short of the maximum. Beyond half a turn the sign flips.
bool MinMaxRangeFloat::ContainsValueAngle(float degrees) const {
    return Engine::DeltaAngle(MinimumValue, degrees) >= 0 &&
           Engine::DeltaAngle(MaximumValue, degrees) <= 0;
}

ENGINE_TYPE(MinMaxRangeInt)
    .Field("MinimumValue", &MinMaxRangeInt::MinimumValue)
    .Field("MaximumValue", &MinMaxRangeInt::MaximumValue);

int MinMaxRangeInt::PickRandomInclusiveInclusive() const {
    // The integer Range leaves out its upper end, so 1 to 6 asks for 1 to 7. MaximumValue must
    // stay below the largest int.
    return Engine::Random::Range(MinimumValue, MaximumValue + 1);
}

int MinMaxRangeInt::PickRandomInclusiveExclusive() const {
    return Engine::Random::Range(MinimumValue, MaximumValue);
}

}  // namespace Shell
