#pragma once

#include <memory>
#include <string>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"

namespace Tolvane::Economy {
class CurrencyReward;
class Reward;
}  // namespace Tolvane::Economy

namespace Economy {

/// One free reward: an amount of a currency, named by an economy reward, or, with no name, one
/// card pack of the cycle's kind.
class FreeRewardConfiguration : public Engine::Component {
public:
    std::string EconomyName;

    bool IsPack() const { return EconomyName.empty(); }
    std::shared_ptr<Tolvane::Economy::Reward> Reward() const;
    /// Null, with an error, when the reward is not one of currency.
    std::shared_ptr<Tolvane::Economy::CurrencyReward> CurrencyReward() const;
    /// The currency's id and the amount, or empty and 0 for a pack.
    std::string CurrencyId() const;
    long long Amount() const;
    /// A sprite name.
    std::string GetIcon(Pack::PackType packType) const;
    std::string GetI2Term(Pack::PackType packType) const;
};

}  // namespace Economy
