#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"

namespace Shell {
class MenuNavigation;
class ScrollRectEnsureVisible;
}  // namespace Shell

namespace Tolvane::Economy {
class VirtualItem;
class VirtualItemInfo;
}  // namespace Tolvane::Economy

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Economy {

class ArenaPurchaseConfirmPopup;
class BuildingAlreadyInProgressPopup;
class BuildingCompletePopup;
class CannotAffordPurchasePopup;

/// One thing that can be built in the arena, as a row of its tab.
class ArenaItem : public Engine::Component {
public:
    std::string EconomyItemName;
    bool ProvidesHomeAdvantageBoost = false;
    Engine::Ref<Engine::UI::Text> DisplayCost, HomeAdvantageBoostPercentage,
        HomeIncomeBoostPercentage, HomeAdvantageBoostPercentageOwned,
        HomeIncomeBoostPercentageOwned, DisplayBuildTime, DisplayRushBuyCost,
        DisplayBuildCountdownTime, LockedMessage;
    Engine::Ref<Engine::UI::Image> BuildCompleteSlider, ItemImage;
    Engine::Ref<Engine::SceneObject> ItemInfoContainer, BuildingInfoContainer, OwnedInfoContainer,
        Locked;
    /// Gives its place to the lock's reason while the item is out of reach.
    Engine::Ref<Engine::SceneObject> BuyButton;
    Engine::Ref<Engine::UI::CanvasGroup> Group;

    std::shared_ptr<Tolvane::Economy::VirtualItemInfo> VirtualItemInfo() const;
    std::shared_ptr<Tolvane::Economy::VirtualItem> VirtualItem() const;
    bool IsDelivered() const;
    bool IsInInventory() const;
    bool CanBuy() const;
    bool CanRushBuy() const;
};

/// One tab of the arena store: the items of one group, bought in order.
class StoreArenaTabBase : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    std::string InventoryGroupName;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPurchasePopup;
    Engine::Ref<Engine::SceneObject> CannotAffordArenaTokensPopup;
    Engine::Ref<Economy::BuildingAlreadyInProgressPopup> BuildingAlreadyInProgressPopup;
    Engine::Ref<Economy::BuildingCompletePopup> BuildingCompletePopup;
    Engine::Ref<ArenaPurchaseConfirmPopup> PurchaseConfirmationPopup;

    const std::vector<Engine::Ref<ArenaItem>>& PurchasableItems() const;

    void Buy(int purchasableItemIndex);
    void RushBuy(int purchasableItemIndex);
    void Refresh();
    void RefreshPanelsActiveState();
    void RefreshAllDataOnAllPanels();
    int GetHighestDeliveredPurchaseableItemIndex() const;
    bool IsLockedJumbotronDueToNeedingStadium02(int index) const;
    bool IsLockedJumbotronDueToNeedingStadium05(int index) const;
    bool ContainsItem(const std::string& itemName) const;
    /// The picture of its row; empty when it has none, or the tab does not sell it.
    Engine::UI::Sprite FindSpriteForItem(const std::string& itemName) const;
    bool CanBuySomething() const;
    bool HasBoughtAnything() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool InRange(int index) const;

    mutable std::vector<Engine::Ref<ArenaItem>> _items;
    mutable bool _itemsGathered = false;
    Engine::Ref<Shell::ScrollRectEnsureVisible> _centring;
};

/// The arena store: five tabs of things to build with blueprints.
class StoreArena : public Engine::Component {
public:
    enum class Tab { Arenas, Seating, Screens, Shops, Concessions };
    static constexpr int kNumberOfTabs = 5;

    std::array<Engine::Ref<StoreArenaTabBase>, kNumberOfTabs> ScrollViews;
    std::array<Engine::Ref<Engine::UI::Toggle>, kNumberOfTabs> Toggles;
    Engine::Ref<Engine::UI::Text> ArenaCurrencyBalance;
    Engine::Ref<Shell::MenuNavigation> Navigation;
    // The popups that every tab uses, unless it names its own.
    Engine::Ref<ArenaPurchaseConfirmPopup> ConfirmPopup;
    Engine::Ref<BuildingAlreadyInProgressPopup> InProgressPopup;
    Engine::Ref<BuildingCompletePopup> CompletePopup;
    Engine::Ref<Engine::SceneObject> CannotAffordArenaPopup;

    static std::string TabName(Tab tab);
    std::optional<Tab> TargetTab() const { return _targetTab; }
    void SetTargetTab(std::optional<Tab> tab);
    Tab SelectedTab() const { return _selectedTab; }
    void MetricsChangeTabs(Tab destination);
    void ShowTargetTabIfSet();
    std::vector<std::string> ArenaStoreGroupNames() const;
    StoreArenaTabBase* GetTab(int index) const;
    std::optional<Tab> GetItemTab(const std::string& itemName) const;
    /// The picture of the first row that sells it, searching the tabs in order; empty if none.
    Engine::UI::Sprite GetItemSprite(const std::string& itemName) const;
    bool CanBuySomething() const;
    bool HasBoughtAnything() const;
    void GoBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnToggleChanged(Tab tab, bool on);

    std::optional<Tab> _targetTab;
    Tab _selectedTab = Tab::Arenas;
};

}  // namespace Economy
