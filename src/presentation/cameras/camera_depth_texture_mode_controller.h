#pragma once

#include "engine/render/camera.h"

namespace HockeyBase {

/// Keeps depth-texture flags switched off on the camera beside it, whoever switches them on.
class CameraDepthTextureModeController : public Engine::Component {
public:
    Engine::DepthTextureMode FlagToClear = Engine::DepthTextureMode::None;

    void OnCreate() override;

private:
    void ClearFlags();

    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace HockeyBase
