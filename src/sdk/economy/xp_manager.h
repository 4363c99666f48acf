/*
 * Declares the typed view of the native levels: `XPManager` gives the totals, the change events
 * and the levels, a `Level` gives its XP range and bonuses, and a `LevelBonus` is one of three
 * final classes. The simple getters ask the native side at each call, while levels and bonuses are
 * handed out through caches as shared pointers.
 */
#pragma once

#include "backend/api/rewards.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/economy/virtual_item_info.h"

namespace Tolvane::Economy {

/// What reaching a level gives: one of the three kinds below.
class LevelBonus : public Types::JXObject {
public:
    using LevelBonusType = Native::LevelBonusType;

    // Static, since the kind must be known before there is an object to ask; it decides which
    // subclass wraps the handle.
    static LevelBonusType GetType(Handle bonus) {
        return Native::zqEconomyLevelBonus_getType(bonus);
    }

protected:
    // Protected, so that a bonus is made as one of its kinds. The constructor does not check that
    // the handle is of that kind; the caller must.
    explicit LevelBonus(Handle ptr) : JXObject(ptr) {}
};

class CurrencyLevelBonus final : public LevelBonus {
public:
    explicit CurrencyLevelBonus(Handle ptr) : LevelBonus(ptr) {}
    Currency::CurrencyPair GivenCurrency() const;
    std::string ToString() const override;
};

class XPLevelBonus final : public LevelBonus {
public:
    explicit XPLevelBonus(Handle ptr) : LevelBonus(ptr) {}
    int GivenXP() const { return Native::zqEconomyXPLevelBonus_getGivenXP(_ptr); }
    std::string ToString() const override;
};

class VirtualItemLevelBonus final : public LevelBonus {
public:
    explicit VirtualItemLevelBonus(Handle ptr) : LevelBonus(ptr) {}
    // Goes through the collection, so that the bonus shares the item's one wrapper and does not
    // make a second.
    std::shared_ptr<VirtualItemInfo> GivenItemInfo() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyVirtualItemLevelBonus_getGivenVirtualItem(_ptr));
    }
    std::string ToString() const override;
};

class Level final : public IdentifiedObject<Native::zqEconomyLevel_getID> {
public:
    using IdentifiedObject::IdentifiedObject;

    /// Counts from 1.
    int Number() const { return Native::zqEconomyLevel_getNumber(_ptr); }
    // Both ends belong to the level.
    Helpers::Range<int> XPRange() const;
    // Not const, like the other bonus methods, because it works through the cache.
    int BonusCount();
    /// Null outside the list.
    std::shared_ptr<LevelBonus> GetBonus(int bonusIndex);
    Objects<LevelBonus> Bonuses();

    std::string ToString() const override;

private:
    ObjectListCache<LevelBonus> _levelBonusCache;
};

/// The user's experience and the table of levels.
class XPManager {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<int /*old*/, int /*new*/> OnXPChange;
        // Carries indexes, whereas `CurrentLevel` gives a `Number`; do not compare the two
        // directly.
        Engine::Event<int /*old index*/, int /*new index*/> OnLevelChange;
    };
    static StaticEvents& Events();

    /// Returns the new total.
    static int AwardXP(int xpAmount, bool applyMultiplier) {
        return Call(Native::zqEconomyLevel_awardXP, xpAmount, applyMultiplier);
    }
    static int CurrentXP() { return Call(Native::zqEconomyLevel_getCurrentXP); }
    /// The level's `Number`.
    static int CurrentLevel() { return Call(Native::zqEconomyLevel_getCurrentLevel); }
    static float CurrentXPMultiplier() {
        return Call(Native::zqEconomyLevel_getCurrentXPMultiplier);
    }
    static bool LevelsAutoAwardBonuses() {
        return Call(Native::zqEconomyLevel_isLevelsAutoAwardBonusesEnabled);
    }
    static void SetLevelsAutoAwardBonuses(bool enabled) {
        Call(Native::zqEconomyLevel_setLevelsAutoAwardBonuses, enabled);
    }

    static int LevelCount();
    static std::shared_ptr<Level> GetLevel(int levelIndex);
    // Built from two static functions, so unlike `Level::Bonuses` the result depends on no
    // object's lifetime.
    static Objects<Level> Levels() { return Indexed(LevelCount, GetLevel); }
};

}  // namespace Tolvane::Economy
