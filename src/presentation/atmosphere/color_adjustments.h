#pragma once

#include "engine/math/color.h"

namespace HockeyBase {

/// These two keep the hue, and give an opaque colour.
Engine::Color GetSaturatedColor(Engine::Color color, float saturationMultiply);
Engine::Color GetHigherValueColor(Engine::Color color, float valueMultiply);

/// `color`, moved towards white and then made as bright to the eye as a grey. Alpha is scaled with
/// the other channels, so any of them may come out above 1.
Engine::Color GetLuminanceCorrectedColor(Engine::Color color, Engine::Color originalDarkeningColor,
                                         float whiteness);

}  // namespace HockeyBase
