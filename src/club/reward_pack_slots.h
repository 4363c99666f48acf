#pragma once

namespace Club {

/// What the club's save remembers of its four reward pack slots. -1 is none.
struct RewardPackSlots {
    int RewardPackSlotTimerIndex = -1;  ///< the slot that is being unlocked
    int RewardPackSlot1Tier = -1, RewardPackSlot2Tier = -1;
    int RewardPackSlot3Tier = -1, RewardPackSlot4Tier = -1;
};

}  // namespace Club
