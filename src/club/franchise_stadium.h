#pragma once

#include <string>

namespace Club {

/// What the club is building in its arena.
struct FranchiseStadium {
    std::string StadiumName;    ///< stored, and never used
    std::string BuildItemName;  ///< the item's id; empty while nothing is being built

    const std::string& GetBuildItem() const { return BuildItemName; }
    void SetBuildItem(std::string itemName) { BuildItemName = std::move(itemName); }
    /// Forgets this item, or with an empty name any.
    void ClearBuildItem(const std::string& itemName);
    bool WasBuildingItem() const { return !BuildItemName.empty(); }
    bool IsItemComplete() const;
};

}  // namespace Club
