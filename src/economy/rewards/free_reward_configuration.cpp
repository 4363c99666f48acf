/*
 * Turns one configured EconomyName into the icon, localisation term, currency id and amount that a
 * reward view displays. Everything branches on IsPack(): a pack never reaches the reward
 * collection, while the currency getters go through CurrencyReward() and look the reward up again
 * on each call.
 */
#include "economy/rewards/free_reward_configuration.h"

#include "economy/store/currency_received_popup.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/reward.h"

namespace Economy {

ENGINE_TYPE(FreeRewardConfiguration, Engine::Component)
    .Field("EconomyName", &FreeRewardConfiguration::EconomyName);

std::shared_ptr<Tolvane::Economy::Reward> FreeRewardConfiguration::Reward() const {
    return IsPack() ? nullptr : Tolvane::Economy::RewardCollection::GetReward(EconomyName);
}

// A failed cast and a name the collection returns null for look the same here: both log the error
// and give null, which CurrencyId() and Amount() turn into empty and 0.
std::shared_ptr<Tolvane::Economy::CurrencyReward> FreeRewardConfiguration::CurrencyReward() const {
    if (IsPack()) return nullptr;
    auto reward = std::dynamic_pointer_cast<Tolvane::Economy::CurrencyReward>(Reward());
    if (!reward) Engine::Log::Error("Was exepecting CurrencyReward here!");
    return reward;
}

std::string FreeRewardConfiguration::CurrencyId() const {
    const auto reward = CurrencyReward();
    const auto currency = reward ? reward->RewardCurrency().Currency : nullptr;
    return currency ? currency->ID() : std::string();
}

long long FreeRewardConfiguration::Amount() const {
    const auto reward = CurrencyReward();
    return reward ? reward->RewardCurrency().Amount : 0;
}

std::string FreeRewardConfiguration::GetIcon(Pack::PackType) const {
    return IsPack() ? "cards" : CurrencyIconOf(CurrencyId());
}

// With no currency found the id is empty and the term is just "Currency/".
std::string FreeRewardConfiguration::GetI2Term(Pack::PackType packType) const {
    if (IsPack()) return "CardPackInfo/" + Engine::NameOf(packType) + "CardPack";
    return "Currency/" + CurrencyId();
}

}  // namespace Economy
