/*
 * Fixture base for economy tests: static shorthands that look up currencies, item infos and the
 * root inventory by asking the SDK's collections afresh on each call, keeping no state of their
 * own.
 */
#pragma once

#include "sdk/economy/inventory.h"
#include "sdk/sdk_test.h"

namespace Testing {

class EconomyTest : public SdkTest {
protected:
    static auto Money(const std::string& id) {
        return Tolvane::Economy::CurrencyCollection::GetCurrency(id);
    }
    static int64_t Balance(const std::string& id) { return Money(id)->Balance(); }
    static auto Info(const std::string& id) {
        return Tolvane::Economy::VirtualItemInfoCollection::GetVirtualItemInfo(id);
    }
    static auto Root() { return Tolvane::Economy::InventoryCollection::Root(); }
};

}  // namespace Testing
