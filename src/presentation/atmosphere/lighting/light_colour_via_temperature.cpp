/*
 * Gives the light on the same object the colour of a temperature in kelvin, whenever
 * SetLightTemperature is called.
 */
#include "presentation/atmosphere/lighting/light_colour_via_temperature.h"

#include "engine/core/type_table.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(LightColourViaTemperature, Engine::Component)
    .Field("KelvinTemperature", &LightColourViaTemperature::KelvinTemperature)
    .Method("SetLightTemperature", &LightColourViaTemperature::SetLightTemperature);

void LightColourViaTemperature::SetLightTemperature(float kelvin) {
    // Kept even when the object has no light. Writing the field directly does not recolour
    // anything.
    KelvinTemperature = kelvin;
    if (auto* light = Object().GetComponent<Engine::Light>()) {
        light->LightColor = Engine::Color::FromTemperature(kelvin);
    }
}

}  // namespace HockeyBase
