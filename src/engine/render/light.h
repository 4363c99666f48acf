#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// Parallel light along its object's +z. A camera is lit by one: the first on its own layer, or
/// else the first on any layer that it sees. With none, everything is fully and evenly lit.
///
///     Light: {Color: "#FFFFFF", Intensity: 0.8, Ambient: "#606878"}
class Light : public Component {
public:
    Color LightColor = kWhite;
    float Intensity = 1.0f;
    Color Ambient{0.35f, 0.37f, 0.42f, 1.0f};  ///< reaches every side, whatever the intensity

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
