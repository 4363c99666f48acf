/*
 * Turns the native entries of a bundle into typed wrappers. Entries walks the indexes lazily,
 * WrapEntry picks the class from the handle's class type, and the constructor of that class reads
 * what the entry grants. Currencies, features, items and inventories are looked up in their
 * collections and not wrapped here.
 */
#include "sdk/economy/bundle.h"

#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

using Helpers::IdOrNull;
using Helpers::ToStringParams;

namespace {

std::shared_ptr<BundleEntry> WrapEntry(Handle ptr) {
    using Class = Native::BundleEntryClass;
    switch (static_cast<Class>(Types::JXObject(ptr).ClassType())) {
        case Class::Currency: return std::make_shared<BundleCurrencyEntry>(ptr);
        case Class::FeatureAccess: return std::make_shared<BundleFeatureAccessEntry>(ptr);
        case Class::VirtualItem: return std::make_shared<BundleVItemEntry>(ptr);
        case Class::XP: return std::make_shared<BundleXPEntry>(ptr);
    }
    // Reached when the library reports a class type with no case above. A new kind of entry needs
    // a case here and a class in the header.
    return nullptr;
}

}  // namespace

BundleCurrencyEntry::BundleCurrencyEntry(Handle ptr) : BundleEntry(ptr) {
    // The call returns the currency's handle and writes the amount through the pointer. It stands
    // in the body because Amount's default of 0 must be set before the call, not after it.
    GivenCurrency.Currency = CurrencyCollection::GetOrSetCurrency(
        Native::zqEconomyBundleCurrencyEntry_getGivenCurrency(ptr, &GivenCurrency.Amount));
}

BundleFeatureAccessEntry::BundleFeatureAccessEntry(Handle ptr)
    : BundleEntry(ptr),
      GivenFeatureAccess(FeatureAccessCollection::GetOrSetFeatureAccess(
          Native::zqEconomyBundleFeatureAccessEntry_getGivenFeatureAccess(ptr))) {}

BundleVItemEntry::BundleVItemEntry(Handle ptr) : BundleEntry(ptr) {
    Handle inventory = nullptr;
    // One call fills three results: the item as return value, the amount and the inventory through
    // pointers. The inventory handle can be looked up only afterwards. In an initializer list,
    // GivenItem would come before GivenAmount, whose default would then overwrite the amount.
    GivenItem = VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
        Native::zqEconomyBundleVItemEntry_getGivenVItem(ptr, &GivenAmount, &inventory));
    TargetInventory = InventoryCollection::GetOrSetInventory(inventory);
}

std::string BundleCurrencyEntry::ToString() const {
    return ToStringParams(*this, {{"GivenCurrency", GivenCurrency}});
}
std::string BundleFeatureAccessEntry::ToString() const {
    return ToStringParams(*this, {{"GivenFeatureAccess", IdOrNull(GivenFeatureAccess)},
                                  {"GivenDuration", GivenDuration()}});
}
std::string BundleVItemEntry::ToString() const {
    return ToStringParams(*this, {{"GivenItem", IdOrNull(GivenItem)},
                                  {"GivenAmount", GivenAmount},
                                  {"TargetInventory", IdOrNull(TargetInventory)}});
}
std::string BundleXPEntry::ToString() const {
    return ToStringParams(*this, {{"GivenAmount", GivenAmount}});
}

// The coroutine keeps a plain pointer to this bundle, so the bundle must outlive the walk.
Objects<BundleEntry> Bundle::Entries() {
    for (int index = 0; index < _entryCount; ++index) {
        co_yield _entries.GetOrSetCachedObject(index, [&] {
            return WrapEntry(Native::zqEconomyBundle_getBundleEntryByIndex(_ptr, index));
        });
    }
}

std::string Bundle::ToString() const {
    return ToStringParams(*this, {{"ID", ID()}, {"EntryCount", _entryCount}});
}

}  // namespace Tolvane::Economy
