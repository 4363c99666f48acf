#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/per_application.h"

namespace Engine {

enum class AnisotropicFiltering { Off, Enabled, Forced };

/// What drawing may cost. A change shows in the next frame.
struct QualitySettings {
    static constexpr int kLevelCount = 4;

    int Level = kLevelCount - 1;  ///< the last one given to `SetLevel`
    /// Asked for by a tool; the game then takes it instead of judging the device.
    std::optional<int> ForcedLevel;
    AnisotropicFiltering Anisotropic = AnisotropicFiltering::Enabled;
    int AntiAliasing = 0;  ///< samples a pixel; 0 is off
    int VSyncCount = 1;    ///< screen refreshes a frame waits for; 0 does not wait
    int MaximumShaderLod = 500;
    float LodBias = 2.0f;     ///< multiplies the screen heights that choose a level of detail
    int MaximumLodLevel = 0;  ///< finer levels than this are never shown

    /// Takes the shader detail and level-of-detail bias of a level from 0 (lowest) to 3.
    void SetLevel(int level) {
        constexpr float kLodBiases[kLevelCount] = {1.0f, 1.25f, 1.6f, 2.0f};
        Level = std::clamp(level, 0, kLevelCount - 1);
        MaximumShaderLod = 200 + 100 * Level;
        LodBias = kLodBiases[Level];
    }

    /// The shaders' `DETAIL`.
    int ShaderDetail() const { return std::clamp(MaximumShaderLod / 100 - 2, 0, kLevelCount - 1); }
};

inline QualitySettings& Quality() {
    return PerApplication<QualitySettings>();
}

}  // namespace Engine
