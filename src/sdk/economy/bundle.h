/*
 * Describes what a bundle grants, as one entry class for each kind of grant over a common base. An
 * entry reads its grant in its constructor, apart from the duration and permanence of a feature
 * access, which are asked of the library at each call. Bundle hands the entries out by index
 * through a cache.
 */
#pragma once

#include "backend/api/rewards.h"
#include "sdk/economy/feature_access.h"
#include "sdk/economy/inventory.h"

namespace Tolvane::Economy {

/// One of the four kinds below.
class BundleEntry : public Types::JXObject {
protected:
    // Protected, so that an entry is made only as one of the derived kinds.
    explicit BundleEntry(Handle ptr) : JXObject(ptr) {}
};

class BundleCurrencyEntry final : public BundleEntry {
public:
    explicit BundleCurrencyEntry(Handle ptr);
    std::string ToString() const override;

    Currency::CurrencyPair GivenCurrency;
};

class BundleFeatureAccessEntry final : public BundleEntry {
public:
    explicit BundleFeatureAccessEntry(Handle ptr);
    TimeSpan GivenDuration() const {
        return TimeSpan(Native::zqEconomyBundleFeatureAccessEntry_getGivenDuration(_ptr));
    }
    bool IsPermanent() const {
        return Native::zqEconomyBundleFeatureAccessEntry_getGivenIsPermanent(_ptr);
    }
    std::string ToString() const override;

    std::shared_ptr<FeatureAccess> GivenFeatureAccess;
};

class BundleVItemEntry final : public BundleEntry {
public:
    explicit BundleVItemEntry(Handle ptr);
    std::string ToString() const override;

    std::shared_ptr<VirtualItemInfo> GivenItem;
    int GivenAmount = 0;
    // The inventory that the library names for the item; its handle starts as null and is set by
    // the same call that gives GivenItem.
    std::shared_ptr<Inventory> TargetInventory;
};

class BundleXPEntry final : public BundleEntry {
public:
    explicit BundleXPEntry(Handle ptr)
        : BundleEntry(ptr), GivenAmount(Native::zqEconomyBundleXPEntry_getGivenAmount(ptr)) {}
    std::string ToString() const override;

    int GivenAmount;
};

/// A list of grants that comes with a user message.
class Bundle final : public IdentifiedObject<Native::zqEconomyBundle_getID> {
public:
    explicit Bundle(Handle ptr)
        : IdentifiedObject(ptr), _entryCount(Native::zqEconomyBundle_getBundleEntryCount(ptr)) {}

    /// An entry of an unknown kind is null.
    Objects<BundleEntry> Entries();
    std::string ToString() const override;

private:
    // Read once at construction; each walk of Entries runs from 0 to this count minus 1.
    int _entryCount;
    // Filled by index as Entries is walked, so an entry that no walk reaches is not wrapped.
    ObjectListCache<BundleEntry> _entries;
};

}  // namespace Tolvane::Economy
