#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CannotAffordPurchasePopup;
class Store;
class StoreArena;

/// Asks before blueprints are spent on an arena item.
class ArenaPurchaseConfirmPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    /// Where the item's picture comes from; without it the picture is hidden.
    Engine::Ref<StoreArena> ArenaStoreMenu;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPurchasePopup;
    Engine::Ref<Engine::UI::Text> GivenItemName, TakenAmount;
    Engine::Ref<Engine::UI::Image> GivenItemIcon, TakenCurrencyIcon;
    /// Set by the tab before it is shown.
    std::string VirtualItemName;

    void Confirm();
    void Close();

private:
    void OnEnable() override;
};

/// Only one thing is built at a time: this tells of the one that is, and offers to finish it now.
class BuildingAlreadyInProgressPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Text> HeaderText, MessageText, CostText;
    Engine::Ref<Economy::CannotAffordPurchasePopup> CannotAffordPurchasePopup;
    Engine::Ref<class BuildingCompletePopup> BuildingCompletePopup;

    void SetRushBuyConfirm(bool isRushBuyConfirm) { _rushConfirm = isRushBuyConfirm; }
    void RefreshText();
    void OnButtonRushBuy();
    void OnButtonCancel();

private:
    void OnEnable() override;
    void Update() override;

    bool _closing = false;
    bool _rushConfirm = false;
};

/// Tells that a build has finished, and what it brings.
class BuildingCompletePopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> ItemImage;
    Engine::Ref<Engine::UI::Text> Message, IncomeBoost;
    Engine::Ref<Engine::SceneObject> IncomeBoostContainer, ArenaStoreButton;
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<StoreArena> ArenaStore;

    void SetCompletedItem(const std::string& itemId, bool showStoreButton);
    void ShowStoreButton(bool enable);
    void OnClickGoToStore();

    const std::string& CompletedItem() const { return _itemId; }

private:
    std::string _itemId;
};

/// Blueprints are short: they come in packs of the store's players tab.
class CannotAffordPurchaseArenaPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Economy::Store> Store;
    Engine::Ref<Engine::SceneObject> FreeRewardsButton;

    void OnButtonGoToStore();
    void Close();

private:
    void OnEnable() override;
};

}  // namespace Economy
