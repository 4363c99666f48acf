#include "sdk/economy/flash_sale_info.h"

#include "engine/core/type_table.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/inventory.h"

namespace Tolvane::Native {
ENGINE_ENUM(FlashSalePriority).Values({"Lowest", "Low", "Medium", "High", "Highest"});
}

namespace Tolvane::Economy {

bool FlashSaleInfo::Buy(const std::shared_ptr<Inventory>& inventory, bool overwrite, bool autoEquip,
                        bool overrideDependency) {
    std::shared_ptr<VirtualItem> item;
    return Buy(item, inventory, overwrite, autoEquip, overrideDependency);
}

bool FlashSaleInfo::Buy(std::shared_ptr<VirtualItem>& newItem,
                        const std::shared_ptr<Inventory>& inventory, bool overwrite, bool autoEquip,
                        bool overrideDependency) {
    return VirtualItem::Acquire(newItem, nullptr, [&](Handle* item) {
        return Native::zqEconomyFlashSaleInfo_buy(_ptr, Inventory::PtrOf(inventory), overwrite,
                                                  autoEquip, overrideDependency, item);
    });
}

std::string FlashSaleInfo::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"GroupID", GroupID()},
                                           {"OfferItem", Helpers::IdOrNull(OfferItem())},
                                           {"OfferPrice", OfferPrice()},
                                           {"CanAfford", CanAfford()},
                                           {"DiscountPercentage", DiscountPercentage()},
                                           {"Priority", Priority()}});
}

std::shared_ptr<FlashSaleInfo> FlashSaleInfoCollection::GetPreferredFlashSale(
    Text groupID, bool overrideDependency) {
    const Handle ptr =
        Call(Native::zqEconomyFlashSaleInfo_getPreferredFlashSale, groupID, overrideDependency);
    return Helpers::Exceptions::Found(
        Cloud::UserCache<ObjectFlatCache<FlashSaleInfo>>().GetOrAddCachedObject(ptr), "groupID",
        groupID.OrEmpty());
}

}  // namespace Tolvane::Economy
