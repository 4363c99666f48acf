/*
 * Describes deals that are bought at their own price, and the list of the daily ones. The base
 * class reads what both kinds share, while each subclass adds what is on offer and how to buy it.
 * OfferCollection hands out the base type, so a caller goes by OfferType() and casts to the
 * matching subclass before buying.
 */
#pragma once

#include "backend/api/offers.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/virtual_item.h"

namespace Tolvane::Economy {

/// A deal at a price of its own: an `OfferVirtualItem` or an `OfferCurrencyExchange`.
class Offer : public Types::JXObject {
public:
    using EntityType = Native::OfferType;

    NullableText GUID() const { return BorrowedString(Native::zqEconomyOffer_getGuid(_ptr)); }
    bool IsFlagSet(Text flagName) const { return Native::zqEconomyOffer_isFlagSet(_ptr, flagName); }
    EntityType OfferType() const { return Native::zqEconomyOffer_getType(_ptr); }
    int DisplayPriority() const { return Native::zqEconomyOffer_getDisplayPriority(_ptr); }
    /// 0 if there is none.
    int BuyLimit() const { return Native::zqEconomyOffer_getBuyLimit(_ptr); }
    bool HasRechedBuyLimit() const { return Native::zqEconomyOffer_hasReachedBuyLimit(_ptr); }
    Currency::CurrencyPairVariable Price() const;

    std::string ToString() const override;

protected:
    // Protected, so that an offer is built only as one of the subclasses, whose class can then
    // match its native type.
    explicit Offer(Handle ptr) : JXObject(ptr) {}
};

class OfferVirtualItem final : public Offer {
public:
    explicit OfferVirtualItem(Handle ptr) : Offer(ptr) {}

    std::shared_ptr<VirtualItemInfo> ItemOnOffer() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyOffer_getItemOnOffer(_ptr));
    }
    bool Buy(const std::shared_ptr<Inventory>& inventory, bool overwrite, bool autoEquip,
             Text entityTrackingID = {});
    // The new item comes back through the first argument, which is overwritten when the purchase
    // fails too.
    bool Buy(std::shared_ptr<VirtualItem>& newItem, const std::shared_ptr<Inventory>& inventory,
             bool overwrite, bool autoEquip, Text entityTrackingID = {});
};

class OfferCurrencyExchange final : public Offer {
public:
    explicit OfferCurrencyExchange(Handle ptr) : Offer(ptr) {}

    std::shared_ptr<CurrencyExchange> ItemOnOffer() const;
    // Goes straight to the entry point: an exchange hands out no item, so Acquire and its OnBuy
    // play no part.
    bool Buy(Text entityTrackingID = {}) {
        return Native::zqEconomyOffer_buyCurrencyExchange(_ptr, entityTrackingID);
    }
};

/// The daily offers. Each lookup makes a new wrapper.
class OfferCollection {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<> OnDailyOffersUpdated;
    };
    static StaticEvents& Events();

    static int DailyOfferCount() { return Call(Native::zqEconomyOffer_getNumberDailyOffers); }
    // As no wrapper is kept, two lookups of the same offer give different pointers; do not compare
    // offers by pointer.
    static std::shared_ptr<Offer> GetDailyOffer(int index);
    // Both functions can be passed by name because neither is overloaded.
    static Objects<Offer> DailyOffers() { return Indexed(DailyOfferCount, GetDailyOffer); }
    static Engine::DateTime DailyOfferExpiry() {
        return DateOf(Call(Native::zqEconomyOffer_getExpiryOfDailyOffers));
    }
};

}  // namespace Tolvane::Economy
