/*
 * Turns a scene object's pose and lens settings into a `View`, and converts points between world,
 * viewport and screen. The projection and the conversions share `HalfSizeAt`, half the visible
 * extent at a distance, so that a picked point agrees with what is drawn there. Enabled cameras
 * stand in `RenderWorld`, where `Main` looks them up, while `Render` works on a camera that isn't
 * listed.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/render/camera_painter.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_ENUM(ClearMode).Values({"Color", "DepthOnly", "Nothing"});
ENGINE_ENUM(DepthTextureMode).Values({"None", "Depth"});

ENGINE_TYPE(Camera, Component)
    .Field("FieldOfView", &Camera::FieldOfView)
    .Field("Orthographic", &Camera::Orthographic)
    .Field("OrthographicSize", &Camera::OrthographicSize)
    .Field("NearClip", &Camera::NearClip)
    .Field("FarClip", &Camera::FarClip)
    .Field("CullingMask", &Camera::CullingMask)
    .Field("Viewport", &Camera::Viewport)
    .Field("Depth", &Camera::Depth)
    .Field("Clear", &Camera::Clear)
    .Field("BackgroundColor", &Camera::BackgroundColor)
    .Field("DepthTexture", &Camera::DepthTexture);

Camera* Camera::Main() {
    for (Camera* camera : RenderWorld::Get().cameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

// Without a `Target` nothing is painted here, since `Paint` would take null for the window. Both
// events are raised either way.
void Camera::Render() {
    OnPreRender();
    if (Target && Graphics::HasDevice()) CameraPainter::Get().Paint(*this, Target.get());
    OnPostRender();
}

// `Viewport` holds fractions of the target or screen: {0.5, 0, 0.5, 1} on 1920 by 1080 gives {960,
// 0, 960, 1080}.
Rect Camera::PixelViewport() const {
    const Vector2 size = Target ? Vector2(Target->Width(), Target->Height()) : Screen::Size();
    return {Viewport.x * size.x, Viewport.y * size.y, Viewport.width * size.x,
            Viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelViewport();
    // A viewport without height counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

// With a field of view of 60 degrees, at distance 10, half the height is 10 * tan(30°), about
// 5.77. An orthographic camera ignores the distance.
Vector2 Camera::HalfSizeAt(float distance) const {
    const float halfHeight =
        Orthographic ? OrthographicSize : distance * std::tan(0.5f * FieldOfView * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

View Camera::GetView() const {
    const SceneObject& object = Object();
    View view{.position = object.Position(),
              .right = object.Right(),
              .up = object.Up(),
              .forward = object.Forward(),
              .isOrthographic = Orthographic,
              .layers = CullingMask};
    // The device looks along -z with x still to the right: this is the one mirror in drawing.
    view.worldToView = glm::inverse(ComposeMatrix(view.position, object.Rotation(), {1, 1, -1}));
    // `frustumRH_NO` wants its sides measured on the near plane, hence the size at `NearClip`.
    const Vector2 half = HalfSizeAt(NearClip);
    view.projection = Orthographic
                          ? glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                          : glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    return view;
}

bool Camera::Sees(const Bounds& worldBounds) const {
    const View view = GetView();
    return Frustum(view.projection * view.worldToView).Touches(worldBounds);
}

// The centre of the view comes out as 0.5. For a perspective camera z must be above zero before x
// and y mean anything: behind it the half size is negative and flips both.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Object().InverseTransformDirection(world - Object().Position());
    return {0.5f + 0.5f * Vector2(local) / HalfSizeAt(local.z), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect pixels = PixelViewport();
    const Vector3 point = WorldToViewportPoint(world);
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes `WorldToViewportPoint`: 0 to 1 becomes -1 to 1, then is scaled by the half size at
    // that depth, so x = 1 lands on the right edge.
    const Vector3 local((2.0f * Vector2(point) - 1.0f) * HalfSizeAt(point.z), point.z);
    return Object().Position() + Object().TransformDirection(local);
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    const Rect pixels = PixelViewport();
    return (point - pixels.Min()) / pixels.Size();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint({ScreenToViewport(Vector2(point)), point.z});
}

// Going through a near and a far point serves both projections: perspective rays fan out,
// orthographic ones stay parallel and differ in origin.
Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 origin = ViewportToWorldPoint({point, NearClip});
    return {origin, Normalized(ViewportToWorldPoint({point, FarClip}) - origin)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewport(point));
}

void Camera::OnEnable() {
    RenderWorld::Get().cameras.push_back(this);
}

// The list holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() {
    std::erase(RenderWorld::Get().cameras, this);
}

}  // namespace Engine
