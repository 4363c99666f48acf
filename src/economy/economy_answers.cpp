// The economy answers what the tutorial asks of it.

#include "controls/tutorials/starting_rules.h"
#include "economy/economy_controller.h"
#include "sdk/economy/key_values.h"

using WexmoorGameControls::StartingRules;

namespace Economy {

namespace {

class EconomyStartingRules final : public StartingRules {
public:
    std::optional<Rules> Read() const override {
        const EconomyController* economy = EconomyController::Instance();
        if (!economy) return std::nullopt;
        const auto isSet = [](const std::string& key) {
            return Tolvane::Economy::KeyValues::GetKeyValue(key, 0) != 0;
        };
        return Rules{!isSet(economy->RulesSinglePeriodDefault),
                     isSet(economy->RulesPenaltiesDefault), isSet(economy->RulesOffsideDefault),
                     isSet(economy->RulesIcingDefault)};
    }
};

const EconomyStartingRules kStartingRules;
const StartingRules::Answering kAnsweringStartingRules(kStartingRules);

}  // namespace

}  // namespace Economy
