#pragma once

#include "engine/math/color.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// A visible beam along its object's +z. It needs no material.
///
///     LightCone: {Length: 18, Angle: 14, Intensity: 0.6}
class LightCone : public Renderer {
public:
    Color BeamColor = kWhite;  ///< "Color" in content
    float Intensity = 1.0f;
    float Length = 15.0f;
    float Angle = 20.0f;  ///< from side to side, degrees
    float SourceRadius = 0.1f;
    float Dust = 0.3f;
    Vector2 FadeDistances{80.0f,
                          160.0f};  ///< from the camera: where it starts to fade, and is gone

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    float EndRadius() const;

    PropertyBlock _shape;
};

}  // namespace Engine
