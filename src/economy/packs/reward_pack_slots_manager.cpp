/*
 * Keeps the reward packs and moves each one from locked to timed to ready to opened. AddPack puts
 * a locked item in a free slot, UnlockItemInSlot swaps it for a timer item, RefreshSlots turns a
 * delivered timer into a ready item, and ReadyToOpenPackSlotIndexPressed opens that. The state is
 * shared between the inventory group, which holds the items, and the club's record, which holds
 * the tiers and the index of the timed slot, or -1 for none. While a timer runs, its inventory
 * slot is empty, so both must be read together. RefreshSlots pushes the result to the views.
 */
#include "economy/packs/reward_pack_slots_manager.h"

#include <algorithm>
#include <cctype>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/card_pack_popup.h"
#include "economy/packs/pack_events.h"
#include "economy/packs/pack_metrics.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slot.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "sdk/core/save_group.h"
#include "sdk/economy/inventory.h"
#include "shell/active_mode.h"
#include "shell/menus/menu_navigation.h"

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::RewardPackSlots;
using WexmoorGameControls::TutorialEvents;

using namespace Tolvane::Economy;
using ItemPtr = RewardPackSlotsManager::ItemPtr;

}  // namespace Economy

namespace Log = Engine::Log;

namespace Economy {

ENGINE_TYPE(RewardPackSlotsManager, Engine::Component)
    .Field("Navigation", &RewardPackSlotsManager::Navigation)
    .Field("PackPopup", &RewardPackSlotsManager::PackPopup)
    .Field("Opening", &RewardPackSlotsManager::Opening);

ENGINE_TYPE(RewardPackAwardsManager, Engine::Component);

namespace {

/// An anomaly goes to analytics in short and to the log in full.
void Report(std::string_view brief, std::string_view detail) {
    Metrics::GenericException(std::string(brief));
    Log::Error(detail);
}

// Null when there is no club or its data isn't there; callers must test for it.
RewardPackSlots* Record() {
    Franchise* club = FranchiseTeamManager::UserClub();
    return club && club->Data ? club->Data->RewardPackSlots.get() : nullptr;
}

void SaveClub() {
    if (Franchise* club = FranchiseTeamManager::UserClub()) club->Save();
}

std::shared_ptr<Inventory::InventoryGroup> Group() {
    const std::shared_ptr<Inventory> root = InventoryCollection::Root();
    return root ? root->GetInventoryGroup(
                      std::string(RewardPackSlotsManager::PacksInventoryGroupName))
                : nullptr;
}

// Null for an index outside the group. With four slots, 0 to 3 are valid while -1 and 4 give null,
// so the -1 that stands for no timer can be passed in.
std::shared_ptr<InventorySlot> SlotOf(int slot) {
    const auto group = Group();
    if (!group || slot < 0 || slot >= group->Slots.SlotCount()) return nullptr;
    return group->Slots.GetInventorySlot(slot);
}

std::string UnitsOf(const VirtualItem& item) {
    const auto info = item.Info();
    return info ? info->ConsumptionUnits().value_or("") : "";
}

/// Gives one of a kind into the root inventory, and hands back the new item.
ItemPtr GiveOne(const std::string& itemId) {
    const auto info = EconomyController::GetVirtualItemInfo(itemId);
    if (!info) return nullptr;
    ItemPtr item;
    // An unknown id and a refused gift both give null. Callers test this before they take anything
    // away from a slot.
    if (!info->Gift(item, InventoryCollection::Root(), false, false, false)) return nullptr;
    return item;
}

}  // namespace

// One list for the whole application, filled by OnCreate and emptied by OnDestroy. The static
// functions work on it without a manager at hand and find no views when it is empty.
std::vector<Engine::Ref<RewardPackSlot>>& RewardPackSlotsManager::Slots() {
    return Engine::PerApplication<std::vector<Engine::Ref<RewardPackSlot>>>();
}

std::string RewardPackSlotsManager::PackItemName(std::string_view format, std::string_view packName,
                                                 int tier) {
    return Engine::Format(format, packName, tier);
}

std::optional<int> RewardPackSlotsManager::AddPack(Pack::PackType packType, int tier) {
    // Free and Club packs share the slots before the last one; other kinds go to the last slot.
    // See FindEmptySlot.
    const bool isFree = packType == Pack::PackType::Free || packType == Pack::PackType::Club;
    const std::optional<int> slot = FindEmptySlot(isFree);
    if (!slot) {
        Log::Info("Failed to find free slot");
        return std::nullopt;
    }
    const std::string name = PackName(packType);
    const ItemPtr item = GiveOne(PackItemName(kPackLockedEconomyName, name));
    // Nothing was given, so nothing may be announced.
    if (!item) return std::nullopt;

    PackMetrics::PackReceived(packType, GetPackSource(*slot), tier);
    // The tier is stored before the refresh, because the view reads it to work out the locked
    // pack's waiting time.
    SetSlotTier(*slot, tier);
    if (const auto inventorySlot = SlotOf(*slot); inventorySlot && inventorySlot->EquipItem(item))
        RefreshSlots();
    return slot;
}

// Starts the timer of a locked pack. One timer may run at a time, so any index other than -1 in
// the record refuses the call. Each false return comes before the locked item is burned.
bool RewardPackSlotsManager::UnlockItemInSlot(int slotIndex) {
    const int tier = GetSlotTier(slotIndex);
    RewardPackSlots* record = Record();
    const auto inventorySlot = SlotOf(slotIndex);
    if (!record || !inventorySlot || inventorySlot->IsEmpty() ||
        record->RewardPackSlotTimerIndex != -1)
        return false;
    const ItemPtr locked = inventorySlot->CurrentItem();
    if (!locked) return false;
    // The name is read while the locked item is still in its slot; the timer id and the metrics
    // below are built from it.
    const std::string packName = GetItemName(*locked);
    const std::string timerId = PackItemName(kPackTimerEconomyNameWithTokens, packName, tier);
    if (!EconomyController::GetVirtualItemInfo(timerId)) return false;

    // The timer is given before the locked pack goes, so that a refusal loses nothing.
    if (!GiveOne(timerId)) return false;
    inventorySlot->BurnItem();

    PackMetrics::PackUnlocked(GetPackTypeFromName(packName), GetOccupiedSlotCount() - 1);
    PackEvents::UnlockStarted()(slotIndex);
    // From here on the slot counts as timed: empty in the inventory but named by the index. This
    // must be set before RefreshSlots, which would otherwise treat the new timer as one that has
    // lost its slot and might place it elsewhere.
    record->RewardPackSlotTimerIndex = slotIndex;
    if (Franchise* club = FranchiseTeamManager::UserClub())
        club->Tutorials().AddEvent(TutorialEvents::kFirstPack);
    SaveClub();
    RefreshSlots();
    return true;
}

// Does nothing unless a timer item exists, the record names its slot and the delivery is done, so
// each refresh can call it.
void RewardPackSlotsManager::CheckAndConvertPackFromTimerDeliveredToReadyToOpen() {
    RewardPackSlots* record = Record();
    const ItemPtr timer = FindTimerItem();
    if (!record || !timer || record->RewardPackSlotTimerIndex == -1) return;
    const auto inventorySlot = SlotOf(record->RewardPackSlotTimerIndex);
    if (!inventorySlot || !timer->IsDelivered()) return;

    const std::string packName = GetItemName(*timer);
    // The ready pack is given first: should the economy refuse it, the timer stays and the next
    // refresh tries again.
    const ItemPtr ready = GiveOne(PackItemName(kPackDeliveredEconomyName, packName));
    if (!ready) return;
    const ItemPtr current = inventorySlot->CurrentItem();
    // A running timer lies in the group but not in the slot. It is put into the slot first so that
    // the burn below uses up the timer and makes room for the ready pack.
    if (!current || current->Info()->ID() != timer->Info()->ID()) inventorySlot->EquipItem(timer);
    // Clearing the index lets another pack be unlocked.
    record->RewardPackSlotTimerIndex = -1;
    SaveClub();
    if (inventorySlot->BurnItem() && inventorySlot->EquipItem(ready))
        Log::Info("Successfully converted delivered timer pack to ready to open.");
}

// Brings the views in line with the inventory and the record. Each thing it depends on is checked
// and reported by itself, so the report tells which one was missing; the views then keep their
// last state. It can be called at any time, as a view ignores a state it already has.
void RewardPackSlotsManager::RefreshSlots() {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club) {
        return Report("RefreshSlots(): Franchise is null.",
                      "Trying to refresh reward pack slots, but franchise is null. This likely "
                      "shouldn't happen.");
    }
    if (!club->Data) {
        return Report("RefreshSlots(): Franchise.Data is null.",
                      "Trying to refresh reward pack slots, but franchise.Data is null.");
    }
    if (!club->Data->RewardPackSlots) {
        return Report("RefreshSlots(): Franchise.Data.RewardPackSlots is null.",
                      "Trying to refresh reward pack slots, but franchise.Data.RewardPackSlots is "
                      "null.");
    }
    if (!InventoryCollection::Root()) {
        return Report("RefreshSlots(): InventoryCollection.Root is null.",
                      "Trying to refresh reward pack slots, but InventoryCollection.Root is null.");
    }
    const auto group = Group();
    if (!group || group->Slots.SlotCount() == 0) {
        return Report(
            Engine::Format("RefreshSlots(): Group '{0}' is null.", PacksInventoryGroupName),
            Engine::Format("Trying to refresh reward pack slots, but inventory group "
                           "'{0}' is null.",
                           PacksInventoryGroupName));
    }
    // Runs before the views are set, so a pack whose time is up shows as ready in this same pass.
    CheckAndConvertPackFromTimerDeliveredToReadyToOpen();

    using State = RewardPackSlot::SlotState;
    // The index is the view's place in the list and serves the report on a null view. The
    // inventory is addressed by the view's own Slot, which can differ because the list is sorted
    // from the highest slot down.
    for (int index = 0; const auto& view : Slots()) {
        if (!view) {
            Report(Engine::Format("RefreshSlots(): _mSlots[{0}] is null.", index),
                   Engine::Format("Trying to refresh reward pack slots, but _mSlots[{0}] is null.",
                                  index));
            ++index;
            continue;
        }
        ++index;
        const int slot = view->Slot;
        const auto inventorySlot = SlotOf(slot);
        State state = State::Empty;
        // Tested first, since the inventory slot of a running timer is empty and would otherwise
        // be shown as Empty.
        if (IsActiveTimerSlot(slot)) {
            state = State::RushBuyable;
        } else if (!inventorySlot) {
            Report(Engine::Format("RefreshSlots(): group.Slots[{0}] is null.", slot),
                   Engine::Format("Trying to refresh reward pack slots, but group.Slots[{0}] is "
                                  "null.",
                                  slot));
        } else if (!inventorySlot->IsEmpty()) {
            const ItemPtr item = inventorySlot->CurrentItem();
            const auto info = item ? item->Info() : nullptr;
            if (!item) {
                Report(
                    Engine::Format("RefreshSlots(): group.Slots[{0}].CurrentItem is null.", slot),
                    Engine::Format("Trying to refresh reward pack slots, but group.Slots[{0}] "
                                   "is not empty, yet its CurrentItem is null. This really "
                                   "shouldn't happen.",
                                   slot));
            } else if (!info) {
                Report(Engine::Format("RefreshSlots(): group.Slots[{0}].CurrentItem.Info is null.",
                                      slot),
                       Engine::Format("Trying to refresh reward pack slots, but group.Slots[{0}] "
                                      "has a CurrentItem, but its VirtualItemInfo is null. This "
                                      "really shouldn't happen.",
                                      slot));
            } else {
                const auto units = info->ConsumptionUnits();
                if (!units) {
                    Report(Engine::Format("RefreshSlots(): group.Slots[{0}].CurrentItem.Info."
                                          "ConsumptionUnits is null.",
                                          slot),
                           Engine::Format("Trying to refresh reward pack slots, but "
                                          "group.Slots[{0}] has a CurrentItem and VirtualItemInfo, "
                                          "but its ConsumptionUnits is null.",
                                          slot));
                }
                // An item without consumption units has been reported above and is shown as
                // locked, since it can't be told to be ready.
                state =
                    units && *units == OpenedConsumptionUnit ? State::ReadyToOpen : State::Locked;
            }
        }
        view->SetPackType(state);
    }

    // A timer whose slot was forgotten gets one back.
    RewardPackSlots& record = *club->Data->RewardPackSlots;
    // This happens when the record holds -1 though a timer item exists. A pack named Free looks
    // among the slots before the last, other names in the last one. With no room the timer waits
    // for a later refresh.
    if (const ItemPtr timer = FindTimerItem(); timer && record.RewardPackSlotTimerIndex == -1) {
        if (const auto slot = FindEmptySlot(GetItemName(*timer) == "Free")) {
            record.RewardPackSlotTimerIndex = *slot;
            club->Save();
            // The index is already set, so the nested refresh sees the timer as placed and can
            // draw it or, if it is delivered, convert it.
            RefreshSlots();
        }
    }
}

void RewardPackSlotsManager::ReadyToOpenPackSlotIndexPressed(int slot) {
    const std::optional<std::string> packName = FindSlotVirtualItemPackName(slot);
    if (!packName) return;
    const auto inventorySlot = SlotOf(slot);
    if (!inventorySlot || inventorySlot->IsEmpty()) return;
    // The contents are drawn before the item is burned, so a pack that can't be generated stays in
    // its slot.
    const auto pack = Pack::GenerateCardPack(GetPackTypeFromName(*packName), GetSlotTier(slot));
    if (!pack) return;
    {
        // The pack leaves its slot and is given in one store, so that a kill can neither lose it
        // nor let it be had twice.
        const Tolvane::Cloud::SaveGroup together;
        // If the item can't be burned, nothing is given, since the contents are applied further
        // down.
        if (!inventorySlot->BurnItem()) return;
        // The screen is optional: without it the pack is still counted, announced and applied.
        if (Opening) Opening->SetPack(pack);
        PackMetrics::PackOpened(*pack, GetPackSource(slot));
        PackEvents::Opened()(*pack, GetPackSource(slot));
        pack->Apply();
    }
    // The view is emptied directly, because RefreshSlots may return early and leave it showing the
    // opened pack.
    for (const auto& view : Slots()) {
        if (view && view->Slot == slot) view->SetPackType(RewardPackSlot::SlotState::Empty);
    }
    RefreshSlots();
    // The screen is switched on last, when it has its pack and the contents have been given.
    if (Opening) Opening->Object().SetActive(true);
}

void RewardPackSlotsManager::ReadyToOpenPackPressed(const RewardPackSlot& view) {
    ReadyToOpenPackSlotIndexPressed(view.Slot);
}

void RewardPackSlotsManager::LockedPackPressed(const RewardPackSlot& view) {
    if (!PackPopup || !Navigation) return;
    // The popup learns its slot before it is shown, so it opens with the right pack.
    PackPopup->SetPackSlot(view.Slot);
    Navigation->PopupShow(&PackPopup->Object());
}

// Searches all items of the group and not its slots, because a running timer is in none of them.
// The first match is taken, in keeping with the rule of one timer at a time.
ItemPtr RewardPackSlotsManager::FindTimerItem() {
    const auto group = Group();
    if (!group) return nullptr;
    for (const ItemPtr& item : group->Items) {
        if (item && UnitsOf(*item) == TimerConsumptionUnit) return item;
    }
    return nullptr;
}

// Gives the timer item for the timed slot, although the inventory slot itself is empty. Name
// lookups therefore work for a pack in each of its stages.
ItemPtr RewardPackSlotsManager::FindSlotVirtualItem(int slot) {
    const auto inventorySlot = SlotOf(slot);
    if (!inventorySlot) return nullptr;
    if (IsActiveTimerSlot(slot)) return FindTimerItem();
    return inventorySlot->IsEmpty() ? nullptr : inventorySlot->CurrentItem();
}

std::optional<std::string> RewardPackSlotsManager::FindSlotVirtualItemPackName(int slot) {
    const ItemPtr item = FindSlotVirtualItem(slot);
    if (!item) return std::nullopt;
    return GetItemName(*item);
}

std::string RewardPackSlotsManager::GetItemName(const VirtualItem& item) {
    const auto info = item.Info();
    return info ? GetItemName(info->ID()) : "";
}

// Strips the stage from an item id to get the pack's name. "GoldPackLocked" has 14 letters and
// loses 10, which leaves "Gold". For a timer the cut is one longer than the word PackTimer, to
// take the single character after it too: "GoldPackTimer2" also becomes "Gold". An id with none of
// the three words comes back whole.
std::string RewardPackSlotsManager::GetItemName(std::string_view id) {
    const auto cut = [&](std::size_t count) {
        return std::string(id.substr(0, id.size() >= count ? id.size() - count : 0));
    };
    if (id.find("PackTimer") != std::string_view::npos) return cut(10);
    if (id.find("PackLocked") != std::string_view::npos) return cut(10);
    if (id.find("PackDelivered") != std::string_view::npos) return cut(13);
    return std::string(id);
}

// Compares without regard to case, so "bronze" finds Bronze. An unknown name is logged and treated
// as Free, so callers get a valid type in any case.
Pack::PackType RewardPackSlotsManager::GetPackTypeFromName(std::string_view name) {
    const auto lower = [](std::string_view text) {
        std::string result(text);
        // The character is taken as unsigned because tolower is undefined for negative values
        // other than EOF.
        std::ranges::transform(result, result.begin(),
                               [](unsigned char c) { return std::tolower(c); });
        return result;
    };
    for (const Engine::Enumerator& kind : Engine::TypeOf<Pack::PackType>().enumerators) {
        if (lower(kind.name) == lower(name)) return static_cast<Pack::PackType>(kind.value);
    }
    Log::Error("GetPackTypeFromName {0} exception: {1}", name, "no such pack type");
    return Pack::PackType::Free;
}

std::string RewardPackSlotsManager::PackName(Pack::PackType type) {
    return Engine::NameOf(type);
}

// Slots count from 0 but the record's fields from 1, so slot 2 reads RewardPackSlot3Tier. A
// missing record or an index outside 0 to 3 gives tier 0.
int RewardPackSlotsManager::GetSlotTier(int slot) {
    const RewardPackSlots* record = Record();
    if (!record) return 0;
    switch (slot) {
        case 0: return record->RewardPackSlot1Tier;
        case 1: return record->RewardPackSlot2Tier;
        case 2: return record->RewardPackSlot3Tier;
        case 3: return record->RewardPackSlot4Tier;
        default: return 0;
    }
}

void RewardPackSlotsManager::SetSlotTier(int slot, int tier) {
    if (RewardPackSlots* record = Record()) {
        int* tiers[] = {&record->RewardPackSlot1Tier, &record->RewardPackSlot2Tier,
                        &record->RewardPackSlot3Tier, &record->RewardPackSlot4Tier};
        // An index outside the four slots is ignored, which keeps the write within the array.
        if (slot >= 0 && slot < kSlotCount) *tiers[slot] = tier;
    }
    SaveClub();
}

// A missing record gives -1 as well, so callers see it as no running timer.
int RewardPackSlotsManager::TimerSlot() {
    const RewardPackSlots* record = Record();
    return record ? record->RewardPackSlotTimerIndex : -1;
}

// The source follows from the slot alone: one index stands for the season, the rest for matches.
Metrics::PackSource RewardPackSlotsManager::GetPackSource(int slot) {
    return slot == kSeasonPromotionSlotStartIndex ? Metrics::PackSource::Season
                                                  : Metrics::PackSource::Match;
}

// Both halves are needed: the index alone could name a slot that holds an item again, and
// emptiness alone could mean a free slot.
bool RewardPackSlotsManager::IsActiveTimerSlot(int slot) {
    const auto inventorySlot = SlotOf(slot);
    return inventorySlot && inventorySlot->IsEmpty() && TimerSlot() == slot;
}

// A slot that can't be found counts as not empty, so it isn't offered as a place for a pack.
bool RewardPackSlotsManager::IsSlotEmpty(int slot) {
    const auto inventorySlot = SlotOf(slot);
    return inventorySlot && inventorySlot->IsEmpty();
}

// With four slots, a free pack searches 0 to 2 and any other looks at 3 alone. In a group without
// slots the ranges hold no valid index, and the result is empty.
std::optional<int> RewardPackSlotsManager::FindEmptySlot(bool isFree) {
    const auto group = Group();
    if (!group) return std::nullopt;
    const int count = group->Slots.SlotCount();
    const int first = isFree ? 0 : count - 1;
    const int last = isFree ? count - 2 : count - 1;
    for (int slot = first; slot <= last; ++slot) {
        // The timed slot looks empty in the inventory but is taken, so it is passed over.
        // Otherwise a new pack could land where the running one will become ready.
        if (IsSlotEmpty(slot) && TimerSlot() != slot) return slot;
    }
    return std::nullopt;
}

// The end is not included: start 0 and count 3 look at slots 0, 1 and 2. A count of 0 gives false.
bool RewardPackSlotsManager::HasEmptySlotInRange(int start, int count) {
    for (int slot = start; slot < start + count; ++slot) {
        if (IsSlotEmpty(slot)) return true;
    }
    return false;
}

// Reads the states the views were last given, so it is as current as the last refresh.
bool RewardPackSlotsManager::HasLockedPack() {
    return std::ranges::any_of(Slots(), [](const Engine::Ref<RewardPackSlot>& view) {
        return view && view->State() == RewardPackSlot::SlotState::Locked;
    });
}

int RewardPackSlotsManager::GetOccupiedSlotCount() {
    return static_cast<int>(std::ranges::count_if(
        Slots(),
        [](const Engine::Ref<RewardPackSlot>& view) { return view && !IsSlotEmpty(view->Slot); }));
}

// Rebuilds the list from the child slots, hidden ones included, so that those get their state as
// well. Each slot is given this manager here and needs no search of its own.
void RewardPackSlotsManager::OnCreate() {
    auto& slots = Slots();
    slots.clear();
    for (RewardPackSlot* view :
         Object().GetComponentsInChildren<RewardPackSlot>(Engine::Inactive::Include)) {
        view->Manager = this;
        slots.emplace_back(view);
    }
    // Highest slot first, so four views are visited as 3, 2, 1, 0.
    std::ranges::sort(slots, [](const auto& a, const auto& b) { return a->Slot > b->Slot; });
    // An index without a timer item is dropped. If it stayed, UnlockItemInSlot would refuse every
    // pack, since it demands -1.
    if (RewardPackSlots* record = Record();
        record && record->RewardPackSlotTimerIndex != -1 && !FindTimerItem()) {
        record->RewardPackSlotTimerIndex = -1;
        SaveClub();
    }
}

void RewardPackSlotsManager::OnEnable() {
    RefreshSlots();
}

// The list outlives this component, so its references to the views are let go here.
void RewardPackSlotsManager::OnDestroy() {
    Slots().clear();
}

void RewardPackAwardsManager::OnMatchEnded(const HockeyBase::Match& match) {
    // Cleared first, so a win from an earlier match can't carry over. A 3-2 win in the franchise
    // league sets it; a 2-2 draw, a loss, another mode or a missing team leaves it false.
    AwardPackDueForWinningMatch = false;
    const bool inFranchiseLeague = Shell::ActiveMode::Answer().IsFranchiseLeague();
    const HockeyBase::Team* human = match.HumanTeam();
    const HockeyBase::Team* computer = match.AITeam();
    if (inFranchiseLeague && human && computer && human->score > computer->score)
        AwardPackDueForWinningMatch = true;
}

}  // namespace Economy
