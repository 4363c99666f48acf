/*
 * Opens the configured pack on the opening screen, then shows the popup if there is one. The pack
 * is opened before the screen hears of the tutorial.
 */
#include "economy/packs/pack_tutorial.h"

#include "economy/packs/pack_opening.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

using Online::Metrics;

namespace Economy {

ENGINE_TYPE(GrantCardPackTutorial, Club::BaseTutorial)
    .Field("PackOpeningScreen", &GrantCardPackTutorial::PackOpeningScreen)
    .Field("PackTutorialPopup", &GrantCardPackTutorial::PackTutorialPopup)
    .Field("PackType", &GrantCardPackTutorial::PackType)
    .Field("Tier", &GrantCardPackTutorial::Tier);

void GrantCardPackTutorial::RunAction() {
    // Without a screen the base action is skipped too, so the step does nothing.
    if (!PackOpeningScreen) return;
    PackOpeningScreen->OpenPack(PackType, Tier, Metrics::PackSource::Other);
    if (PackTutorialPopup) {
        PackTutorialPopup->SetActive(true);
        PackOpeningScreen->OnTutorialShow();
    }
    BaseTutorial::RunAction();
}

}  // namespace Economy
