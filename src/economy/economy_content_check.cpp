// What the store, the packs, the arena and the offers need of each other's content: items that the
// screens name, pack rows for every kind and tier, the slot items and their timers, the offers'
// products, rewards and live values, and the terms of what is shown.

#include <fmt/format.h>

#include <cmath>

#include "club/economy_controller.h"
#include "economy/arena/store_arena.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_specification.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/store_players.h"
#include "engine/content/content_check.h"
#include "engine/content/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "online/adverts/advertisement_placement.h"
#include "players/player_rating.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/reward.h"
#include "sdk/economy/virtual_item_info.h"

using HockeyBase::HockeyConstants;
using Online::AdvertisementPlacement;

namespace Economy {

using Club::EconomyController;

namespace {

using Engine::ContentReport;
using Slots = RewardPackSlotsManager;

/// The kinds that land in reward slots.
constexpr Pack::PackType kSlotKinds[] = {Pack::PackType::Free, Pack::PackType::Club,
                                         Pack::PackType::Bronze, Pack::PackType::Silver,
                                         Pack::PackType::Gold};

// Asks only whether the economy defines the item, not whether the player owns one.
bool HasItem(const std::string& id) {
    return EconomyController::GetVirtualItemInfo(id) != nullptr;
}

// Turns a lookup that throws into null, so that one bad reward id becomes a line in the report
// instead of ending the whole check.
std::shared_ptr<Tolvane::Economy::Reward> FindReward(const std::string& id) {
    try {
        return Tolvane::Economy::RewardCollection::GetReward(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Walks every pair of pack kind and tier. Without the specification there is nothing to compare,
// so that one line is reported and the rest of this check is skipped.
void CheckPackRows(ContentReport& report) {
    const auto rows = Engine::Resources::Load<PackSpecification>("economy/packs");
    if (!rows) return report.Add("economy/packs: there is no pack specification");
    // A sum may miss 1 by up to 0.0001 to allow for float rounding: a total of 0.99995 passes,
    // while 0.999 is reported. The sum is tested only when the row exists, so a pair gives at most
    // one line.
    for (int kind = 0; kind < Pack::kPackTypeCount; ++kind) {
        for (int tier = 0; tier < HockeyConstants::kNumberOfTiers; ++tier) {
            const PackRow* row = rows->FindRow(Pack::PackType{kind}, tier);
            const std::string name = Slots::PackName(Pack::PackType{kind});
            // A missing row takes the payment and opens nothing.
            if (!row) {
                report.Add(
                    fmt::format("economy/packs: no row for {} packs of tier {}", name, tier));
            } else if (std::abs(row->TotalChance() - 1) > 1e-4f) {
                // The store shows the weights as they stand, as odds.
                report.Add(
                    fmt::format("economy/packs: the chances of {} packs of tier {} add up "
                                "to {}, not 1",
                                name, tier, row->TotalChance()));
            }
        }
        // The name term depends on the kind alone, so it is tested once per kind, outside the tier
        // loop.
        if (!Engine::Localization::HasTerm(PackNameTermOf(Pack::PackType{kind})))
            report.Add(fmt::format("no term {}", PackNameTermOf(Pack::PackType{kind})));
    }
}

// The item ids are built with the slot manager's own naming function and constants, so a change of
// naming there is followed here without an edit.
void CheckSlotItems(ContentReport& report) {
    for (const Pack::PackType kind : kSlotKinds) {
        const std::string name = Slots::PackName(kind);
        // The locked and delivered items are one per kind, without a tier. Only the timer items
        // added below differ by tier, so a kind needs two ids plus one for each tier.
        std::vector<std::string> ids = {
            Slots::PackItemName(Slots::kPackLockedEconomyName, name),
            Slots::PackItemName(Slots::kPackDeliveredEconomyName, name)};
        for (int tier = 0; tier < HockeyConstants::kNumberOfTiers; ++tier)
            ids.push_back(Slots::PackItemName(Slots::kPackTimerEconomyNameWithTokens, name, tier));
        for (const std::string& id : ids) {
            if (!HasItem(id)) report.Add(fmt::format("the economy has no reward pack item {}", id));
        }
    }
    // The backend holds no inventory when its content could not be read; its own check names
    // the file and the line.
    const auto root = Tolvane::Economy::InventoryCollection::Root();
    // This comes after the item checks, so missing items are still listed when there is no
    // inventory to look into.
    if (!root) return report.Add("the economy has no inventory");
    const auto group = root->GetInventoryGroup(std::string(Slots::PacksInventoryGroupName));
    // The group must have exactly the number of slots the slot manager counts on; one too many is
    // reported just as one too few is.
    if (group->Slots.SlotCount() != Slots::kSlotCount)
        report.Add(fmt::format("the group {} has {} slots, not {}", Slots::PacksInventoryGroupName,
                               group->Slots.SlotCount(), Slots::kSlotCount));
}

// Compares the pack entries placed in the store's template with the economy's items. Inactive
// entries are included, so a pack that is hidden in the template is checked as well.
void CheckStorePacks(ContentReport& report) {
    Engine::SceneObject* store = Engine::Resources::LoadTemplate("economy/store/store");
    if (!store) return report.Add("there is no store");
    for (const PlayerPackEntry* entry :
         store->GetComponentsInChildren<PlayerPackEntry>(Engine::Inactive::Include)) {
        // Daily entries are passed over before their item name is read, so they may leave it empty
        // or name an item the economy lacks.
        if (entry->IsDaily) continue;
        const std::string& id = entry->VirtualItemName;
        if (!HasItem(id)) {
            report.Add(fmt::format("the store sells {}, which the economy lacks", id));
        } else if (Pack::GetPackTypeFromPrefixMatch(id) != entry->PackType) {
            // The kind is worked out from the start of the item's id and must equal the kind set
            // on the entry, so renaming an item can break this even though the item exists. It is
            // compared only once the item is found, which keeps a missing item to one line.
            report.Add(fmt::format("the store's item {} is not named for its kind of pack", id));
        }
    }
}

// Each fault found in an offer adds its own line and the checks go on, so one run lists all that
// is wrong with an offer.
void CheckOffers(ContentReport& report) {
    Engine::SceneObject* holder =
        Engine::Resources::LoadTemplate("economy/offers/special_offer_controller");
    const auto* offers = holder ? holder->GetComponent<SpecialOfferController>() : nullptr;
    if (!offers) return report.Add("there are no special offers");
    for (const SpecialOffer& offer : offers->OfferInfo) {
        // Puts the offer's id before each message, since the same fault can occur in several
        // offers.
        const auto where = [&](std::string_view what) {
            report.Add(fmt::format("special offer {}: {}", offer.UniqueId, what));
        };
        auto item = EconomyController::GetVirtualItemInfo(offer.VirtualItemName);
        if (!item) {
            where("no item " + offer.VirtualItemName);
        } else {
            // One matching product among the item's products is enough; null entries are skipped.
            // This needs the item itself, so a missing item is not also reported for its product.
            bool sold = false;
            for (const auto& product : item->InAppPurchases())
                sold |= product && product->ID() == offer.ItemIAPName;
            if (!sold) where("its item has no product " + offer.ItemIAPName);
        }
        // Casting a null reward gives null too, so a reward that is absent and one that is of
        // another type end in the same message.
        if (!std::dynamic_pointer_cast<Tolvane::Economy::CurrencyReward>(
                FindReward(offer.RewardCashName)))
            where("no currency reward " + offer.RewardCashName);
        if (!std::dynamic_pointer_cast<Tolvane::Economy::CurrencyReward>(
                FindReward(offer.RewardPucksName)))
            where("no currency reward " + offer.RewardPucksName);
        const auto pack = std::dynamic_pointer_cast<Tolvane::Economy::VirtualItemReward>(
            FindReward(offer.RewardPackName));
        // Being an item reward is not enough: it must also lead to an item, or the offer's pack
        // would have nothing to give.
        if (!pack || !pack->RewardItem()) where("no item reward " + offer.RewardPackName);
        for (const std::string* key : {&offer.DurationKey, &offer.DaysSinceInstallKey,
                                       &offer.MatchesPlayedKey, &offer.TimeSincePreviousOffer}) {
            // The flag tells a key that is absent from one whose stored value is 0, as both make
            // the call return 0. An empty key is accepted at this point and is not looked up.
            bool found = false;
            if (!key->empty()) Tolvane::Economy::KeyValues::GetKeyValue(*key, 0, &found);
            if (!key->empty() && !found) where("no live value " + *key);
        }
        // Of the four keys only the duration is compulsory. An offer with an empty matches-played
        // key passes, but one with an empty duration key is reported here.
        if (offer.DurationKey.empty()) where("it lasts no time");
        // An offer may go without a display name, but one that is given must have its term.
        if (!offer.DisplayNameKey.empty() && !Engine::Localization::HasTerm(offer.DisplayNameKey))
            where("no term " + offer.DisplayNameKey);
    }
}

// Checks each row against the tab it sits under, because the tab's inventory group and the group
// of the row's item are set in different places and must agree.
void CheckArena(ContentReport& report) {
    Engine::SceneObject* store = Engine::Resources::LoadTemplate("economy/arena/store_arena");
    if (!store) return report.Add("there is no arena store");
    for (const StoreArenaTabBase* tab :
         store->GetComponentsInChildren<StoreArenaTabBase>(Engine::Inactive::Include)) {
        // The search starts from the tab's own object, so a row is compared with the group of the
        // tab that holds it and not with those of its neighbours.
        for (const ArenaItem* item :
             tab->Object().GetComponentsInChildren<ArenaItem>(Engine::Inactive::Include)) {
            const auto info = EconomyController::GetVirtualItemInfo(item->EconomyItemName);
            if (!info) {
                report.Add(fmt::format("the arena sells {}, which the economy lacks",
                                       item->EconomyItemName));
            } else if (info->ItemGroupID() != tab->InventoryGroupName) {
                report.Add(fmt::format("the arena's {} is in the group {}, not {}", info->ID(),
                                       info->ItemGroupID(), tab->InventoryGroupName));
            }
            // Tested whether or not the item was found, so a misspelt item name can give two
            // lines: one for the item and one for its term.
            if (!Engine::Localization::HasTerm("Arenas/" + item->EconomyItemName))
                report.Add(fmt::format("no term Arenas/{}", item->EconomyItemName));
        }
    }
}

// A missing adverts template is not reported apart: it leaves the flag false and ends in the same
// message as a missing placement.
void CheckPlacements(ContentReport& report) {
    Engine::SceneObject* adverts = Engine::Resources::LoadTemplate("online/adverts");
    bool found = false;
    if (adverts) {
        for (const AdvertisementPlacement* placement :
             adverts->GetComponentsInChildren<AdvertisementPlacement>(Engine::Inactive::Include))
            found |= placement->PlacementName == StorePlayers::kAdPlacementNameDailyFreePack;
    }
    if (!found)
        report.Add(fmt::format("no advert placement {} for the store's daily pack",
                               StorePlayers::kAdPlacementNameDailyFreePack));
}

// Registered when the program's static objects are built. An early return leaves only the check it
// is in, so a missing store, for example, does not keep the offers and the arena from being
// examined.
const Engine::ContentCheck kCheck([](ContentReport& report) {
    CheckPackRows(report);
    CheckSlotItems(report);
    CheckStorePacks(report);
    CheckOffers(report);
    CheckArena(report);
    CheckPlacements(report);
});

}  // namespace

}  // namespace Economy
