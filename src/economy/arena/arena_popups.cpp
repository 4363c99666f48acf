/*
 * Drives the dialogs around building an arena item: confirming the purchase, reporting or rushing
 * the build under way, announcing a finished one, and leading to the store when the arena currency
 * is short. Whoever opens a dialog sets its item or mode first, because the texts are filled as it
 * appears. A purchase confirmed here records the item in the club's stadium info and saves; a rush
 * clears that record, saves again and hands the item to the completion dialog. The item being
 * built is looked up afresh through EconomyController rather than kept here.
 */
#include "economy/arena/arena_popups.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/arena/store_arena.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/store.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;
using Shell::LocalisedNumber;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;

using Action = Metrics::StoreActionType;
using Engine::Localization::Translate;

ENGINE_TYPE(ArenaPurchaseConfirmPopup, Engine::Component)
    .Method("Confirm", &ArenaPurchaseConfirmPopup::Confirm)
    .Method("Close", &ArenaPurchaseConfirmPopup::Close)
    .Field("Navigation", &ArenaPurchaseConfirmPopup::Navigation)
    .Field("ArenaStoreMenu", &ArenaPurchaseConfirmPopup::ArenaStoreMenu)
    .Field("CannotAffordPurchasePopup", &ArenaPurchaseConfirmPopup::CannotAffordPurchasePopup)
    .Field("GivenItemIcon", &ArenaPurchaseConfirmPopup::GivenItemIcon)
    .Field("GivenItemName", &ArenaPurchaseConfirmPopup::GivenItemName)
    .Field("TakenAmount", &ArenaPurchaseConfirmPopup::TakenAmount)
    .Field("TakenCurrencyIcon", &ArenaPurchaseConfirmPopup::TakenCurrencyIcon);

ENGINE_TYPE(BuildingAlreadyInProgressPopup, Engine::Component)
    .Method("OnButtonRushBuy", &BuildingAlreadyInProgressPopup::OnButtonRushBuy)
    .Method("OnButtonCancel", &BuildingAlreadyInProgressPopup::OnButtonCancel)
    .Field("Navigation", &BuildingAlreadyInProgressPopup::Navigation)
    .Field("HeaderText", &BuildingAlreadyInProgressPopup::HeaderText)
    .Field("MessageText", &BuildingAlreadyInProgressPopup::MessageText)
    .Field("CostText", &BuildingAlreadyInProgressPopup::CostText)
    .Field("CannotAffordPurchasePopup", &BuildingAlreadyInProgressPopup::CannotAffordPurchasePopup)
    .Field("BuildingCompletePopup", &BuildingAlreadyInProgressPopup::BuildingCompletePopup);

ENGINE_TYPE(BuildingCompletePopup, Engine::Component)
    .Method("OnClickGoToStore", &BuildingCompletePopup::OnClickGoToStore)
    .Field("ItemImage", &BuildingCompletePopup::ItemImage)
    .Field("Message", &BuildingCompletePopup::Message)
    .Field("IncomeBoost", &BuildingCompletePopup::IncomeBoost)
    .Field("IncomeBoostContainer", &BuildingCompletePopup::IncomeBoostContainer)
    .Field("ArenaStoreButton", &BuildingCompletePopup::ArenaStoreButton)
    .Field("Navigation", &BuildingCompletePopup::Navigation)
    .Field("ArenaStore", &BuildingCompletePopup::ArenaStore);

ENGINE_TYPE(CannotAffordPurchaseArenaPopup, Engine::Component)
    .Method("OnButtonGoToStore", &CannotAffordPurchaseArenaPopup::OnButtonGoToStore)
    .Method("Close", &CannotAffordPurchaseArenaPopup::Close)
    .Field("Navigation", &CannotAffordPurchaseArenaPopup::Navigation)
    .Field("Store", &CannotAffordPurchaseArenaPopup::Store)
    .Field("FreeRewardsButton", &CannotAffordPurchaseArenaPopup::FreeRewardsButton);

namespace {

// Counterpart of the SetBuildItem call in ArenaPurchaseConfirmPopup::Confirm. Without a user club
// there is no record to clear.
void ForgetBuild(const std::string& itemId) {
    if (Franchise* club = FranchiseTeamManager::UserClub()) {
        club->StadiumInfo().ClearBuildItem(itemId);
        club->Save();
    }
}

void ShowCannotConnect() {
    if (MenuController* flow = MenuController::Current()) flow->ShowCannotConnectToStorePopup();
}

// Null both when nothing is being built and when there is no economy controller, so callers treat
// the two alike.
EconomyController::ItemPtr UnderConstruction() {
    const EconomyController* economy = EconomyController::Instance();
    return economy ? economy->GetUndeliveredItemInArenaStore() : nullptr;
}

std::string ArenaText(const std::string& id) {
    return EconomyController::GetArenaVirtualItemI2Text(id);
}

/// The picture of the item's row in the arena store; an item without one shows no empty frame.
void ShowItemPicture(Engine::UI::Image& image, const StoreArena* store, const std::string& id) {
    image.Sprite = store ? store->GetItemSprite(id) : Engine::UI::Sprite{};
    image.Object().SetActive(static_cast<bool>(image.Sprite));
}

}  // namespace

// Reads VirtualItemName, so the name has to be set before the popup is shown. A name without item
// info leaves every widget as it was.
void ArenaPurchaseConfirmPopup::OnEnable() {
    const auto info = EconomyController::GetVirtualItemInfo(VirtualItemName);
    if (!info) return;
    if (GivenItemIcon) ShowItemPicture(*GivenItemIcon, ArenaStoreMenu, VirtualItemName);
    const auto price = info->PurchaseCurrency();
    // The icon is found through the currency's ID, so a price without a currency keeps the icon
    // already there.
    if (TakenCurrencyIcon && price.Currency)
        TakenCurrencyIcon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(price.Currency->ID()));
    if (GivenItemName) GivenItemName->SetValue(ArenaText(VirtualItemName));
    if (TakenAmount) TakenAmount->SetValue(LocalisedNumber(price.Amount));
}

// Buys first, then closes, so that a popup that follows opens after this one has gone. A refused
// purchase leads to the cannot-afford popup, set to the currency the item is priced in.
void ArenaPurchaseConfirmPopup::Confirm() {
    // A copy, because the name is still needed after closing, when VirtualItemName may be set for
    // another item.
    const std::string name = VirtualItemName;
    const bool bought = EconomyController::Instance()->BuyItem(name);
    Navigation->PopupNavigateBack(true);
    if (bought) {
        Metrics::StoreAction(Action::PurchaseCompleted, name, "");
        if (Franchise* club = FranchiseTeamManager::UserClub()) {
            club->StadiumInfo().SetBuildItem(name);
            club->Save();
        }
        return;
    }
    Metrics::StoreAction(Action::PurchaseFailed, name, "");
    const auto info = EconomyController::GetVirtualItemInfo(name);
    if (info && CannotAffordPurchasePopup) {
        CannotAffordPurchasePopup->SetTakenCurrency(info->PurchaseCurrency().Currency);
        Navigation->PopupShow(&CannotAffordPurchasePopup->Object());
    }
}

// Reported as a cancelled purchase. Without Navigation the popup cannot be closed, so nothing is
// reported either.
void ArenaPurchaseConfirmPopup::Close() {
    if (!Navigation) return;
    Metrics::StoreAction(Action::PurchaseCancelled, VirtualItemName, "");
    Navigation->PopupNavigateBack(true);
}

// The same object is shown again for later builds, so _closing has to be cleared each time. The
// first RefreshText fills the texts at once; the repeated one keeps the countdown moving.
void BuildingAlreadyInProgressPopup::OnEnable() {
    _closing = false;
    RefreshText();
    CallEvery(1, 1, [this] { RefreshText(); });
}

// Closes the popup by itself when the build ends while it is open. _closing limits this to once
// per showing; without it a further Update could navigate back again and close a popup that is not
// this one.
void BuildingAlreadyInProgressPopup::Update() {
    if (!_closing && !UnderConstruction()) {
        _closing = true;
        Navigation->PopupNavigateBack(true);
    }
}

// With no build left, the last texts stay until Update closes the popup. The flag from
// SetRushBuyConfirm chooses the wording of header and message together, so set it before showing
// the popup, or the old wording stays until the next refresh.
void BuildingAlreadyInProgressPopup::RefreshText() {
    const auto item = UnderConstruction();
    if (!item) return;
    const std::string id = item->Info()->ID();
    if (MessageText) {
        // Both messages get the same arguments: {0} is the item's name and {1} the time left.
        MessageText->SetValue(
            Engine::Format(Translate(_rushConfirm ? "Arenas/RushBuyMessage"
                                                  : "Arenas/BuildingAlreadyInProgressBody"),
                           ArenaText(id), GetCountdownString(item->RemainingDeliveryTime())));
    }
    if (HeaderText)
        HeaderText->SetTerm(_rushConfirm ? "Arenas/BuildInProgress"
                                         : "Arenas/BuildingAlreadyInProgressHeader");
    if (const auto rush = item->RushCurrency(); rush && CostText)
        CostText->SetValue(LocalisedNumber(rush->Amount));
}

// Finishes the current build for its rush price. The build may have ended since the last Update,
// in which case the popup just closes. If the rush is refused beforehand, the cannot-afford popup
// opens in the rush currency and the build goes on.
void BuildingAlreadyInProgressPopup::OnButtonRushBuy() {
    const auto item = UnderConstruction();
    if (!item) return Navigation->PopupNavigateBack(true);
    const std::string id = item->Info()->ID();
    if (!item->CanRushBuy()) {
        Metrics::StoreAction(Action::PurchaseFailed, id, "Rush");
        if (CannotAffordPurchasePopup) {
            CannotAffordPurchasePopup->SetTakenCurrency(item->Info()->RushCurrency());
            Navigation->PopupNavigateForward(&CannotAffordPurchasePopup->Object());
        }
        return;
    }
    const bool rushed = EconomyController::Instance()->RushBuyItem(item);
    // Set before hiding the popups: after a rush there is no undelivered item, which Update would
    // take as its cue to navigate back, possibly closing the completion popup shown below.
    _closing = true;
    Navigation->PopupHideAll();
    if (!rushed) {
        Metrics::StoreAction(Action::PurchaseFailed, id, "Rush");
        return ShowCannotConnect();
    }
    Metrics::StoreAction(Action::PurchaseCompleted, id, "Rush");
    // Done after the rush has succeeded, so that a failed one leaves the build in the club's save.
    ForgetBuild(id);
    if (BuildingCompletePopup) {
        BuildingCompletePopup->SetCompletedItem(id, false);
        Navigation->PopupShow(&BuildingCompletePopup->Object());
    }
}

// Counts as a cancelled purchase in rush mode; from the plain notice it merely closes the popup.
void BuildingAlreadyInProgressPopup::OnButtonCancel() {
    if (_rushConfirm) {
        if (const auto item = UnderConstruction())
            Metrics::StoreAction(Action::PurchaseCancelled, item->Info()->ID(), "Rush");
    }
    Navigation->PopupNavigateBack(true);
}

// Has to be called before the popup is shown, as the class has no OnEnable to fill it. For an item
// the economy does not return, picture and texts stay as they were, but the id and the store
// button are still set.
void BuildingCompletePopup::SetCompletedItem(const std::string& itemId, bool showStoreButton) {
    _itemId = itemId;
    if (EconomyController::Instance() && EconomyController::GetVirtualItem(itemId)) {
        if (ItemImage && ArenaStore) ShowItemPicture(*ItemImage, ArenaStore, itemId);
        if (Message) {
            std::string text = Translate("Arenas/BuildingCompleteMessage");
            const std::string token = "{ARENA_ITEM}";
            // The translation has a named token, not a numbered one, so Format is not used and
            // each occurrence is replaced in turn.
            for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at))
                text.replace(at, token.size(), ArenaText(itemId));
            Message->SetValue(text);
        }
        if (IncomeBoost) {
            const auto data = EconomyController::GetVirtualItemInfo(itemId)->GamePerformanceData();
            // The first performance figure is the income boost: {5, 10} shows 5%, an empty list
            // 0%.
            IncomeBoost->SetValue(Engine::Format("{0}%", data.empty() ? 0 : data[0]));
        }
    }
    ShowStoreButton(showStoreButton);
}

void BuildingCompletePopup::ShowStoreButton(bool enable) {
    if (ArenaStoreButton) ArenaStoreButton->SetActive(enable);
}

void BuildingCompletePopup::OnClickGoToStore() {
    if (!ArenaStore || !Navigation) return;
    // Chosen before navigating: a store that is not active keeps the tab until it is enabled,
    // while one already open switches at once.
    ArenaStore->SetTargetTab(StoreArena::Tab::Arenas);
    Navigation->PopupHideAll();
    Navigation->NavigateForward(&ArenaStore->Object());
}

// Offers free rewards when one in the arena currency can be had now. The tests run left to right,
// so the currency's ID is read after it is known to exist.
void CannotAffordPurchaseArenaPopup::OnEnable() {
    if (!FreeRewardsButton) return;
    const EconomyController* economy = EconomyController::Instance();
    const FreeRewardsController* rewards = FreeRewardsController::Instance();
    const auto blueprints = economy ? economy->GetArenaCurrency() : nullptr;
    FreeRewardsButton->SetActive(blueprints && rewards &&
                                 rewards->HasCurrencyRewardAvailable(blueprints->ID()));
}

void CannotAffordPurchaseArenaPopup::OnButtonGoToStore() {
    if (!Store || !Navigation) return;
    Store->SetTargetTab(Store::Tab::Players);
    Navigation->PopupHideAll();
    // Has to come before NavigateForward, since the name is that of the menu the player leaves:
    // from a menu called Arena it reports Arena_CantAfford.
    Metrics::StoreAction(Action::VisitStore, Navigation->GetCurrentMenuName() + "_CantAfford",
                         Store::TabName(Store::Tab::Players));
    Navigation->NavigateForward(&Store->Object());
}

void CannotAffordPurchaseArenaPopup::Close() {
    Navigation->PopupNavigateBack(true);
}

}  // namespace Economy
