/*
 * Declares the C interface to XP levels, rewards and bundles, the three ways in which goods are
 * given to the player. Each is walked in the same manner: get a count, fetch a handle by index,
 * then ask the handle for its contents. What is inside decides which getter fits, so a caller
 * settles the kind of a bonus, reward or entry before reading it.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class LevelBonusType : int32_t { None, Currency, XP, Item };
enum class RewardType : int32_t { Unknown, Currency, Item };

#pragma GCC visibility push(default)
extern "C" {

/// Returns the new total.
int32_t zqEconomyLevel_awardXP(int32_t amount, Bool applyMultiplier);
int32_t zqEconomyLevel_getCurrentXP();
/// The level's number, which counts from 1.
int32_t zqEconomyLevel_getCurrentLevel();
float zqEconomyLevel_getCurrentXPMultiplier();
Bool zqEconomyLevel_isLevelsAutoAwardBonusesEnabled();
void zqEconomyLevel_setLevelsAutoAwardBonuses(Bool enabled);
int32_t zqEconomyLevel_getLevelCount();
// Takes a position among the getLevelCount levels, not the number that getCurrentLevel returns.
Handle zqEconomyLevel_getLevelByIndex(int32_t index);
int32_t zqEconomyLevel_getNumber(Handle level);
Utf8 zqEconomyLevel_getID(Handle level);
/// `end` is the first amount of XP beyond the level.
void zqEconomyLevel_getRange(Handle level, int32_t* first, int32_t* end);
int32_t zqEconomyLevel_getBonusCount(Handle level);
Handle zqEconomyLevel_getBonus(Handle level, int32_t index);
// Choose the getter from this value: Currency, XP and Item each have their own below, and None has
// none.
LevelBonusType zqEconomyLevelBonus_getType(Handle bonus);
Handle zqEconomyCurrencyLevelBonus_getGivenCurrency(Handle bonus, int32_t* amount);
int32_t zqEconomyXPLevelBonus_getGivenXP(Handle bonus);
Handle zqEconomyVirtualItemLevelBonus_getGivenVirtualItem(Handle bonus);

int32_t zqEconomyReward_getRewardCount();
// `type` is filled along with the handle and tells whether getRewardCurrency or getRewardItem
// applies.
Handle zqEconomyReward_getRewardByID(Utf8 id, RewardType* type);
Handle zqEconomyReward_getRewardByIndex(int32_t index, RewardType* type);
Utf8 zqEconomyReward_getID(Handle reward);
Bool zqEconomyReward_awardReward(Handle reward);
Handle zqEconomyCurrencyReward_getRewardCurrency(Handle reward, int32_t* amount);
Handle zqEconomyVirtualItemReward_getRewardItem(Handle reward);

Utf8 zqEconomyBundle_getID(Handle bundle);
int32_t zqEconomyBundle_getBundleEntryCount(Handle bundle);
Handle zqEconomyBundle_getBundleEntryByIndex(Handle bundle, int32_t index);
// The amount is 64 bits wide here but 32 bits in the level bonus and reward getters, so a caller
// must not share one variable type between them.
Handle zqEconomyBundleCurrencyEntry_getGivenCurrency(Handle entry, int64_t* amount);
Handle zqEconomyBundleFeatureAccessEntry_getGivenFeatureAccess(Handle entry);
int64_t zqEconomyBundleFeatureAccessEntry_getGivenDuration(Handle entry);
Bool zqEconomyBundleFeatureAccessEntry_getGivenIsPermanent(Handle entry);
Handle zqEconomyBundleVItemEntry_getGivenVItem(Handle entry, int32_t* amount, Handle* inventory);
int32_t zqEconomyBundleXPEntry_getGivenAmount(Handle entry);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
