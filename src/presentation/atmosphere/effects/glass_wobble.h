#pragma once

#include <optional>

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

/// Tells the glass shader where a player last hit the boards, and how fresh the blow is.
class GlassWobble : public Engine::Component {
public:
    RendererList Renderers;
    float EffectRadius = 0.0f;
    float StartHeight = 2.0f;  ///< the glass is held still below this
    float MaximumIntensityHeight = 8.0f;
    float TimeToFade = 2.0f;  ///< real seconds
    float MaximumIntensity = 1.0f;

    /// `direction` is the part of the player's velocity that went into the boards.
    void SetImpact(Engine::Vector3 impactPoint, Engine::Vector3 direction);

private:
    void OnCreate() override;
    void OnEnable() override { _impactTime.reset(); }
    void Update() override;

    std::optional<float> _impactTime;
    Engine::PropertyBlock _propertyBlock;
};

}  // namespace HockeyBase
