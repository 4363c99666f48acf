#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// Lets an animation or a control colour the light on this object as a lamp of some temperature.
class LightColourViaTemperature : public Engine::Component {
public:
    float KelvinTemperature = 6500.0f;

    void SetLightTemperature(float kelvin);
};

}  // namespace HockeyBase
