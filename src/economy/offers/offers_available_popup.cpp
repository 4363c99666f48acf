/*
 * Notes on enabling that the popup was shown today, and leads from it to the store's offers tab or
 * back. The day goes into the free-rewards progress, so no record is kept here.
 */
#include "economy/offers/offers_available_popup.h"

#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/cloud_services.h"
#include "shell/menus/menu_navigation.h"

namespace Economy {

ENGINE_TYPE(OffersAvailablePopup, Engine::Component)
    .Method("OnButtonShowOffers", &OffersAvailablePopup::OnButtonShowOffers)
    .Method("Close", &OffersAvailablePopup::Close)
    .Field("Navigation", &OffersAvailablePopup::Navigation)
    .Field("StoreScreen", &OffersAvailablePopup::StoreScreen);

void OffersAvailablePopup::OnEnable() {
    // Shown today: like the free-rewards popup, it waits for the next day.
    FreeRewardsController* rewards = FreeRewardsController::Instance();
    if (!rewards || !rewards->IsInitialised()) return;
    // Stored as a day number: shown on day 5 after installing, it records 5. Save must follow the
    // change.
    rewards->Progress().DaysSinceInstallWhenPopupLastShown =
        Tolvane::Cloud::CloudServices::DaysSinceInstall();
    rewards->Save();
}

void OffersAvailablePopup::OnButtonShowOffers() {
    if (!Navigation) return;
    Navigation->PopupHideAll();
    if (!StoreScreen) return;
    // Set before navigating, so that the store opens on this tab. A store that is already the
    // current menu is not navigated to again.
    StoreScreen->SetTargetTab(Store::Tab::Offers);
    if (Navigation->GetCurrentMenu() != &StoreScreen->Object())
        Navigation->NavigateForward(&StoreScreen->Object());
}

void OffersAvailablePopup::Close() {
    if (Navigation) Navigation->PopupNavigateBack(true);
}

}  // namespace Economy
