/*
 * Fills in and raises the menus' shared popups for the club: a currency shortage on a popup the
 * caller hands in, and messages on the navigation's own GenericErrorPopup. Each function sets the
 * popup's content before asking the navigation to show it, and shows nothing when the navigation
 * or the popup is missing.
 */
#include "club/screens/club_popups.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"

using Shell::MenuNavigation;

namespace Club {

bool ShowCannotAfford(MenuNavigation* navigation, Engine::SceneObject* popup,
                      const std::shared_ptr<Tolvane::Economy::Currency>& currency,
                      bool overCurrentPopup) {
    if (!navigation || !popup) return false;
    // A popup without this component is still shown; it just isn't told which currency ran short.
    if (auto* cannotAfford = popup->GetComponent<ICurrencyShortPopup>())
        cannotAfford->SetTakenCurrency(currency);
    if (overCurrentPopup) {
        navigation->PopupNavigateForward(popup);
    } else {
        navigation->PopupShow(popup);
    }
    return true;
}

void ShowMessage(MenuNavigation* navigation, const std::string& bodyTerm,
                 const std::string& titleTerm) {
    if (!navigation || !navigation->GenericErrorPopup) {
        Engine::Log::Info("No message popup for " + bodyTerm);
        return;
    }
    navigation->GenericErrorPopup->SetMessageKeys(bodyTerm, titleTerm);
    navigation->PopupShow(&navigation->GenericErrorPopup->Object());
}

void ShowCannotConnectToStore(MenuNavigation* navigation) {
    if (!navigation || !navigation->GenericErrorPopup) return;
    navigation->GenericErrorPopup->SetCannotConnectToStore();
    navigation->PopupShow(&navigation->GenericErrorPopup->Object());
}

}  // namespace Club
