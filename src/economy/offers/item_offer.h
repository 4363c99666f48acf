#pragma once

#include <string>
#include <vector>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Tolvane::Economy {
class OfferCurrencyExchange;
class OfferVirtualItem;
}  // namespace Tolvane::Economy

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

/// What a pack on offer always holds, shown with the pack it belongs to.
struct GuaranteedType {
    std::string VirtualItemName;  ///< the pack's item
    Engine::Ref<Engine::SceneObject> Container;
    /// The cash that a Club pack always holds; may be left out.
    Engine::Ref<Engine::UI::Text> Amount;
    Pack::PackType PackType = Pack::PackType::Free;
};

/// One of the day's offers in the store: a pack or an amount of currency, below its usual price.
class ItemOffer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ItemGameObject, PackGameObject, LockedGameObject,
        WaitingForOffers, SoldOut, CostObject, OldCostObject;
    Engine::Ref<Engine::UI::Text> TitleText, CurrencyName, CurrencyValue, PackName, CostValue,
        OldCostValue;
    Engine::Ref<Engine::UI::Image> CurrencyIcon, PackIcon, PackStripe, CostIcon, OldCostIcon;
    std::vector<GuaranteedType> GuaranteedTypes;

    void Initialise(StoreDailyOffer& storeDailyOffer, int offerIndex);
    void Refresh();
    void OffersUpdated() { Refresh(); }
    void OnBuyPressed();

private:
    void ShowTrade(const Tolvane::Economy::OfferCurrencyExchange& trade);
    void ShowPack(const Tolvane::Economy::OfferVirtualItem& offer);

    int _offerIndex = -1;
    Engine::Ref<StoreDailyOffer> _owner;
};

/// The store's tab of the day's offers, and how long until they change.
class StoreDailyOffer : public Engine::Component {
public:
    using GuaranteedType = Economy::GuaranteedType;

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
