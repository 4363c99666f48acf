/*
 * Switches groups of show lights on and off for the intro, the match and goals, and updates those
 * that are on. The groups are gathered once in OnCreate, inactive ones included, and the camera's
 * depth controller is added in OnStart. Each change of lights also tells that controller which
 * depth texture flag to clear. The colour methods serve the lights and the arena's lighting, and
 * both read the team's home kit.
 */
#include "presentation/atmosphere/lighting/stadium_light_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "presentation/atmosphere/lighting/stadium_light_group.h"
#include "presentation/cameras/camera_depth_texture_mode_controller.h"

namespace HockeyBase {

using Engine::DepthTextureMode;

ENGINE_TYPE(StadiumLightManager, Engine::Component)
    .Field("TeamPrimaryToSecondaryColorRatio",
           &StadiumLightManager::TeamPrimaryToSecondaryColorRatio)
    .Method("PlayIntroLights", &StadiumLightManager::PlayIntroLights)
    .Method("PlayMatchLights", &StadiumLightManager::PlayMatchLights)
    .Method("PlayGoalLights", &StadiumLightManager::PlayGoalLights)
    .Method("StopLights", &StadiumLightManager::StopLights);

Engine::RandomSource& StadiumLightManager::ShowRandom() {
    // A type of its own gives the show a source of its own, as PerApplication is asked for it by
    // type.
    struct Source : Engine::RandomSource {};
    return Engine::PerApplication<Source>();
}

void StadiumLightManager::OnCreate() {
    // Groups that start switched off must be found too, or the Play methods could never turn them
    // on.
    const auto groups =
        Object().GetComponentsInChildren<StadiumLightGroup>(Engine::Inactive::Include);
    _lightGroups.assign(groups.begin(), groups.end());
}

void StadiumLightManager::OnStart() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the lights still work; the controller stays null and ClearFromCamera
    // does nothing.
    if (!camera) return Engine::Log::Error("Couldn't get main camera!");
    _cameraDepthTextureModeController =
        &camera->Object().AddComponent<CameraDepthTextureModeController>();
}

void StadiumLightManager::Update() {
    for (StadiumLightGroup* group : _lightGroups) {
        // Looks at the group's own switch, the one that the Play methods and StopLights set.
        if (group->Object().IsActiveSelf()) group->UpdateGroup();
    }
}

void StadiumLightManager::Setup(Match* match) {
    for (StadiumLightGroup* group : _lightGroups) group->Setup(match);
}

void StadiumLightManager::PlayIntroLights() {
    for (StadiumLightGroup* group : _lightGroups) {
        if (group->ActiveDuringIntro) group->Object().SetActive(true);
    }
    ClearFromCamera(DepthTextureMode::None);
}

void StadiumLightManager::PlayMatchLights() {
    for (StadiumLightGroup* group : _lightGroups) {
        if (!group->ActiveDuringMatch) continue;
        group->Object().SetActive(true);
        // Hides the beams of derived classes, such as StadiumLightBeamCrowd, while plain
        // StadiumLightBeam lights stay on.
        group->DisableLightsOfType<StadiumLightBeam>();
        // Replaces the team colour that the coloured flares took in Setup. Beams keep theirs,
        // since they do not override SetLightColor.
        group->SetLightColors(Engine::kWhite);
    }
    ClearFromCamera(DepthTextureMode::Depth);
}

void StadiumLightManager::PlayGoalLights() {
    for (StadiumLightGroup* group : _lightGroups) {
        if (group->ActiveDuringGoal) group->Object().SetActive(true);
    }
    ClearFromCamera(DepthTextureMode::Depth);
}

void StadiumLightManager::StopLights() {
    // Takes in all groups, whatever their flags, so it can be called after any of the three shows.
    for (StadiumLightGroup* group : _lightGroups) group->Object().SetActive(false);
    ClearFromCamera(DepthTextureMode::Depth);
}

void StadiumLightManager::ClearFromCamera(DepthTextureMode flag) {
    // Null until OnStart has found a camera, so a show started earlier leaves no flag behind.
    if (_cameraDepthTextureModeController) _cameraDepthTextureModeController->FlagToClear = flag;
}

Engine::Color StadiumLightManager::GetAmbientColor(const Team& team) const {
    const auto kit = team.teamData->HomeKit();
    // Runs from secondary to primary, so the ratio is the primary's weight: 0.66 mixes 66 parts
    // primary with 34 parts secondary.
    return Engine::Lerp(kit->SecondaryVividColour(), kit->PrimaryVividColour(),
                        TeamPrimaryToSecondaryColorRatio);
}

Engine::Color StadiumLightManager::GetRandomisedAtRatioVividColor(const Team& team) const {
    const auto kit = team.teamData->HomeKit();
    // Picks one colour whole instead of mixing. At 0.66 a draw of 0.5 gives the primary and one of
    // 0.8 the secondary. Every call advances the show's random source, even though the method is
    // const.
    return ShowRandom().Value() < TeamPrimaryToSecondaryColorRatio ? kit->PrimaryVividColour()
                                                                   : kit->SecondaryVividColour();
}

}  // namespace HockeyBase
