#pragma once

namespace HockeyBase {

/// Two ends to blend between; `Minimum` may be the larger.
struct SimpleValueRange {
    float Minimum;
    float Maximum;

    float GetSampleLerp(float delta) const;
    float GetSampleSmoothStep(float delta) const;
    float GetInverseLerp(float value) const;
};

/// A range whose ends move from their worst to their best values with an ability of 0 to 1.
struct AbilityValueRange {
    float WorstMinimum;
    float BestMinimum;
    float WorstMaximum;
    float BestMaximum;

    float GetSampleLerp(float ability, float delta) const;
    float GetSampleSmoothStep(float ability, float delta) const;
    float GetInverseLerp(float ability, float value) const;

private:
    SimpleValueRange For(float ability) const;
};

}  // namespace HockeyBase
