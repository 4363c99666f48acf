#include "backend/api/rewards.h"
#include "backend/economy/catalogue_entries.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Type = Grant::Type;

template <class Body>
auto WithLevel(Handle level, Body body) {
    return WithListed(level, Kind::Level, &Catalogue::levels, body);
}

/// The grant at a token's number in the list of the definition that its id names.
template <class T>
std::optional<Grant> GrantOf(Handle handle, Kind kind, std::vector<T> Catalogue::* owners,
                             std::vector<Grant> T::* grants) {
    return WithListed(handle, kind, owners, [&](Device&, const T& owner) {
        const Grant* grant = At(owner.*grants, AsToken(handle, kind)->number);
        return grant ? std::optional(*grant) : std::nullopt;
    });
}

std::optional<Grant> Bonus(Handle bonus) {
    return GrantOf(bonus, Kind::LevelBonus, &Catalogue::levels, &LevelDefinition::bonuses);
}
std::optional<Grant> Entry(Handle entry, Kind kind) {
    return GrantOf(entry, kind, &Catalogue::bundles, &BundleDefinition::entries);
}

std::optional<Grant> Reward(Handle reward) {
    return WithListed(reward, Kind::Reward, &Catalogue::rewards,
                      [](Device&, const RewardDefinition& definition) {
                          return std::optional(definition.grant);
                      });
}

/// What a grant of this type gives, and how much of it.
template <class Amount = int32_t>
Handle Given(const std::optional<Grant>& grant, Type type, Amount* amount = nullptr) {
    const bool matches = grant && grant->type == type;
    Put(amount, matches ? grant->amount : 0);
    const Kind kind = type == Type::Currency ? Kind::Currency
                      : type == Type::Item   ? Kind::ItemInfo
                                             : Kind::Feature;
    return matches ? TokenIfAny(kind, grant->id) : nullptr;
}

int32_t AmountOf(const std::optional<Grant>& grant, Type type) {
    return grant && grant->type == type ? grant->amount : 0;
}

Handle WithTypeOf(Handle reward, RewardType* type) {
    const auto grant = Reward(reward);
    Put(type, !grant                          ? RewardType::Unknown
              : grant->type == Type::Currency ? RewardType::Currency
                                              : RewardType::Item);
    return reward;
}

}  // namespace

int32_t zqEconomyLevel_awardXP(int32_t amount, Bool applyMultiplier) {
    return Enter([&](Device& device) {
        device.economy.Change(
            NoteOf("xp", std::to_string(amount)),
            [&](Ledger& ledger) {
                const double earned =
                    std::round(amount * double{applyMultiplier ? ledger.XPMultiplier() : 1});
                ledger.AwardXP(static_cast<int64_t>(
                    std::clamp<double>(earned, 0, std::numeric_limits<int32_t>::max())));
                return amount > 0;
            },
            Economy::Unstored::Kept);
        return device.economy.View().holdings.xp;
    });
}

int32_t zqEconomyLevel_getCurrentXP() {
    return Enter([](Device& device) { return device.economy.View().holdings.xp; });
}
int32_t zqEconomyLevel_getCurrentLevel() {
    return Enter([](Device& device) { return device.economy.View().LevelIndex() + 1; });
}
float zqEconomyLevel_getCurrentXPMultiplier() {
    return Enter([](Device& device) { return device.economy.View().XPMultiplier(); });
}
Bool zqEconomyLevel_isLevelsAutoAwardBonusesEnabled() {
    return Enter([](Device& device) { return device.economy.View().holdings.autoAwardsBonuses; });
}

void zqEconomyLevel_setLevelsAutoAwardBonuses(Bool enabled) {
    Enter([&](Device& device) {
        device.economy.Change(NoteOf("level bonuses", enabled ? "on" : "off"), [&](Ledger& ledger) {
            return std::exchange(ledger.holdings.autoAwardsBonuses, enabled) != bool(enabled);
        });
    });
}

int32_t zqEconomyLevel_getLevelCount() {
    return CountListed(&Catalogue::levels);
}
Handle zqEconomyLevel_getLevelByIndex(int32_t index) {
    return ListedAt(Kind::Level, &Catalogue::levels, index);
}
Utf8 zqEconomyLevel_getID(Handle level) {
    return IdOf(level, Kind::Level);
}
int32_t zqEconomyLevel_getBonusCount(Handle level) {
    return CountOf(WithLevel(level, &LevelDefinition::bonuses));
}

int32_t zqEconomyLevel_getNumber(Handle level) {
    return WithLevel(level, [](Device& device, const LevelDefinition& definition) {
        return Saturated(&definition - device.economy.catalogue.levels.data() + 1);
    });
}

void zqEconomyLevel_getRange(Handle level, int32_t* first, int32_t* end) {
    Put(first, WithLevel(level, &LevelDefinition::firstXP));
    Put(end, WithLevel(level, &LevelDefinition::endXP));
}

Handle zqEconomyLevel_getBonus(Handle level, int32_t index) {
    return WithLevel(level, [&](Device&, const LevelDefinition& definition) {
        return At(definition.bonuses, index) ? TokenFor(Kind::LevelBonus, definition.id, index)
                                             : nullptr;
    });
}

LevelBonusType zqEconomyLevelBonus_getType(Handle handle) {
    const auto bonus = Bonus(handle);
    if (!bonus) return LevelBonusType::None;
    return bonus->type == Type::Currency ? LevelBonusType::Currency
           : bonus->type == Type::XP     ? LevelBonusType::XP
                                         : LevelBonusType::Item;
}

Handle zqEconomyCurrencyLevelBonus_getGivenCurrency(Handle bonus, int32_t* amount) {
    return Given(Bonus(bonus), Type::Currency, amount);
}
int32_t zqEconomyXPLevelBonus_getGivenXP(Handle bonus) {
    return AmountOf(Bonus(bonus), Type::XP);
}
Handle zqEconomyVirtualItemLevelBonus_getGivenVirtualItem(Handle bonus) {
    return Given(Bonus(bonus), Type::Item);
}

int32_t zqEconomyReward_getRewardCount() {
    return CountListed(&Catalogue::rewards);
}
Handle zqEconomyReward_getRewardByID(Utf8 id, RewardType* type) {
    return WithTypeOf(ListedWithId(Kind::Reward, &Catalogue::rewards, id), type);
}
Handle zqEconomyReward_getRewardByIndex(int32_t index, RewardType* type) {
    return WithTypeOf(ListedAt(Kind::Reward, &Catalogue::rewards, index), type);
}
Utf8 zqEconomyReward_getID(Handle reward) {
    return IdOf(reward, Kind::Reward);
}
Handle zqEconomyCurrencyReward_getRewardCurrency(Handle reward, int32_t* amount) {
    return Given(Reward(reward), Type::Currency, amount);
}
Handle zqEconomyVirtualItemReward_getRewardItem(Handle reward) {
    return Given(Reward(reward), Type::Item);
}

Bool zqEconomyReward_awardReward(Handle reward) {
    return WithListed(reward, Kind::Reward, &Catalogue::rewards,
                      [](Device& device, const RewardDefinition& definition) {
                          return device.economy.Change(
                              NoteOf("reward", definition.id),
                              [&](Ledger& ledger) { return ledger.Give(definition.grant); });
                      });
}

Utf8 zqEconomyBundle_getID(Handle bundle) {
    return IdOf(bundle, Kind::Bundle);
}
int32_t zqEconomyBundle_getBundleEntryCount(Handle bundle) {
    return CountOf(
        WithListed(bundle, Kind::Bundle, &Catalogue::bundles, &BundleDefinition::entries));
}

Handle zqEconomyBundle_getBundleEntryByIndex(Handle bundle, int32_t index) {
    return WithListed(bundle, Kind::Bundle, &Catalogue::bundles,
                      [&](Device&, const BundleDefinition& definition) {
                          // In the order of `Grant::Type`.
                          constexpr Kind kKinds[] = {Kind::BundleCurrency, Kind::BundleItem,
                                                     Kind::BundleFeature, Kind::BundleXP};
                          const Grant* entry = At(definition.entries, index);
                          return entry ? TokenFor(kKinds[static_cast<size_t>(entry->type)],
                                                  definition.id, index)
                                       : nullptr;
                      });
}

Handle zqEconomyBundleCurrencyEntry_getGivenCurrency(Handle entry, int64_t* amount) {
    return Given(Entry(entry, Kind::BundleCurrency), Type::Currency, amount);
}
Handle zqEconomyBundleFeatureAccessEntry_getGivenFeatureAccess(Handle entry) {
    return Given(Entry(entry, Kind::BundleFeature), Type::Feature);
}
int64_t zqEconomyBundleFeatureAccessEntry_getGivenDuration(Handle entry) {
    return AmountOf(Entry(entry, Kind::BundleFeature), Type::Feature);
}
int32_t zqEconomyBundleXPEntry_getGivenAmount(Handle entry) {
    return AmountOf(Entry(entry, Kind::BundleXP), Type::XP);
}

Bool zqEconomyBundleFeatureAccessEntry_getGivenIsPermanent(Handle entry) {
    const auto grant = Entry(entry, Kind::BundleFeature);
    return grant && grant->amount == 0;
}

Handle zqEconomyBundleVItemEntry_getGivenVItem(Handle entry, int32_t* amount, Handle* inventory) {
    const auto grant = Entry(entry, Kind::BundleItem);
    Put(inventory, grant ? TokenFor(Kind::Inventory, grant->inventory) : nullptr);
    return Given(grant, Type::Item, amount);
}

}  // namespace Tolvane::Native
