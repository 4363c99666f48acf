/*
 * Turns an ordered list of weighted game cameras into one pose and field of view for the rendering
 * camera. Cuts, blends and removals only edit the list and switch camera objects on or off; the
 * picture is made in LateUpdate, which walks the list from front to back and lays each camera over
 * the result so far. An entry that has reached an amount of 1 hides those before it, yet they stay
 * listed and active until a cut or a removal.
 */
#include "presentation/cameras/game_camera_mixer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

ENGINE_TYPE(GameCameraMixer, Engine::Component).Field("Camera", &GameCameraMixer::Camera);

void GameCameraMixer::OnCreate() {
    if (!Camera) {
        Engine::Log::Warning("Using main camera.");
        Camera = Engine::Camera::Main();
    }
    Match* match = Object().GetComponentInParent<Match>();
    // Inactive cameras are included because the mixer switches them on only later, when they are
    // cut to or mixed in.
    for (GameCamera* camera :
         Object().GetComponentsInChildren<GameCamera>(Engine::Inactive::Include)) {
        camera->SetMatch(match);
    }
}

void GameCameraMixer::CutToCamera(GameCamera* gameCamera) {
    if (_gameCameraMixes.size() == 1 && _gameCameraMixes.front().Camera.Get() == gameCamera) return;
    for (const GameCameraMix& mix : _gameCameraMixes) {
        if (mix.Camera && mix.Camera.Get() != gameCamera) mix.Camera->Object().SetActive(false);
    }
    // Replacing the whole list also drops the mix functions, so the amount stays at 1.
    _gameCameraMixes.assign(1, {gameCamera, 1});
    gameCamera->Object().SetActive(true);
}

void GameCameraMixer::BlendToCamera(GameCamera* gameCamera, Engine::Curve blendCurve,
                                    bool useRealtime) {
    const auto clock = useRealtime ? &Engine::Time::RealSinceStart : &Engine::Time::Now;
    // The start time is taken once, here, so the curve is read from 0 seconds on. A linear blend
    // of 2 seconds gives 0.25 after half a second.
    MixCamera(gameCamera, [curve = std::move(blendCurve), clock, start = clock()] {
        return curve.Evaluate(clock() - start);
    });
}

void GameCameraMixer::LinearBlendToCamera(GameCamera* gameCamera, float duration,
                                          bool useRealtime) {
    BlendToCamera(gameCamera, Engine::Curve::Linear(0, 0, duration, 1), useRealtime);
}

void GameCameraMixer::EaseInOutBlendToCamera(GameCamera* gameCamera, float duration,
                                             bool useRealtime) {
    BlendToCamera(gameCamera, Engine::Curve::EaseInOut(0, 0, duration, 1), useRealtime);
}

void GameCameraMixer::MixCamera(GameCamera* gameCamera, std::function<float()> mixFunction) {
    // Keeps a camera to one entry: mixing it again moves it to the end, over the others, and
    // starts it from 0.
    Forget(gameCamera);
    _gameCameraMixes.push_back({gameCamera, 0, std::move(mixFunction)});
    gameCamera->Object().SetActive(true);
}

void GameCameraMixer::RemoveCamera(GameCamera* gameCamera) {
    Forget(gameCamera);
    gameCamera->Object().SetActive(false);
}

void GameCameraMixer::Forget(const GameCamera* gameCamera) {
    std::erase_if(_gameCameraMixes, [gameCamera](const GameCameraMix& mix) {
        return mix.Camera.Get() == gameCamera;
    });
}

void GameCameraMixer::LateUpdate() {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    float fieldOfView = 90;
    bool hasPicture = false;
    for (GameCameraMix& mix : _gameCameraMixes) {
        if (mix.MixFunction) mix.MixAmount = mix.MixFunction();
        // Written as a negation so that an amount of NaN is skipped too.
        if (!(mix.MixAmount > 0) || !mix.Camera) continue;
        mix.Camera->UpdateCamera(Engine::Time::SmoothDelta());
        // The first camera shown gets full weight whatever its amount, as there is nothing beneath
        // it to mix with. With A first, then B at 0.25 and C at 0.5, the position is 0.375 A,
        // 0.125 B and 0.5 C.
        const float weight = std::exchange(hasPicture, true) ? mix.MixAmount : 1;
        position = Engine::Lerp(position, mix.Camera->Position(), weight);
        rotation = Engine::Slerp(rotation, mix.Camera->Rotation(), weight);
        fieldOfView = Engine::Lerp(fieldOfView, mix.Camera->FOV, weight);
    }
    // With no camera to show, the rendering camera keeps its last pose.
    if (!hasPicture || !Camera) return;
    Camera->Object().SetPose(position, rotation);
    Camera->FieldOfView = fieldOfView;
}

}  // namespace HockeyBase
