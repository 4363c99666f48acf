/*
 * Enters the club's reward pack slots in the type table, each field under the same name as its
 * member. There is no other logic.
 */
#include "club/reward_pack_slots.h"

#include "engine/core/type_table.h"

namespace Club {

ENGINE_TYPE(RewardPackSlots)
    .Field("RewardPackSlotTimerIndex", &RewardPackSlots::RewardPackSlotTimerIndex)
    .Field("RewardPackSlot1Tier", &RewardPackSlots::RewardPackSlot1Tier)
    .Field("RewardPackSlot2Tier", &RewardPackSlots::RewardPackSlot2Tier)
    .Field("RewardPackSlot3Tier", &RewardPackSlots::RewardPackSlot3Tier)
    .Field("RewardPackSlot4Tier", &RewardPackSlots::RewardPackSlot4Tier);

}  // namespace Club
