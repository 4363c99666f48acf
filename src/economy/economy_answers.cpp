// The economy answers what the tutorial and the rewards screen ask of it.

#include "club/economy_controller.h"
#include "presentation/hud/rewards/reward_currencies.h"
#include "sdk/economy/key_values.h"
#include "shell/settings/starting_rules.h"

using Club::EconomyController;
using HockeyBase::RewardCurrencies;
using Shell::StartingRules;

namespace Economy {

namespace {

// Answers through the live values whose key names the economy controller holds, so both the
// controller and the live values decide the result.
class EconomyStartingRules final : public StartingRules {
public:
    // Without a controller there is no answer at all, which a caller can tell apart from rules
    // that are all switched off.
    std::optional<Rules> Read() const override {
        const EconomyController* economy = EconomyController::Instance();
        if (!economy) return std::nullopt;
        // A key without a live value reads as 0 and so counts as not set.
        const auto isSet = [](const std::string& key) {
            return Tolvane::Economy::KeyValues::GetKeyValue(key, 0) != 0;
        };
        // Only the first value is inverted: a single-period key of 1 gives false here, while a
        // penalties key of 1 gives true.
        return Rules{!isSet(economy->RulesSinglePeriodDefault),
                     isSet(economy->RulesPenaltiesDefault), isSet(economy->RulesOffsideDefault),
                     isSet(economy->RulesIcingDefault)};
    }
};

// The controller is looked up on every call, so a currency asked for before it exists is null and
// a later call can still succeed.
class EconomyRewardCurrencies final : public RewardCurrencies {
public:
    Currency Cash() const override {
        const EconomyController* economy = EconomyController::Instance();
        return economy ? economy->GetCashCurrency() : nullptr;
    }
    Currency Contracts() const override {
        const EconomyController* economy = EconomyController::Instance();
        return economy ? economy->GetContractsCurrency() : nullptr;
    }
};

// Each answering object must stay above its registration: objects in one source file are
// constructed from top to bottom, and the registration takes a reference to it.
const EconomyStartingRules kStartingRules;
const StartingRules::Answering kAnsweringStartingRules(kStartingRules);
const EconomyRewardCurrencies kRewardCurrencies;
const RewardCurrencies::Answering kAnsweringRewardCurrencies(kRewardCurrencies);

}  // namespace

}  // namespace Economy
