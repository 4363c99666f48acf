#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "presentation/atmosphere/lighting/stadium_lights.h"
#include "shell/quality/quality_field.h"

namespace HockeyBase {

using QualityFieldStadiumLightSequence =
    WexmoorPackages::AutoQualitySettings::QualityField<std::vector<Engine::Ref<StadiumLightBase>>>;

/// A place for one show light.
class StadiumLightContainer : public Engine::Component {
public:
    StadiumLightBase& InstantiateLight(const StadiumLightBase* light);
};

/// Show lights that come on together. It fills the containers below it, in turn, from a sequence
/// of templates that suits the device. It must be active when the scene loads.
class StadiumLightGroup : public Engine::Component {
public:
    QualityFieldStadiumLightSequence StadiumLightSequence;
    bool ActiveDuringIntro = false;
    bool ActiveDuringMatch = false;
    bool ActiveDuringGoal = false;

    void Setup(Match* match);
    void UpdateGroup();
    void SetLightColors(Engine::Color color);

    /// Hides the lights of classes derived from `Light`, but not those of that class itself.
    template <class Light>
    void DisableLightsOfType() {
        for (StadiumLightBase* light : _lights) {
            if (dynamic_cast<Light*>(light) && typeid(*light) != typeid(Light)) {
                light->Object().SetActive(false);
            }
        }
    }

private:
    void OnCreate() override { InstantiateLights(); }
    void InstantiateLights();

    std::vector<Engine::Ref<StadiumLightBase>> _lights;
};

}  // namespace HockeyBase
