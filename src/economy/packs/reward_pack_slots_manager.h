#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"
#include "engine/scene/service.h"
#include "online/metrics.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Tolvane::Economy {
class VirtualItem;
}

namespace HockeyBase {
class Match;
}

namespace Economy {

class CardPackPopup;
class PackOpening;
class RewardPackSlot;

/// The four slots on the hub where won packs wait. A slot's contents are items of the inventory
/// group "RewardPacks": a locked pack, or one ready to open. The pack being unlocked has left its
/// slot; its timer item waits in the group, and the club's save remembers whose it is.
class RewardPackSlotsManager : public Engine::Component {
public:
    using ItemPtr = std::shared_ptr<Tolvane::Economy::VirtualItem>;

    enum class MatchWinSlotType { One, Two, Three };
    enum class SeasonPromotionSlotType { Four };
    static constexpr int kMatchWinSlotTypeCount = 3;
    static constexpr int kSeasonPromotionSlotTypeCount = 1;
    static constexpr int kMatchWinSlotStartIndex = 0;
    static constexpr int kSeasonPromotionSlotStartIndex =
        kMatchWinSlotStartIndex + kMatchWinSlotTypeCount;
    static constexpr int kSlotCount =
        kSeasonPromotionSlotStartIndex + kSeasonPromotionSlotTypeCount;

    static constexpr std::string_view kPackTimerEconomyNameWithTokens = "{0}PackTimer{1}";
    static constexpr std::string_view kPackLockedEconomyName = "{0}PackLocked";
    static constexpr std::string_view kPackDeliveredEconomyName = "{0}PackDelivered";
    static constexpr std::string_view PacksInventoryGroupName = "RewardPacks";
    static constexpr std::string_view TimerConsumptionUnit = "packTimerComplete";
    static constexpr std::string_view OpenedConsumptionUnit = "packDelivered";

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<CardPackPopup> PackPopup;
    Engine::Ref<PackOpening> Opening;

    /// The slot it went into; none if no slot was free or the economy refused it.
    static std::optional<int> AddPack(Pack::PackType packType, int tier);
    /// Starts the countdown of a locked pack. Only one counts down at a time.
    static bool UnlockItemInSlot(int slotIndex);
    /// Puts a timer that has run out into its slot as a pack ready to open.
    static void CheckAndConvertPackFromTimerDeliveredToReadyToOpen();
    static void RefreshSlots();

    void ReadyToOpenPackSlotIndexPressed(int slot);
    void ReadyToOpenPackPressed(const RewardPackSlot& view);
    /// Both show the card pack popup for the view's slot.
    void LockedPackPressed(const RewardPackSlot& view);
    void RushBuyablePackPressed(const RewardPackSlot& view) { LockedPackPressed(view); }

    static ItemPtr FindTimerItem();
    static ItemPtr FindSlotVirtualItem(int slot);
    static std::optional<std::string> FindSlotVirtualItemPackName(int slot);
    static std::string GetItemName(const Tolvane::Economy::VirtualItem& item);
    static std::string GetItemName(std::string_view itemId);
    static Pack::PackType GetPackTypeFromName(std::string_view name);
    /// The kind's name, as in the items' ids: "Bronze".
    static std::string PackName(Pack::PackType type);
    static std::string PackItemName(std::string_view format, std::string_view packName,
                                    int tier = 0);

    static int GetSlotTier(int slot);
    static void SetSlotTier(int slot, int tier);
    static int TimerSlot();
    static Online::Metrics::PackSource GetPackSource(int slot);
    static bool IsActiveTimerSlot(int slot);
    static bool IsSlotEmpty(int slot);
    static std::optional<int> FindEmptySlot(bool isFree);
    static bool HasEmptyMatchWinSlot() {
        return HasEmptySlotInRange(kMatchWinSlotStartIndex, kMatchWinSlotTypeCount);
    }
    static bool HasEmptySeasonPromotionSlot() {
        return HasEmptySlotInRange(kSeasonPromotionSlotStartIndex, kSeasonPromotionSlotTypeCount);
    }
    static bool HasEmptySlotInRange(int start, int count);
    static bool HasEmpty() { return HasEmptyMatchWinSlot(); }
    static bool HasLockedPack();
    static int GetOccupiedSlotCount();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The views of the manager on show, highest slot first.
    static std::vector<Engine::Ref<RewardPackSlot>>& Slots();
};

/// Remembers, between a match and the hub, that a pack has been earned.
class RewardPackAwardsManager : public Engine::Service<RewardPackAwardsManager> {
public:
    bool AwardPackDueForWinningMatch = false;
    bool AwardPackDueForUserPromotion = false;

    /// After the result is recorded, a shootout's winner one goal up: a win in the career league
    /// earns a pack.
    void OnMatchEnded(const HockeyBase::Match& match);
    void OnUserPromoted() { AwardPackDueForUserPromotion = true; }
};

}  // namespace Economy
