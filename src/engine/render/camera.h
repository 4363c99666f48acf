#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTarget;

enum class ClearMode { Color, DepthOnly, Nothing };

/// Flags.
enum class DepthTextureMode { None = 0, Depth = 1 };

/// Looks along its object's +z. Screen points are pixels and viewport points 0 to 1, both from the
/// bottom left, with z the distance in front of the camera.
///
///     tag: MainCamera
///     components: {Camera: {FieldOfView: 40, BackgroundColor: "#0B1424"}}
class Camera : public Component {
public:
    float FieldOfView = 60.0f;  ///< vertical, degrees
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  ///< half the height
    float NearClip = 0.3f;
    float FarClip = 300.0f;
    std::uint32_t CullingMask = ~0u;  ///< a bit for each layer
    Rect Viewport{0, 0, 1, 1};
    float Depth = 0.0f;  ///< a deeper camera draws later
    ClearMode Clear = ClearMode::Color;
    Color BackgroundColor = kBlack;
    /// With `Depth`, see-through shaders can tell how near they are to what is behind them.
    DepthTextureMode DepthTexture = DepthTextureMode::None;
    /// Where it draws instead of the screen.
    std::shared_ptr<RenderTarget> Target;

    /// Raised round its drawing in every frame, with or without a window.
    Event<> OnPreRender;
    Event<> OnPostRender;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    /// Draws into `Target` now, enabled or not.
    void Render();

    Rect PixelViewport() const;
    float Aspect() const;
    /// Its pose and projection; the light is left for the drawing to fill in.
    View GetView() const;
    bool Sees(const Bounds& worldBounds) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Both start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 HalfSizeAt(float distance) const;
    Vector2 ScreenToViewport(Vector2 point) const;
};

}  // namespace Engine
