/*
 * Runs the arena store, a screen of tabs whose items are built one after another. StoreArena
 * decides which tab is visible and answers questions across the tabs, such as which one holds an
 * item. StoreArenaTabBase gathers its ArenaItem rows, redraws them repeatedly from the economy's
 * data and turns a press on a row's index into a purchase or a rush. Popups take over the spending
 * where they are set; otherwise the tab buys directly and updates the club's save. Row order
 * matters, because a row stays locked until the one before it is delivered.
 */
#include "economy/arena/store_arena.h"

#include <algorithm>
#include <cmath>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/arena/arena_popups.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/store_tabs.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;
using Shell::GetDeliveryString;
using Shell::LocalisedNumber;
using Shell::ScrollRectEnsureVisible;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;

using namespace Tolvane::Economy;
using Action = Metrics::StoreActionType;
using Engine::Localization::Translate;

// EconomyItemName is required because the economy lookups of a row go through it. The widgets are
// optional and are tested before use.
ENGINE_TYPE(ArenaItem, Engine::Component)
    .Field("EconomyItemName", &ArenaItem::EconomyItemName, Engine::kRequired)
    .Field("ProvidesHomeAdvantageBoost", &ArenaItem::ProvidesHomeAdvantageBoost)
    .Field("DisplayCost", &ArenaItem::DisplayCost)
    .Field("HomeAdvantageBoostPercentage", &ArenaItem::HomeAdvantageBoostPercentage)
    .Field("HomeIncomeBoostPercentage", &ArenaItem::HomeIncomeBoostPercentage)
    .Field("HomeAdvantageBoostPercentageOwned", &ArenaItem::HomeAdvantageBoostPercentageOwned)
    .Field("HomeIncomeBoostPercentageOwned", &ArenaItem::HomeIncomeBoostPercentageOwned)
    .Field("DisplayBuildTime", &ArenaItem::DisplayBuildTime)
    .Field("DisplayRushBuyCost", &ArenaItem::DisplayRushBuyCost)
    .Field("DisplayBuildCountdownTime", &ArenaItem::DisplayBuildCountdownTime)
    .Field("LockedMessage", &ArenaItem::LockedMessage)
    .Field("BuildCompleteSlider", &ArenaItem::BuildCompleteSlider)
    .Field("ItemImage", &ArenaItem::ItemImage)
    .Field("ItemInfoContainer", &ArenaItem::ItemInfoContainer)
    .Field("BuildingInfoContainer", &ArenaItem::BuildingInfoContainer)
    .Field("OwnedInfoContainer", &ArenaItem::OwnedInfoContainer)
    .Field("Locked", &ArenaItem::Locked)
    .Field("BuyButton", &ArenaItem::BuyButton)
    .Field("Group", &ArenaItem::Group);

ENGINE_TYPE(StoreArenaTabBase, Engine::Component)
    .Method("Buy", &StoreArenaTabBase::Buy)
    .Method("RushBuy", &StoreArenaTabBase::RushBuy)
    .Field("Navigation", &StoreArenaTabBase::Navigation)
    .Field("InventoryGroupName", &StoreArenaTabBase::InventoryGroupName, Engine::kRequired)
    .Field("CannotAffordPurchasePopup", &StoreArenaTabBase::CannotAffordPurchasePopup)
    .Field("CannotAffordArenaTokensPopup", &StoreArenaTabBase::CannotAffordArenaTokensPopup)
    .Field("BuildingAlreadyInProgressPopup", &StoreArenaTabBase::BuildingAlreadyInProgressPopup)
    .Field("BuildingCompletePopup", &StoreArenaTabBase::BuildingCompletePopup)
    .Field("PurchaseConfirmationPopup", &StoreArenaTabBase::PurchaseConfirmationPopup);

// ScrollViews and Toggles are indexed by the value of Tab, so their slots have to be filled in the
// order of that enum.
ENGINE_TYPE(StoreArena, Engine::Component)
    .Method("GoBack", &StoreArena::GoBack)
    .Field("ScrollViews", &StoreArena::ScrollViews)
    .Field("Toggles", &StoreArena::Toggles)
    .Field("ArenaCurrencyBalance", &StoreArena::ArenaCurrencyBalance)
    .Field("Navigation", &StoreArena::Navigation)
    .Field("ConfirmPopup", &StoreArena::ConfirmPopup)
    .Field("InProgressPopup", &StoreArena::InProgressPopup)
    .Field("CompletePopup", &StoreArena::CompletePopup)
    .Field("CannotAffordArenaPopup", &StoreArena::CannotAffordArenaPopup);

namespace {

// Rows need not have every widget, so the refresh code goes through Show and SetText, which pass
// over empty references.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetValue(value);
}

// A figure missing from the list reads as zero: with {5}, index 0 gives 5% and index 1 gives 0%.
std::string Percent(const std::vector<int>& data, std::size_t index) {
    return Engine::Format("{0}%", index < data.size() ? data[index] : 0);
}

// False for an item the player does not have as well as for one still being built.
bool IsOwnedAndDelivered(const std::string& itemName) {
    const auto item = EconomyController::GetVirtualItem(itemName);
    return item && item->IsDelivered();
}

void ShowCannotConnect() {
    if (MenuController* flow = MenuController::Current()) flow->ShowCannotConnectToStorePopup();
}

}  // namespace

std::shared_ptr<VirtualItemInfo> ArenaItem::VirtualItemInfo() const {
    return EconomyController::GetVirtualItemInfo(EconomyItemName);
}

std::shared_ptr<VirtualItem> ArenaItem::VirtualItem() const {
    return EconomyController::GetVirtualItem(EconomyItemName);
}

bool ArenaItem::IsDelivered() const {
    return IsOwnedAndDelivered(EconomyItemName);
}

// Does not look at delivery, so it cannot by itself tell a finished item from one being built;
// callers that care ask IsDelivered first.
bool ArenaItem::IsInInventory() const {
    return InventoryCollection::Root()->HasItem(EconomyItemName);
}

bool ArenaItem::CanBuy() const {
    return EconomyController::CanBuyItem(VirtualItemInfo());
}

// An item the economy does not return cannot be rushed.
bool ArenaItem::CanRushBuy() const {
    const auto item = VirtualItem();
    return item && item->CanRushBuy();
}

// The order found here is the meaning of index in Buy, RushBuy and the locking rules. The list is
// built once and kept, so rows added to the tab later do not appear in it.
const std::vector<Engine::Ref<ArenaItem>>& StoreArenaTabBase::PurchasableItems() const {
    // Gathered on first use: the hub asks what can be bought before the store is ever opened.
    if (!_itemsGathered) {
        // Inactive rows are included, or the indices would depend on what happened to be visible
        // at the first call.
        for (ArenaItem* item :
             Object().GetComponentsInChildren<ArenaItem>(Engine::Inactive::Include))
            _items.emplace_back(item);
        _itemsGathered = true;
    }
    return _items;
}

// Stays null when the tab has no such component; OnEnable then leaves out the scrolling.
void StoreArenaTabBase::OnCreate() {
    _centring = Object().GetComponent<ScrollRectEnsureVisible>();
}

// Fills empty references, draws the rows, scrolls to the player's furthest finished item and
// starts the repeated refresh that moves the countdowns.
void StoreArenaTabBase::OnEnable() {
    // What the scene does not name is the purchase flow's own.
    if (const MenuController* flow = MenuController::Current()) {
        // The menu flow is asked before the store, so its Navigation wins where both have one.
        // What is found is kept, and a reference set in the scene is not replaced.
        if (!Navigation) Navigation = flow->Navigation;
        if (!CannotAffordPurchasePopup) CannotAffordPurchasePopup = flow->CannotAfford;
    }
    if (const auto* store = Object().GetComponentInParent<StoreArena>()) {
        if (!Navigation) Navigation = store->Navigation;
        if (!PurchaseConfirmationPopup) PurchaseConfirmationPopup = store->ConfirmPopup;
        if (!BuildingAlreadyInProgressPopup)
            BuildingAlreadyInProgressPopup = store->InProgressPopup;
        if (!BuildingCompletePopup) BuildingCompletePopup = store->CompletePopup;
        if (!CannotAffordArenaTokensPopup)
            CannotAffordArenaTokensPopup = store->CannotAffordArenaPopup;
    }
    Refresh();
    // The index is -1 for a tab without rows, which InRange turns away.
    const int centre = GetHighestDeliveredPurchaseableItemIndex();
    if (_centring && InRange(centre)) {
        if (auto* target =
                PurchasableItems()[centre]->Object().GetComponent<Engine::UI::RectTransform>()) {
            // Refresh has just switched panels on and off, so the layout has to be brought up to
            // date before the row's position is used for scrolling.
            Engine::UI::ForceUpdateCanvases();
            _centring->CenterOnItem(*target, true);
        }
    }
    CallEvery(1, 1, [this] { Refresh(); });
}

// Also used to test neighbours: the row before the first and the one after the last are simply out
// of range.
bool StoreArenaTabBase::InRange(int index) const {
    return index >= 0 && index < std::ssize(PurchasableItems());
}

// Takes the first case that applies: a build already under way, a price the player cannot meet,
// the confirmation popup, and last a direct purchase. The build comes first, so a player who is
// both building and short of currency hears about the build.
void StoreArenaTabBase::Buy(int index) {
    if (!InRange(index)) {
        Engine::Log::Error("purchasableItemIndex out of range");
        return;
    }
    const ArenaItem& item = *PurchasableItems()[index];
    Metrics::StoreAction(Action::TapOnItem, InventoryGroupName, item.EconomyItemName);
    EconomyController& economy = *EconomyController::Instance();
    if (economy.GetUndeliveredItemInArenaStore()) {
        if (BuildingAlreadyInProgressPopup && Navigation) {
            // Set to the plain notice each time, as the same popup is also used by RushBuy and
            // would keep its rush wording.
            BuildingAlreadyInProgressPopup->SetRushBuyConfirm(false);
            Navigation->PopupShow(&BuildingAlreadyInProgressPopup->Object());
        }
        return;
    }
    if (!item.CanBuy()) {
        Metrics::StoreAction(Action::PurchaseFailed, item.EconomyItemName, "");
        if (CannotAffordArenaTokensPopup && Navigation)
            Navigation->PopupShow(CannotAffordArenaTokensPopup);
        return;
    }
    if (PurchaseConfirmationPopup && Navigation) {
        // Has to be set before PopupShow, since the popup reads it when it is enabled. Confirm
        // then does the buying and the saving, so this method ends here.
        PurchaseConfirmationPopup->VirtualItemName = item.EconomyItemName;
        Navigation->PopupShow(&PurchaseConfirmationPopup->Object());
        return;
    }
    // Reached when there is no confirmation popup or no Navigation. The record in the club's
    // stadium info has to match what Confirm would have written.
    if (!economy.BuyItem(item.EconomyItemName)) return ShowCannotConnect();
    if (Franchise* club = FranchiseTeamManager::UserClub()) {
        club->StadiumInfo().SetBuildItem(item.EconomyItemName);
        club->Save();
    }
    Refresh();
}

// Finishes a build early for its rush price. An item that cannot be rushed leads to the
// cannot-afford popup in the rush currency; otherwise the in-progress popup asks for confirmation,
// and without it the rush is done here.
void StoreArenaTabBase::RushBuy(int index) {
    if (!InRange(index)) {
        Engine::Log::Error("purchasableItemIndex out of range");
        return;
    }
    const ArenaItem& item = *PurchasableItems()[index];
    Metrics::StoreAction(Action::TapOnItem, InventoryGroupName, item.EconomyItemName);
    if (!item.CanRushBuy()) {
        Metrics::StoreAction(Action::PurchaseFailed, item.EconomyItemName, "");
        const auto info = item.VirtualItemInfo();
        if (CannotAffordPurchasePopup && Navigation && info) {
            CannotAffordPurchasePopup->SetTakenCurrency(info->RushCurrency());
            Navigation->PopupShow(&CannotAffordPurchasePopup->Object());
        }
        return;
    }
    if (BuildingAlreadyInProgressPopup && Navigation) {
        // The popup gets the mode but no item: it looks up the undelivered one itself, which
        // relies on a single build at a time.
        BuildingAlreadyInProgressPopup->SetRushBuyConfirm(true);
        Navigation->PopupShow(&BuildingAlreadyInProgressPopup->Object());
        return;
    }
    if (!EconomyController::Instance()->RushBuyItem(item.EconomyItemName))
        return ShowCannotConnect();
    // Mirrors Buy: the record is cleared once the rush has succeeded, so a failed one leaves it in
    // place.
    if (Franchise* club = FranchiseTeamManager::UserClub()) {
        club->StadiumInfo().ClearBuildItem(item.EconomyItemName);
        club->Save();
    }
    if (BuildingCompletePopup && Navigation) {
        BuildingCompletePopup->SetCompletedItem(item.EconomyItemName, false);
        Navigation->PopupShow(&BuildingCompletePopup->Object());
    }
    Refresh();
}

void StoreArenaTabBase::Refresh() {
    RefreshPanelsActiveState();
    RefreshAllDataOnAllPanels();
}

// The second jumbotron needs stadium_02 delivered; owning it while it is still being built is not
// enough. The other groups are not affected.
bool StoreArenaTabBase::IsLockedJumbotronDueToNeedingStadium02(int index) const {
    return InventoryGroupName == "Jumbotrons" && index == 1 && !IsOwnedAndDelivered("stadium_02");
}

// Every jumbotron from the third on, index 2 and up, needs stadium_05 delivered.
bool StoreArenaTabBase::IsLockedJumbotronDueToNeedingStadium05(int index) const {
    return InventoryGroupName == "Jumbotrons" && index >= 2 && !IsOwnedAndDelivered("stadium_05");
}

// Gives each row one of three faces: owned, being built or for sale. With rows 0 and 1 delivered,
// row 2 in the inventory and row 3 not bought, row 0 is dimmed, row 1 is shown in full, row 2
// shows its countdown and row 3 is locked because row 2 is not finished.
void StoreArenaTabBase::RefreshPanelsActiveState() {
    for (int index = 0; index < std::ssize(PurchasableItems()); ++index) {
        ArenaItem& item = *PurchasableItems()[index];
        // Everything is switched off first, so a row that changed state since the last refresh
        // does not keep its old panel.
        for (const auto* panel : {&item.ItemInfoContainer, &item.BuildingInfoContainer,
                                  &item.OwnedInfoContainer, &item.Locked})
            Show(*panel, false);
        if (item.Group) item.Group->Alpha = 1;
        const bool next = InRange(index + 1) && PurchasableItems()[index + 1]->IsDelivered();
        // Tested before the inventory, which does not tell finished items from unfinished ones;
        // the other way round, a finished item in the inventory would show as being built.
        if (item.IsDelivered()) {
            Show(item.OwnedInfoContainer, true);
            // An item is dimmed once its successor is finished too, which leaves the newest
            // finished one of the chain at full strength.
            if (item.Group && next) item.Group->Alpha = 0.4f;
        } else if (item.IsInInventory()) {
            Show(item.BuildingInfoContainer, true);
        } else {
            Show(item.ItemInfoContainer, true);
            // The first row has no predecessor, so this cannot lock it.
            const bool previousUnbuilt =
                InRange(index - 1) && !PurchasableItems()[index - 1]->IsDelivered();
            const bool locked = previousUnbuilt || IsLockedJumbotronDueToNeedingStadium02(index) ||
                                IsLockedJumbotronDueToNeedingStadium05(index);
            Show(item.Locked, locked);
            // The buy button and the lock exclude each other, so a locked row offers no purchase.
            Show(item.BuyButton, !locked);
        }
    }
}

// Fills the figures of each row, including those on panels that are hidden at the moment. A row
// whose item info is missing keeps what it showed before.
void StoreArenaTabBase::RefreshAllDataOnAllPanels() {
    const EconomyController& economy = *EconomyController::Instance();
    for (int index = 0; index < std::ssize(PurchasableItems()); ++index) {
        ArenaItem& item = *PurchasableItems()[index];
        const auto info = item.VirtualItemInfo();
        if (!info) continue;
        const auto price = info->PurchaseCurrency();
        if (item.DisplayCost) {
            item.DisplayCost->SetValue(LocalisedNumber(price.Amount));
            // The colour depends on the player's economy as well as on the price, so it is worked
            // out again on every refresh.
            item.DisplayCost->Color = economy.GetPriceColour(price.Currency, price.Amount);
        }
        const std::vector<int> data = info->GamePerformanceData();
        // Entry 0 of the performance data is the income boost and entry 1 the home advantage: {5,
        // 10} shows 5% and 10%. Each has a copy on the for-sale panel and on the owned one.
        SetText(item.HomeIncomeBoostPercentage, Percent(data, 0));
        SetText(item.HomeIncomeBoostPercentageOwned, Percent(data, 0));
        for (const auto* text :
             {&item.HomeAdvantageBoostPercentage, &item.HomeAdvantageBoostPercentageOwned}) {
            if (!*text) continue;
            SetText(*text, Percent(data, 1));
            // Only a stadium brings home advantage; the others leave the figure out.
            if (Engine::SceneObject* row = (*text)->Object().Parent())
                row->SetActive(item.ProvidesHomeAdvantageBoost);
        }
        const auto delivery = info->DeliveryTime();
        SetText(item.DisplayBuildTime, GetDeliveryString(delivery));
        if (const auto owned = item.VirtualItem()) {
            if (const auto rush = owned->RushCurrency()) {
                SetText(item.DisplayRushBuyCost, LocalisedNumber(rush->Amount));
            }
            const auto remaining = owned->RemainingDeliveryTime();
            SetText(item.DisplayBuildCountdownTime, GetCountdownString(remaining));
            // An item that is built at once, as a starter stadium is, has nothing left to show.
            const double whole = delivery.count();
            // The bar shows the share of time still left, so it runs down as the build proceeds: a
            // delivery of 3600 with 900 remaining gives 0.25. A delivery time of zero gives 0
            // without dividing.
            const float share = whole > 0 ? static_cast<float>(remaining.count() / whole) : 0.0f;
            // Remaining time outside the delivery time is held to the ends of the bar, and a share
            // that is not finite shows it empty.
            if (item.BuildCompleteSlider)
                item.BuildCompleteSlider->FillAmount =
                    std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0;
        }
        if (item.LockedMessage) {
            // The stadium requirement is named before the predecessor. The third jumbotron with
            // neither stadium_05 nor the second jumbotron delivered asks for the stadium; once
            // that stands, it asks for the previous item. The text is set on unlocked rows too,
            // where the lock is hidden.
            item.LockedMessage->SetTerm(IsLockedJumbotronDueToNeedingStadium02(index)
                                            ? "Arenas/LockedMessage_RequiresArena2"
                                        : IsLockedJumbotronDueToNeedingStadium05(index)
                                            ? "Arenas/LockedMessage_RequiresArena5"
                                            : "Arenas/LockedMessage_Previous");
        }
    }
}

// Finds the end of the unbroken run of finished rows, not the last finished row: delivered,
// delivered, undelivered, delivered gives 1. Nothing delivered gives 0, all delivered the last
// index, and an empty tab -1.
int StoreArenaTabBase::GetHighestDeliveredPurchaseableItemIndex() const {
    for (int index = 0; index < std::ssize(PurchasableItems()); ++index) {
        if (!PurchasableItems()[index]->IsDelivered()) return std::max(index - 1, 0);
    }
    return static_cast<int>(PurchasableItems().size()) - 1;
}

bool StoreArenaTabBase::ContainsItem(const std::string& itemName) const {
    // Asked of a tab that has not been shown yet, too, whose list is not made.
    return std::ranges::any_of(
        Object().GetComponentsInChildren<ArenaItem>(Engine::Inactive::Include),
        [&](const ArenaItem* item) { return item->EconomyItemName == itemName; });
}

// Rows without a picture are passed over, and an empty sprite means none was found.
Engine::UI::Sprite StoreArenaTabBase::FindSpriteForItem(const std::string& itemName) const {
    for (const ArenaItem* item :
         Object().GetComponentsInChildren<ArenaItem>(Engine::Inactive::Include)) {
        if (item->EconomyItemName == itemName && item->ItemImage && item->ItemImage->Sprite)
            return item->ItemImage->Sprite;
    }
    return {};
}

// The lock is read from the row's Locked object, which RefreshPanelsActiveState switches, and is
// not worked out again here. A row without such an object counts as unlocked.
bool StoreArenaTabBase::CanBuySomething() const {
    return std::ranges::any_of(PurchasableItems(), [](const auto& item) {
        return item->CanBuy() && !(item->Locked && item->Locked->IsActiveSelf());
    });
}

bool StoreArenaTabBase::HasBoughtAnything() const {
    // The rink that every club starts in is given, not bought: it has no price.
    return std::ranges::any_of(PurchasableItems(), [](const auto& item) {
        const auto info = item->VirtualItemInfo();
        // Delivery is not asked for, so a priced item still being built counts as bought.
        return item->IsInInventory() && info && info->PurchaseCurrency().Amount > 0;
    });
}

// The names stand in the order of the enum's values. A value outside the tabs gives an empty name.
std::string StoreArena::TabName(Tab tab) {
    constexpr const char* kNames[] = {"Arenas", "Seating", "Screens", "Shops", "Concessions"};
    const int index = static_cast<int>(tab);
    return index >= 0 && index < kNumberOfTabs ? kNames[index] : "";
}

void StoreArena::OnCreate() {
    for (int index = 0; index < kNumberOfTabs; ++index) {
        if (!Toggles[index]) continue;
        // The index is captured by value, so each handler keeps the tab it was made for.
        Toggles[index]->OnValueChanged.Add(
            this, [this, index](bool on) { OnToggleChanged(Tab{index}, on); });
    }
}

// Safe to call before the store is opened: the tab is then just remembered, and OnEnable shows it.
// With the store open the switch happens now and is reported to the metrics first, while
// _selectedTab still holds the tab being left.
void StoreArena::SetTargetTab(std::optional<Tab> tab) {
    _targetTab = tab;
    if (!Object().IsActiveInHierarchy()) return;
    if (tab) MetricsChangeTabs(*tab);
    ShowTargetTabIfSet();
}

void StoreArena::MetricsChangeTabs(Tab destination) {
    ChangeStoreTab(_selectedTab, destination, &TabName);
}

void StoreArena::ShowTargetTabIfSet() {
    ShowStoreTabTarget(_targetTab, _selectedTab, Tab::Arenas, Toggles);
}

// Runs for the toggle going off as well as for the one going on. The change is reported for the
// latter alone, so one switch is not counted twice, while each view follows its own toggle.
void StoreArena::OnToggleChanged(Tab tab, bool on) {
    if (on) MetricsChangeTabs(tab);
    if (auto& view = ScrollViews[static_cast<int>(tab)]) view->Object().SetActive(on);
}

// Without a requested tab the store returns to the one last selected. The target is applied before
// the loop, because the loop reads _selectedTab to decide which view is shown.
void StoreArena::OnEnable() {
    if (!_targetTab) _targetTab = _selectedTab;
    ShowTargetTabIfSet();
    for (int index = 0; index < kNumberOfTabs; ++index) {
        if (ScrollViews[index]) ScrollViews[index]->Object().SetActive(Tab{index} == _selectedTab);
    }
}

// Forgets the request, so that the next opening does not jump to a tab asked for earlier.
void StoreArena::OnDisable() {
    _targetTab.reset();
}

// Runs with the component's updates, so a purchase or a reward changes the balance without anyone
// telling the store. If the currency is missing, the last text stays.
void StoreArena::Update() {
    const EconomyController* economy = EconomyController::Instance();
    if (!economy || !ArenaCurrencyBalance) return;
    if (const auto blueprints = economy->GetArenaCurrency())
        ArenaCurrencyBalance->SetValue(LocalisedNumber(blueprints->DisplayBalance()));
}

std::vector<std::string> StoreArena::ArenaStoreGroupNames() const {
    std::vector<std::string> names;
    // An empty slot still adds an empty name, which keeps each position in the result equal to its
    // tab index.
    for (const auto& tab : ScrollViews) names.push_back(tab ? tab->InventoryGroupName : "");
    return names;
}

// Null both for an index outside the tabs and for a slot that was left empty.
StoreArenaTabBase* StoreArena::GetTab(int index) const {
    return index >= 0 && index < kNumberOfTabs ? ScrollViews[index].Get() : nullptr;
}

// Tabs are searched in enum order and the first match wins. It works for tabs that have not been
// shown, as ContainsItem looks through inactive rows.
std::optional<StoreArena::Tab> StoreArena::GetItemTab(const std::string& itemName) const {
    for (int index = 0; index < kNumberOfTabs; ++index) {
        if (ScrollViews[index] && ScrollViews[index]->ContainsItem(itemName)) return Tab{index};
    }
    return std::nullopt;
}

// A tab may hold the item without a picture; the search then goes on to the next tab. An empty
// sprite tells the caller to hide its image.
Engine::UI::Sprite StoreArena::GetItemSprite(const std::string& itemName) const {
    for (const auto& tab : ScrollViews) {
        if (!tab) continue;
        if (Engine::UI::Sprite sprite = tab->FindSpriteForItem(itemName)) return sprite;
    }
    return {};
}

bool StoreArena::CanBuySomething() const {
    return std::ranges::any_of(ScrollViews,
                               [](const auto& tab) { return tab && tab->CanBuySomething(); });
}

// A build under way answers the question at once; otherwise the tabs look for a priced item in the
// inventory.
bool StoreArena::HasBoughtAnything() const {
    return EconomyController::Instance()->GetUndeliveredItemInArenaStore() ||
           std::ranges::any_of(ScrollViews,
                               [](const auto& tab) { return tab && tab->HasBoughtAnything(); });
}

void StoreArena::GoBack() {
    if (Navigation) Navigation->NavigateBack();
}

}  // namespace Economy
