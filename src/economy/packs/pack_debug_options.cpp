// The debug console's way to the reward packs: a pack won as a match or a promotion would win it,
// announced by the hub as it would be after the match; and the pack that the club's debug button
// gives.

#include "club/franchise_team_manager.h"
#include "economy/packs/pack.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Economy {

namespace {

constexpr auto kCategory = "Packs";

const DebugOptions::Registration kPackOptions({
    {.category = kCategory,
     .name = "Pack For A Win",
     .press =
         [] {
             if (auto* awards = RewardPackAwardsManager::Instance())
                 awards->AwardPackDueForWinningMatch = true;
         }},
    {.category = kCategory,
     .name = "Pack For A Promotion",
     .press =
         [] {
             if (auto* awards = RewardPackAwardsManager::Instance()) awards->OnUserPromoted();
         }},
    {.category = kCategory,
     .name = "Empty Pack Slots",
     .kind = DebugOption::Kind::Readout,
     .read =
         [] {
             int empty = 0;
             for (int slot = 0; slot < RewardPackSlotsManager::kSlotCount; ++slot)
                 empty += RewardPackSlotsManager::IsSlotEmpty(slot);
             return std::to_string(empty);
         }},
});

const Club::FranchiseTeamManager::GivingDebugPacks kDebugPacks([] {
    if (const auto pack = Pack::GenerateCardPack(Pack::PackType::Bronze, 0)) pack->Apply();
});

}  // namespace

}  // namespace Economy
