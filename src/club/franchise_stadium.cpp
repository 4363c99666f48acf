/*
 * Remembers the one item that the club is building and asks the economy whether it has been
 * delivered.
 */
#include "club/franchise_stadium.h"

#include "club/economy_controller.h"
#include "engine/core/type_table.h"
#include "sdk/economy/virtual_item.h"

namespace Club {

ENGINE_TYPE(FranchiseStadium)
    .Field("StadiumName", &FranchiseStadium::StadiumName)
    .Field("BuildItemName", &FranchiseStadium::BuildItemName);

void FranchiseStadium::ClearBuildItem(const std::string& itemName) {
    // Another item's name leaves the current one in place.
    if (itemName.empty() || itemName == BuildItemName) BuildItemName.clear();
}

bool FranchiseStadium::IsItemComplete() const {
    // Nothing being built, or no economy to ask, counts as not complete.
    if (!WasBuildingItem() || !EconomyController::Instance()) return false;
    const auto item = EconomyController::GetVirtualItem(BuildItemName);
    return item && item->IsDelivered();
}

}  // namespace Club
