/*
 * Switches the home screen's store button between its store look and its special offer look, and
 * opens the store when pressed. Refresh runs once on enabling and then on a timer, so an offer
 * that starts or ends while the button is visible changes it without further events.
 */
#include "economy/store/store_button.h"

#include "economy/offers/special_offer.h"
#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/metrics.h"
#include "shell/menus/menu_navigation.h"

using Online::Metrics;

namespace Economy {

ENGINE_TYPE(StoreButton, Shell::HubButton)
    .Method("OnPressed", &StoreButton::OnPressed)
    .Field("Navigation", &StoreButton::Navigation, Engine::kRequired)
    .Field("StoreScreen", &StoreButton::StoreScreen, Engine::kRequired)
    .Field("StoreItemsContainer", &StoreButton::StoreItemsContainer)
    .Field("SpecialOfferContainer", &StoreButton::SpecialOfferContainer);

void StoreButton::OnEnable() {
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void StoreButton::Refresh() {
    HubButton::Refresh();
    SpecialOfferController* offers = SpecialOfferController::Instance();
    // No offer controller counts as no offer, so the store's own look shows.
    const bool offer = offers && offers->OfferActive();
    if (SpecialOfferContainer) SpecialOfferContainer->SetActive(offer);
    if (StoreItemsContainer) StoreItemsContainer->SetActive(!offer);
}

void StoreButton::OnPressed() {
    // Recorded before navigating, while the current menu is still the one the user is leaving.
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore, Navigation->GetCurrentMenuName(),
                         Store::TabName(StoreScreen->SelectedTab()));
    // The store fades in over the home screen at once: it is opened often, and quickly.
    Navigation->NavigateForwardNoFade(&StoreScreen->Object(), false);
}

}  // namespace Economy
