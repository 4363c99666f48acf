#pragma once

#include <string>

#include "economy/packs/pack.h"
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
class PackOpening;

/// A pack has just landed in a slot: it says so, and offers to start unlocking it.
class CardPackAwardedPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Text> Message, UnlockTime;
    Engine::Ref<Engine::SceneObject> UnlockNowButtonPanel, UnlockLater;
    Engine::Ref<Engine::UI::Image> CardPackImage, CardPackStripe;

    void SetPackDetails(bool freePackAwarded, int slotIndex, Pack::PackType packType);
    void OnButtonPressedStartUnlock();
    void Close();

private:
    void OnEnable() override;

    bool _freePackAwarded = false;
    int _slotIndex = -1;
    Pack::PackType _packType = Pack::PackType::Free;
};

/// A won pack found no free slot: it can be opened at once for the price of its unlocking.
class CardPackNotAwardedPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPopup;
    Engine::Ref<Engine::UI::Text> Message, RushBuyPrice;
    Engine::Ref<Engine::UI::Image> CardPackImage, CardPackStripe, RushBuyCurrencyIcon;

    /// True if the user can pay to open it now.
    bool SetPackDetails(bool freePackAwarded, Pack::PackType packType, int tier);
    void OnButtonPressedBuy();
    void Close();

private:
    void OnEnable() override;

    bool _freePackAwarded = false;
    Pack::PackType _packType = Pack::PackType::Free;
    int _tier = 0;
    std::string _rushCurrencyName;
    int _rushPrice = 0;
};

}  // namespace Economy
