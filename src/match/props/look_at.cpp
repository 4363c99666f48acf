/*
 * Turns an object to face its target, at once on enabling if asked, then by a share of the
 * remaining angle each frame, so the turn slows as it closes in.
 */
#include "match/props/look_at.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(LookAt, Engine::Component)
    .Field("Target", &LookAt::Target)
    .Field("Rigidity", &LookAt::Rigidity)
    .Field("ForceLookAtOnEnable", &LookAt::ForceLookAtOnEnable);

void LookAt::OnEnable() {
    if (Target && ForceLookAtOnEnable) Object().LookAt(Target->Position());
}

void LookAt::Update() {
    if (!Target) return;
    const Engine::Quaternion facing =
        Engine::LookRotation(Target->Position() - Object().Position());
    // With Rigidity 1 and a delta of 0.02 s, this frame covers 2% of the angle left.
    Object().SetRotation(
        Engine::Slerp(Object().Rotation(), facing, Rigidity * Engine::Time::SmoothDelta()));
}

}  // namespace HockeyBase
