#pragma once

/// Two ends, both included. In content: `[minimum, maximum]`.
struct MinMaxRangeFloat {
    float MinimumValue = 0.0f;
    float MaximumValue = 0.0f;

    float PickRandom() const;
    float Lerp(float t) const;
};
