/*
 * Blends between the two ends of a range, or finds where a value lies between them. The ability
 * versions first settle both ends for the given ability and then hand over to the simple range.
 */
#include "players/value_range.h"

#include "engine/math/scalar.h"

namespace HockeyBase {

float SimpleValueRange::GetSampleLerp(float delta) const {
    return Engine::Lerp(Minimum, Maximum, delta);
}

float SimpleValueRange::GetSampleSmoothStep(float delta) const {
    return Engine::SmoothStep(Minimum, Maximum, delta);
}

float SimpleValueRange::GetInverseLerp(float value) const {
    return Engine::InverseLerp(Minimum, Maximum, value);
}

// With a minimum going from 2 to 4 and a maximum from 6 to 10, an ability of 0.5 gives the range 3
// to 8.
SimpleValueRange AbilityValueRange::For(float ability) const {
    return {Engine::Lerp(WorstMinimum, BestMinimum, ability),
            Engine::Lerp(WorstMaximum, BestMaximum, ability)};
}

float AbilityValueRange::GetSampleLerp(float ability, float delta) const {
    return For(ability).GetSampleLerp(delta);
}

float AbilityValueRange::GetSampleSmoothStep(float ability, float delta) const {
    return For(ability).GetSampleSmoothStep(delta);
}

float AbilityValueRange::GetInverseLerp(float ability, float value) const {
    return For(ability).GetInverseLerp(value);
}

}  // namespace HockeyBase
