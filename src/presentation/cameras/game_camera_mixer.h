#pragma once

#include <functional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace HockeyBase {

class GameCamera;

/// Blends a list of game cameras into the one camera that draws the match. A blend adds to the end
/// of the list, and only a cut clears it.
class GameCameraMixer : public Engine::Component {
public:
    struct GameCameraMix {
        Engine::Ref<GameCamera> Camera;
        float MixAmount = 0;
        std::function<float()> MixFunction;  ///< if there is one, it sets the amount each frame
    };

    Engine::Ref<Engine::Camera> Camera;

    const std::vector<GameCameraMix>& Mixes() const { return _gameCameraMixes; }

    void CutToCamera(GameCamera* gameCamera);
    /// The curve gives the amount by seconds from now.
    void BlendToCamera(GameCamera* gameCamera, Engine::Curve blendCurve, bool useRealtime);
    void LinearBlendToCamera(GameCamera* gameCamera, float duration, bool useRealtime);
    void EaseInOutBlendToCamera(GameCamera* gameCamera, float duration, bool useRealtime);
    void MixCamera(GameCamera* gameCamera, std::function<float()> mixFunction);
    void RemoveCamera(GameCamera* gameCamera);

    void OnCreate() override;
    /// Late, so that the picture shows what timelines and the replay have moved in this frame.
    void LateUpdate() override;

private:
    void Forget(const GameCamera* gameCamera);

    std::vector<GameCameraMix> _gameCameraMixes;
};

}  // namespace HockeyBase
