/*
 * Looks up rewards by id or by index and wraps each in the class that fits its native type. Two
 * caches for the application back this, one by index and one by id. A lookup by index also goes
 * through the id cache, so that both ways lead to the same wrapper.
 */
#include "sdk/economy/reward.h"

#include "engine/core/per_application.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

using Native::RewardType;

namespace {

auto& ListCache() {
    return Engine::PerApplication<ObjectListCache<Reward>>();
}
auto& DictionaryCache() {
    return Engine::PerApplication<ObjectDictionaryCache<std::string, Reward>>();
}

// The handle alone does not tell the kind of reward, so the type reported with it has to choose
// the class; any other type gives null.
std::shared_ptr<Reward> Wrap(Handle ptr, RewardType type) {
    switch (type) {
        case RewardType::Currency: return SafeNull<CurrencyReward>(ptr);
        case RewardType::Item: return SafeNull<VirtualItemReward>(ptr);
        default: return nullptr;
    }
}

}  // namespace

Currency::CurrencyPair CurrencyReward::RewardCurrency() const {
    int32_t amount = 0;
    const Handle currency = Native::zqEconomyCurrencyReward_getRewardCurrency(_ptr, &amount);
    return {CurrencyCollection::GetOrSetCurrency(currency), amount};
}

std::string CurrencyReward::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()}, {"RewardCurrency", RewardCurrency()}});
}
std::string VirtualItemReward::ToString() const {
    return Helpers::ToStringParams(*this,
                                   {{"ID", ID()}, {"RewardItem", Helpers::IdOrNull(RewardItem())}});
}

std::shared_ptr<Reward> RewardCollection::GetReward(const std::string& id) {
    return DictionaryCache().GetOrSetCachedObject(id, [&] {
        RewardType type{};
        const Handle ptr = Call(Native::zqEconomyReward_getRewardByID, id.c_str(), &type);
        // Unknown is the ordinary answer for an id that does not exist, and gives null. With
        // another type a wrapper is expected, so the result goes through Found, which is given the
        // id.
        return type == RewardType::Unknown ? nullptr
                                           : Helpers::Exceptions::Found(Wrap(ptr, type), "id", id);
    });
}

std::shared_ptr<Reward> RewardCollection::GetReward(int index) {
    Helpers::Exceptions::CheckIndex(index, RewardCount());
    return ListCache().GetOrSetCachedObject(index, [&] {
        RewardType type{};
        const Handle ptr = Native::zqEconomyReward_getRewardByIndex(index, &type);
        // If the reward at index 0 was fetched by id before, its wrapper is found by handle here
        // and goes into the list cache as well. Otherwise a new one is wrapped and filed under its
        // ID.
        return DictionaryCache().GetOrSetByHandle(
            ptr, [&] { return Wrap(ptr, type); }, &Reward::ID);
    });
}

int RewardCollection::RewardCount() {
    return ListCache().Count([] { return Call(Native::zqEconomyReward_getRewardCount); });
}
Objects<Reward> RewardCollection::Rewards() {
    return Indexed(RewardCount, [](int index) { return GetReward(index); });
}

}  // namespace Tolvane::Economy
