/*
 * Turns the native economy's levels and their bonuses into shared objects, and its XP and level
 * changes into events. Lists go through an `ObjectListCache`: one per application for levels, and
 * one inside each `Level` for its bonuses. A bonus is wrapped by the kind that the native side
 * reports for its handle.
 */
#include "sdk/economy/xp_manager.h"

#include "engine/core/per_application.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

using Helpers::ToStringParams;

namespace {

auto& LevelCache() {
    return Engine::PerApplication<ObjectListCache<Level>>();
}

// The kind is read from the raw handle first, because it decides which class to build. A kind
// without a case gives null, so `GetBonus` can return null even for an index inside the list.
std::shared_ptr<LevelBonus> WrapBonus(Handle ptr) {
    using Type = LevelBonus::LevelBonusType;
    switch (LevelBonus::GetType(ptr)) {
        case Type::Currency: return SafeNull<CurrencyLevelBonus>(ptr);
        case Type::XP: return SafeNull<XPLevelBonus>(ptr);
        case Type::Item: return SafeNull<VirtualItemLevelBonus>(ptr);
        default: return nullptr;
    }
}

}  // namespace

// The native call returns the currency and writes the amount through the pointer, so it has to
// finish before the pair is built.
Currency::CurrencyPair CurrencyLevelBonus::GivenCurrency() const {
    int32_t amount = 0;
    const Handle currency = Native::zqEconomyCurrencyLevelBonus_getGivenCurrency(_ptr, &amount);
    return {CurrencyCollection::GetOrSetCurrency(currency), amount};
}

std::string CurrencyLevelBonus::ToString() const {
    return ToStringParams(*this, {{"GivenCurrency", GivenCurrency()}});
}
std::string XPLevelBonus::ToString() const {
    return ToStringParams(*this, {{"GivenXP", GivenXP()}});
}
std::string VirtualItemLevelBonus::ToString() const {
    return ToStringParams(*this, {{"GivenItemInfo", Helpers::IdOrNull(GivenItemInfo())}});
}

Helpers::Range<int> Level::XPRange() const {
    int32_t first = 0, end = 0;
    Native::zqEconomyLevel_getRange(_ptr, &first, &end);
    // The native end is taken as one past the last XP: 100 and 250 become the range 100 to 249.
    return {first, end - 1};
}

int Level::BonusCount() {
    return _levelBonusCache.Count([this] { return Native::zqEconomyLevel_getBonusCount(_ptr); });
}

std::shared_ptr<LevelBonus> Level::GetBonus(int bonusIndex) {
    return _levelBonusCache.GetOrSetCachedObject(
        bonusIndex, [&] { return WrapBonus(Native::zqEconomyLevel_getBonus(_ptr, bonusIndex)); });
}

// Both lambdas hold `this`, so the result must not be used after the `Level` is gone.
Objects<LevelBonus> Level::Bonuses() {
    return Indexed([this] { return BonusCount(); }, [this](int index) { return GetBonus(index); });
}
std::string Level::ToString() const {
    return ToStringParams(*this, {{"Number", Number()}, {"ID", ID()}, {"XPRange", XPRange()}});
}

XPManager::StaticEvents& XPManager::Events() {
    return Engine::PerApplication<StaticEvents>();
}

// The handlers hold `this`, so these events must stay at one address for as long as they are
// registered.
void XPManager::StaticEvents::SetUpOnFirstUse() {
    using namespace EventManager;
    RegisterEvent(EventID::Economy_OnXPChange,
                  [this](int32_t from, int32_t to) { OnXPChange(from, to); });
    RegisterEvent(EventID::Economy_OnLevelChange,
                  [this](int32_t from, int32_t to) { OnLevelChange(from, to); });
}

int XPManager::LevelCount() {
    return LevelCache().Count([] { return Call(Native::zqEconomyLevel_getLevelCount); });
}

std::shared_ptr<Level> XPManager::GetLevel(int levelIndex) {
    // Checked before the cache or the native side sees the index. It is a position in the list,
    // not a `Level::Number`.
    Helpers::Exceptions::CheckIndex(levelIndex, LevelCount(), "levelIndex");
    return LevelCache().GetOrSetCachedObject(levelIndex, [&] {
        return SafeNull<Level>(Native::zqEconomyLevel_getLevelByIndex(levelIndex));
    });
}

}  // namespace Tolvane::Economy
