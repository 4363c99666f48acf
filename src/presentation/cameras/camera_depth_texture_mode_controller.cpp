/*
 * Masks the chosen depth-texture flags out of the camera's mode just before each render, which
 * undoes whatever was set earlier in the frame.
 */
#include "presentation/cameras/camera_depth_texture_mode_controller.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(CameraDepthTextureModeController, Engine::Component);

void CameraDepthTextureModeController::OnCreate() {
    _camera = Object().GetComponent<Engine::Camera>();
    if (_camera) _camera->OnPreRender.Add(this, &CameraDepthTextureModeController::ClearFlags);
}

void CameraDepthTextureModeController::ClearFlags() {
    // The handler stays subscribed while the component is disabled, so it has to check for itself.
    if (!IsEnabled()) return;
    const int kept = static_cast<int>(_camera->DepthTexture) & ~static_cast<int>(FlagToClear);
    _camera->DepthTexture = static_cast<Engine::DepthTextureMode>(kept);
}

}  // namespace HockeyBase
