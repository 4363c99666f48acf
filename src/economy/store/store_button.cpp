#include "economy/store/store_button.h"

#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/metrics.h"
#include "shell/menus/menu_navigation.h"

using Online::Metrics;

namespace Economy {

ENGINE_TYPE(StoreButton, Engine::Component)
    .Method("OnPressed", &StoreButton::OnPressed)
    .Field("Navigation", &StoreButton::Navigation, Engine::kRequired)
    .Field("StoreScreen", &StoreButton::StoreScreen, Engine::kRequired);

void StoreButton::OnPressed() {
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore, Navigation->GetCurrentMenuName(),
                         Store::TabName(StoreScreen->SelectedTab()));
    // The store fades in over the home screen at once: it is opened often, and quickly.
    Navigation->NavigateForwardNoFade(&StoreScreen->Object(), false);
}

}  // namespace Economy
