/*
 * Holds the pose that game cameras share and the update that eases them. EasingCamera lets the
 * subclass choose a target, then has it move a share of the way, or all of it after a cut or
 * reset.
 */
#include "presentation/cameras/game_camera.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"

namespace HockeyBase {

ENGINE_TYPE(GameCamera, Engine::Component).Field("FOV", &GameCamera::FOV);
ENGINE_TYPE(PlayableGameCamera, GameCamera);
ENGINE_TYPE(EasingCamera, GameCamera)
    .Field("rigidity", &EasingCamera::rigidity)
    .Field("target", &EasingCamera::target);

void GameCamera::SetMatch(Match* match) {
    _match = match;
}

Engine::Vector3 GameCamera::Position() const {
    return Object().Position();
}

void GameCamera::SetPosition(Engine::Vector3 position) {
    Object().SetPosition(position);
}

Engine::Quaternion GameCamera::Rotation() const {
    return Object().Rotation();
}

void GameCamera::SetRotation(Engine::Quaternion rotation) {
    Object().SetRotation(rotation);
}

void EasingCamera::OnEnable() {
    _needsReset = true;
    // Named explicitly to pass by overrides such as the clamped camera's distance check, so that a
    // cut sets the pose at once.
    if (GetMatch()) EasingCamera::UpdateCamera(0);
}

void EasingCamera::UpdateCamera(float delta) {
    const Match* match = GetMatch();
    if (match) _needsReset |= UpdateTarget(*match);
    if (!target) return;
    // The reset is used up only here, with a match and a target; until then it stays pending.
    const bool jumps = match && std::exchange(_needsReset, false);
    // A rigidity of 3 and a delta of 0.02 close 0.06 of the gap; the clamp prevents overshooting
    // on long frames.
    UpdatePosition(jumps ? 1 : Engine::Clamp01(rigidity * delta));
}

}  // namespace HockeyBase
