/*
 * Fills the containers below a group with copies of light templates, then passes set-up, updates
 * and colours on to all of them. The lights are made in OnCreate, so Setup must come after that to
 * reach them. The manager decides when the group is on.
 */
#include "presentation/atmosphere/lighting/stadium_light_group.h"

#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"

using WexmoorPackages::AutoQualitySettings::QualityFieldTable;

namespace HockeyBase {

ENGINE_TABLE(QualityFieldStadiumLightSequence) =
    QualityFieldTable<QualityFieldStadiumLightSequence>("QualityFieldStadiumLightSequence");

ENGINE_TYPE(StadiumLightContainer, Engine::Component);

ENGINE_TYPE(StadiumLightGroup, Engine::Component)
    .Field("StadiumLightSequence", &StadiumLightGroup::StadiumLightSequence)
    .Field("ActiveDuringIntro", &StadiumLightGroup::ActiveDuringIntro)
    .Field("ActiveDuringMatch", &StadiumLightGroup::ActiveDuringMatch)
    .Field("ActiveDuringGoal", &StadiumLightGroup::ActiveDuringGoal);

StadiumLightBase& StadiumLightContainer::InstantiateLight(const StadiumLightBase* light) {
    // The new light becomes a child of the container and so takes its place in the scene.
    return Engine::Instantiate(light, &Object());
}

void StadiumLightGroup::InstantiateLights() {
    const auto& sequence = StadiumLightSequence.GetValue();
    // An empty sequence leaves the containers unfilled; it must be caught here, because the
    // remainder below would divide by zero.
    if (sequence.empty()) return;
    for (StadiumLightContainer* container :
         Object().GetComponentsInChildren<StadiumLightContainer>(Engine::Inactive::Include)) {
        // The number of lights made so far is also the index of this container, so the sequence
        // repeats: five containers and templates A, B give A, B, A, B, A.
        _lights.emplace_back(
            &container->InstantiateLight(sequence[_lights.size() % sequence.size()]));
    }
}

void StadiumLightGroup::Setup(Match* match) {
    for (StadiumLightBase* light : _lights) light->Setup(match);
}

void StadiumLightGroup::UpdateGroup() {
    for (StadiumLightBase* light : _lights) light->UpdateLight();
}

void StadiumLightGroup::SetLightColors(Engine::Color color) {
    for (StadiumLightBase* light : _lights) light->SetLightColor(color);
}

}  // namespace HockeyBase
