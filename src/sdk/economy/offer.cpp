/*
 * Carries out purchases of offered items and builds the wrappers for daily offers. A lookup checks
 * the index, asks for the handle together with its type, and wraps it in the matching class.
 * Buying an item goes through VirtualItem::Acquire, which wraps the new item and raises OnBuy.
 * News of changed daily offers comes from the event manager once the static events are set up.
 */
#include "sdk/economy/offer.h"

#include "engine/core/per_application.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/inventory.h"

namespace Tolvane::Economy {

Currency::CurrencyPairVariable Offer::Price() const {
    return {CurrencyCollection::GetOrSetCurrency(Native::zqEconomyOffer_getPriceCurrency(_ptr)),
            Native::zqEconomyOffer_getPriceAmount(_ptr)};
}

std::string Offer::ToString() const {
    return Helpers::ToStringParams(*this, {{"GUID", GUID()}});
}

bool OfferVirtualItem::Buy(const std::shared_ptr<Inventory>& inventory, bool overwrite,
                           bool autoEquip, Text entityTrackingID) {
    std::shared_ptr<VirtualItem> item;
    return Buy(item, inventory, overwrite, autoEquip, entityTrackingID);
}

bool OfferVirtualItem::Buy(std::shared_ptr<VirtualItem>& newItem,
                           const std::shared_ptr<Inventory>& inventory, bool overwrite,
                           bool autoEquip, Text entityTrackingID) {
    // PtrOf throws for a null inventory before the entry point runs, so newItem then keeps its old
    // value and no event is raised.
    return VirtualItem::Acquire(newItem, &VirtualItem::StaticEvents::OnBuy, [&](Handle* item) {
        return Native::zqEconomyOffer_buyVirtualItem(_ptr, Inventory::PtrOf(inventory), overwrite,
                                                     autoEquip, item, entityTrackingID);
    });
}

std::shared_ptr<CurrencyExchange> OfferCurrencyExchange::ItemOnOffer() const {
    int32_t index = -1;
    const auto currency = CurrencyCollection::GetOrSetCurrency(
        Native::zqEconomyOffer_getCurrencyExchangeOnOffer(_ptr, &index));
    // An exchange is found by a currency and an index within it, so without a currency the index
    // means nothing and the result is null.
    return currency ? currency->GetCurrencyExchange(index) : nullptr;
}

OfferCollection::StaticEvents& OfferCollection::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void OfferCollection::StaticEvents::SetUpOnFirstUse() {
    // The lambda holds this, so the events object has to stay in place for as long as it is
    // registered.
    EventManager::RegisterEvent(EventManager::EventID::Economy_OnDailyOffersUpdated,
                                [this] { OnDailyOffersUpdated(); });
}

std::shared_ptr<Offer> OfferCollection::GetDailyOffer(int index) {
    Helpers::Exceptions::CheckIndex(index, DailyOfferCount());
    Offer::EntityType type{};
    const Handle ptr = Native::zqEconomyOffer_getDailyOfferByIndex(index, &type);
    // A type that has no class here gives null, so a valid index alone does not promise an offer.
    switch (type) {
        case Offer::EntityType::VirtualItem: return SafeNull<OfferVirtualItem>(ptr);
        case Offer::EntityType::CurrencyExchange: return SafeNull<OfferCurrencyExchange>(ptr);
        default: return nullptr;
    }
}

}  // namespace Tolvane::Economy
