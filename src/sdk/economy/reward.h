/*
 * Models a grant as a base class that can award itself and two subclasses that tell what it gives:
 * an amount of a currency or a kind of item. RewardCollection hands out the base type, so code
 * that needs the contents has to cast to the subclass.
 */
#pragma once

#include "backend/api/rewards.h"
#include "sdk/economy/virtual_item_info.h"

namespace Tolvane::Economy {

/// A named grant. It is a `CurrencyReward` or a `VirtualItemReward`.
class Reward : public IdentifiedObject<Native::zqEconomyReward_getID> {
public:
    bool Award() { return Native::zqEconomyReward_awardReward(_ptr); }

protected:
    // Protected, so that a reward is built only as one of its two kinds.
    explicit Reward(Handle ptr) : IdentifiedObject(ptr) {}
};

class CurrencyReward final : public Reward {
public:
    explicit CurrencyReward(Handle ptr) : Reward(ptr) {}

    Currency::CurrencyPair RewardCurrency() const;
    std::string ToString() const override;
};

class VirtualItemReward final : public Reward {
public:
    explicit VirtualItemReward(Handle ptr) : Reward(ptr) {}

    std::shared_ptr<VirtualItemInfo> RewardItem() const {
        return VirtualItemInfoCollection::GetOrSetVirtualItemInfo(
            Native::zqEconomyVirtualItemReward_getRewardItem(_ptr));
    }
    std::string ToString() const override;
};

class RewardCollection {
public:
    using RewardType = Native::RewardType;

    /// Null for an unknown id.
    static std::shared_ptr<Reward> GetReward(const std::string& id);
    // The index must lie within RewardCount().
    static std::shared_ptr<Reward> GetReward(int index);
    static int RewardCount();
    static Objects<Reward> Rewards();
};

}  // namespace Tolvane::Economy
