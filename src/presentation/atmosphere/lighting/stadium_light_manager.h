#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {
class RandomSource;
enum class DepthTextureMode;
}  // namespace Engine

namespace HockeyBase {

class CameraDepthTextureModeController;
class Match;
class StadiumLightGroup;
class Team;

/// Runs the groups of show lights below it, and mixes the home team's colours for them.
class StadiumLightManager : public Engine::Component {
public:
    float TeamPrimaryToSecondaryColorRatio = 0.66f;  ///< the primary colour's share

    /// How many lights there are depends on the device, so they must not draw from play's source.
    static Engine::RandomSource& ShowRandom();

    void Setup(Match* match);
    /// These three leave the other groups as they are.
    void PlayIntroLights();
    void PlayMatchLights();
    void PlayGoalLights();
    void StopLights();

    Engine::Color GetAmbientColor(const Team& team) const;
    /// The primary or the secondary colour, drawn anew on each call.
    Engine::Color GetRandomisedAtRatioVividColor(const Team& team) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void ClearFromCamera(Engine::DepthTextureMode flag);

    std::vector<Engine::Ref<StadiumLightGroup>> _lightGroups;
    Engine::Ref<CameraDepthTextureModeController> _cameraDepthTextureModeController;
};

}  // namespace HockeyBase
