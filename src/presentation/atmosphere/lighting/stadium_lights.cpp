/*
 * Implements the show lights: beams with an optional pool on the ice, and flares that may take a
 * team colour. OnCreate aims and places a light and gathers its behaviours; Setup then stores the
 * match and picks colours, which need the match's home team. Afterwards UpdateLight runs the
 * behaviours, which may turn the light again through the rotation helpers.
 */
#include "presentation/atmosphere/lighting/stadium_lights.h"

#include "engine/core/type_table.h"
#include "engine/render/renderers/light_cone.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/stadium.h"
#include "presentation/atmosphere/color_adjustments.h"
#include "presentation/atmosphere/lighting/stadium_light_behaviours.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/material_lists.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"

namespace HockeyBase {

using Engine::Vector3;

namespace {

/// Away from centre ice for a `sign` of 1, towards it for -1; and always somewhat down.
Vector3 Slanted(const Engine::SceneObject& light, float sign) {
    // Height takes part in the normalising, so a higher lamp looks down more steeply. A light at
    // (30, 40, 0) gives (0.6, -0.5, 0) outwards and (-0.6, -0.5, 0) inwards.
    const Vector3 outwards = Engine::Normalized(light.Position()) * sign;
    return {outwards.x, -0.5f, outwards.z};
}

}  // namespace

ENGINE_TYPE(StadiumLightBase, Engine::Component);
ENGINE_TYPE(StadiumLightDisabled, StadiumLightBase);
ENGINE_TYPE(StadiumLightBeam, StadiumLightBase)
    .Field("TeamColor", &StadiumLightBeam::TeamColor)
    .Field("FixedColor", &StadiumLightBeam::FixedColor)
    .Field("Pool", &StadiumLightBeam::Pool);
ENGINE_TYPE(StadiumLightBeamCrowd, StadiumLightBeam);
ENGINE_TYPE(StadiumLightFlare, StadiumLightBase)
    .Field("ForwardMoveDistance", &StadiumLightFlare::ForwardMoveDistance);
ENGINE_TYPE(StadiumLightFlareColor, StadiumLightFlare);
ENGINE_TYPE(StadiumLightFlareColorCrowd, StadiumLightFlareColor);
ENGINE_TYPE(StadiumLightFlareColorHighPerimeter, StadiumLightFlareColor);

void StadiumLightBase::OnCreate() {
    // Gathered once, so a behaviour added to the light later would not be updated.
    const auto behaviours = Object().GetComponentsInChildren<StadiumLightBehaviourBase>();
    _lightBehaviours.assign(behaviours.begin(), behaviours.end());
}

void StadiumLightBase::Setup(Match* match) {
    _match = match;
}

void StadiumLightBase::UpdateLight() {
    for (StadiumLightBehaviourBase* behaviour : _lightBehaviours) behaviour->UpdateBehaviour();
}

void StadiumLightBase::SetRotationToTargetPosition(Vector3 targetPosition) {
    SetRotationToDirection(targetPosition - Object().Position());
}

void StadiumLightBase::SetRotationToDirection(Vector3 direction) {
    Object().SetRotation(Engine::LookRotation(direction));
}

void StadiumLightBase::MovePositionInDirection(Vector3 direction, float distance) {
    // The distance is in world units only if the direction has a length of 1, as Forward has.
    Object().SetPosition(Object().Position() + direction * distance);
}

Engine::Color StadiumLightBase::PickTeamColor(float luminance) const {
    // Needs the match, so it may be called only after StadiumLightBase::Setup.
    const StadiumLightManager& manager = *AtmosphereOf(*_match).stadiumLightManager;
    // Each call draws anew, so the lights of one group can differ in colour.
    return GetLuminanceCorrectedColor(manager.GetRandomisedAtRatioVividColor(*_match->HomeTeam()),
                                      {luminance, luminance, luminance, 1}, 0.25f);
}

void StadiumLightBeam::OnCreate() {
    StadiumLightBase::OnCreate();
    // The cone must sit on the same object as the light; only the pool is optional.
    _lightBeam = Object().GetComponent<Engine::LightCone>();
    _lightBeam->SetEnabled(false);
    if (Pool) Pool->SetEnabled(false);
}

void StadiumLightBeam::Setup(Match* match) {
    // Stores the match first, because PickTeamColor on the next line reads it.
    StadiumLightBase::Setup(match);
    _lightBeam->BeamColor = TeamColor ? PickTeamColor(0.25f) : FixedColor;
    // Switched on only once it has its colour, so the cone never shows in the colour it was
    // created with.
    _lightBeam->SetEnabled(true);
    if (!Pool) return;
    // Takes the beam's colour instead of picking again, as a second draw could give the other team
    // colour.
    Pool->OwnMaterial()->SetColor("_Tint", _lightBeam->BeamColor);
    Pool->SetEnabled(true);
}

void StadiumLightBeamCrowd::OnCreate() {
    SetRotationToDirection(-Engine::kUp);
    StadiumLightBeam::OnCreate();
}

void StadiumLightFlare::OnCreate() {
    StadiumLightBase::OnCreate();
    // Moves along the way the light points now, so derived classes must set their rotation before
    // calling this.
    MovePositionInDirection(Object().Forward(), ForwardMoveDistance);
}

void StadiumLightFlareColor::Setup(Match* match) {
    StadiumLightFlare::Setup(match);
    // The materials must be gathered before the colour is set, since SetLightColor writes only to
    // those in the list.
    SetupNewMaterials();
    SetLightColorAsHomeTeamColor();
}

void StadiumLightFlareColor::SetupNewMaterials() {
    // Keeps a second Setup from listing the same materials twice.
    _newMaterials.clear();
    for (Engine::MeshRenderer* renderer :
         Object().GetComponentsInChildren<Engine::MeshRenderer>()) {
        _newMaterials.push_back(renderer->OwnMaterial());
    }
}

void StadiumLightFlareColor::SetLightColor(Engine::Color color) {
    SetColorOnAll(_newMaterials, "_Color", color);
}

void StadiumLightFlareColorCrowd::OnCreate() {
    // Aimed before the base class runs, because StadiumLightFlare::OnCreate then moves the flare
    // forwards. In the other order it would move along the template's direction.
    SetRotationToDirection(Slanted(Object(), 1));
    StadiumLightFlareColor::OnCreate();
}

void StadiumLightFlareColorHighPerimeter::OnCreate() {
    // As for the crowd flares, the aim comes before the move, but the sign turns it towards centre
    // ice.
    SetRotationToDirection(Slanted(Object(), -1));
    StadiumLightFlareColor::OnCreate();
}

}  // namespace HockeyBase
