/*
 * Answers the presses on the hub's buttons by opening a page or a popup. The store shortcuts meet
 * in ShowStoreTab, which sets the tab and then brings the store in unless it is already up. The
 * arena store follows the same pattern with its own tab rule. Scene references are tested before
 * use, so a press whose target is not set up does nothing.
 */
#include "club/economy_controller.h"
#include "competitions/hub/franchise_hub.h"
#include "economy/arena/store_arena.h"
#include "economy/store/store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"
#include "sdk/community/social/scores_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/settings_popup.h"

// The shortcuts around the tabs: the store and its tabs, the arena store, the free rewards, the
// sign-ins, the settings and the way out.

using Shell::SettingsPopup;

using Online::Metrics;

using Club::EconomyController;

namespace Championship {

void FranchiseHub::OnFreeRewardsButtonPressed() {
    // Only a live value of exactly 1 opens the popup; with the default of 0 the press lands on the
    // store's Offers tab.
    if (Tolvane::Economy::KeyValues::GetKeyValue("freeRewardButtonLinkToPopup", 0) == 1)
        return ShowPopup(FreeRewardsPopup);
    OnStoreButtonPressedFreeRewards();
}

void FranchiseHub::OnStoreButtonPressedChooseTab() {
    // The flag is cleared as it is used, so the tutorial steers one press to Players and the next
    // follows the balance.
    if (_storeTutorialActive) {
        _storeTutorialActive = false;
        return ShowStoreTab(Economy::Store::Tab::Players);
    }
    const EconomyController* economy = EconomyController::Instance();
    const auto pucks = economy ? economy->GetPucksCurrency() : nullptr;
    const auto threshold = Tolvane::Economy::KeyValues::GetKeyValue("storeLinkPuckThreshold", 0);
    // With a threshold of 50, a balance of 49 opens Pucks and 50 opens Offers. Without a
    // controller or a currency the choice is Offers too.
    ShowStoreTab(pucks && pucks->Balance() < threshold ? Economy::Store::Tab::Pucks
                                                       : Economy::Store::Tab::Offers);
}

void FranchiseHub::OnStoreButtonPressedFreeRewards() {
    ShowStoreTab(Economy::Store::Tab::Offers);
}
void FranchiseHub::OnStoreButtonPressedPlayers() {
    ShowStoreTab(Economy::Store::Tab::Players);
}
void FranchiseHub::OnStoreButtonPressedPuck() {
    ShowStoreTab(Economy::Store::Tab::Pucks);
}
void FranchiseHub::OnStoreButtonPressedCash() {
    ShowStoreTab(Economy::Store::Tab::Cash);
}
void FranchiseHub::OnStoreButtonPressedContracts() {
    ShowStoreTab(Economy::Store::Tab::Contracts);
}
void FranchiseHub::OnStoreButtonPressedTraining() {
    ShowStoreTab(Economy::Store::Tab::Training);
}
void FranchiseHub::OnStoreButtonPressedMedical() {
    ShowStoreTab(Economy::Store::Tab::Medical);
}

void FranchiseHub::ShowStoreTab(Economy::Store::Tab tab) {
    if (!Store) return;
    // Set before the store is shown, because ShowStoreIfNotActive reports the target tab to the
    // metrics.
    Store->SetTargetTab(tab);
    ShowStoreIfNotActive();
}

void FranchiseHub::OnArenaStoreButtonPressed() {
    if (!ArenaStore || !MenuNavigation) return;
    const EconomyController* economy = EconomyController::Instance();
    const auto building = economy ? economy->GetUndeliveredItemInArenaStore() : nullptr;
    // An item still to be delivered picks its own tab; otherwise the target is emptied, so that
    // one from an earlier press does not linger.
    ArenaStore->SetTargetTab(building ? ArenaStore->GetItemTab(building->Info()->ID())
                                      : std::nullopt);
    MenuNavigation->PopupHideAll();
    if (ArenaStore->Object().IsActiveInHierarchy()) return;
    // Sent before navigating, while the current menu is still the one the user came from.
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore, MenuNavigation->GetCurrentMenuName(),
                         Economy::StoreArena::TabName(ArenaStore->SelectedTab()));
    MenuNavigation->NavigateForward(&ArenaStore->Object());
}

void FranchiseHub::OnAccountsButtonClick() {
    // Going through ShowPopup makes this count as a popup of the visit: the queue waits for it,
    // and its own sign-in prompt loses its chance.
    if (FacebookLogInPopup) ShowPopup(FacebookLogInPopup);
}

void FranchiseHub::OnGooglePlayButtonClick() {
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    if (!scores) return;
    // A press while signed out only starts the sign-in; the settings open on a press made once
    // signed in.
    if (!scores->IsAuthenticated()) return scores->Authenticate(true);
    if (!MenuNavigation || !Settings) return;
    MenuNavigation->PopupShow(Settings);
    auto* popup = Settings->GetComponent<SettingsPopup>();
    // Index 2 is the third tab, hence the test for more than two.
    if (popup && popup->Tabs.size() > 2 && popup->Tabs[2]) popup->Tabs[2]->SetIsOn(true);
}

void FranchiseHub::ShowStoreIfNotActive() {
    if (!Store || !MenuNavigation) return;
    MenuNavigation->PopupHideAll();
    if (Store->Object().IsActiveInHierarchy()) return;
    Metrics::StoreAction(
        Metrics::StoreActionType::VisitStore, MenuNavigation->GetCurrentMenuName(),
        Economy::Store::TabName(Store->TargetTab().value_or(Store->SelectedTab())));
    // As from the store's own button: it comes in over the hub at once.
    MenuNavigation->NavigateForwardNoFade(&Store->Object(), false);
}

void FranchiseHub::OfferExit() {
    if (MenuNavigation) MenuNavigation->PopupShow(MenuNavigation->ExitAppPopupMenu);
}

void FranchiseHub::OnSettingsButtonPressed() {
    if (MenuNavigation && Settings) MenuNavigation->PopupShow(Settings);
}

}  // namespace Championship
