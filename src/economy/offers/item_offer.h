#pragma once

#include <vector>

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
class CardPackPopup;
class PackOpening;
class PurchaseConfirmPopup;
class StoreDailyOffer;

/// One of the day's offers in the store: a pack or an amount of currency, below its usual price.
class ItemOffer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ItemGameObject, PackGameObject, LockedGameObject,
        WaitingForOffers, SoldOut, CostObject, OldCostObject;
    Engine::Ref<Engine::UI::Text> TitleText, CurrencyValue, PackName, CostValue, OldCostValue;
    Engine::Ref<Engine::UI::Image> CurrencyIcon, PackIcon, PackStripe, CostIcon, OldCostIcon;

    void Initialise(StoreDailyOffer& storeDailyOffer, int offerIndex);
    void Refresh();
    void OffersUpdated() { Refresh(); }
    void OnBuyPressed();

private:
    int _offerIndex = -1;
    Engine::Ref<StoreDailyOffer> _owner;
};

/// The store's tab of the day's offers, and how long until they change.
class StoreDailyOffer : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<PurchaseConfirmPopup> ConfirmPopup;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPopup;
    /// Shows a pack's contents before it is bought; without it a pack is bought at once.
    Engine::Ref<CardPackPopup> ConfirmPackPopup;
    Engine::Ref<Engine::UI::Text> ResetTimerText;
    std::vector<Engine::Ref<ItemOffer>> OfferItems;
    /// Shown as a pack bought here closes, when its players took the collection past its room.
    Engine::Ref<Engine::SceneObject> TooManyPlayersPopup;

    void Refresh();
    void RefreshTimer();
    void OnDailyOffersUpdated();
    void OnPackOpened();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<PackOpening> _listenedOpening;
};

}  // namespace Economy
