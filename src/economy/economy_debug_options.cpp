// The debug console's way to the wallet: an amount of cash or pucks to set and grant, and the free
// rewards made available again.

#include <algorithm>

#include "club/economy_controller.h"
#include "engine/core/per_application.h"
#include "sdk/economy/currency.h"
#include "shell/debug/debug_options.h"

using Club::EconomyController;
using Shell::DebugOption;
using Shell::DebugOptions;

namespace Economy {

namespace {

using Kind = DebugOption::Kind;

/// What the console's number rows hold until the amount is granted.
struct Amounts {
    // Both start at 0, and the award rows grant nothing until an amount has been chosen.
    int cash = 0, pucks = 0;
};

// The number rows write these amounts and the award rows read them, so both must go through this
// one function to reach the same object.
Amounts& Chosen() {
    return Engine::PerApplication<Amounts>();
}

// Does nothing for a missing currency or an amount of 0, so the rows can pass on whatever they
// have without testing it first.
void Award(const EconomyController::CurrencyPtr& currency, int amount, const char* reason) {
    if (currency && amount > 0) currency->AwardCurrency(reason, amount);
}

// A typed number loses its fraction and cannot go below 0: 1500.9 becomes 1500 and -20 becomes 0.
const DebugOptions::Registration kWalletOptions({
    {.category = "Economy",
     .name = "Cash Amount",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Chosen().cash); },
     .setNumber = [](float amount) { Chosen().cash = std::max(0, int(amount)); },
     .step = 1000},
    {.category = "Economy",
     .name = "Add Cash",
     .sort = 1,
     .press =
         [] {
             // The chosen amount is kept after the award, so a second press grants it again.
             if (const auto* economy = EconomyController::Instance())
                 Award(economy->GetCashCurrency(), Chosen().cash, "CheatCash");
         }},
    {.category = "Economy",
     .name = "Pucks Amount",
     .kind = Kind::Number,
     .sort = 2,
     .number = [] { return static_cast<float>(Chosen().pucks); },
     .setNumber = [](float amount) { Chosen().pucks = std::max(0, int(amount)); },
     .step = 10},
    {.category = "Economy",
     .name = "Add Pucks",
     .sort = 3,
     .press =
         [] {
             if (const auto* economy = EconomyController::Instance())
                 Award(economy->GetPucksCurrency(), Chosen().pucks, "CheatPucks");
         }},
    {.category = "Menus",
     .name = "Reset Daily Rewards",
     .press =
         [] {
             // Grants a single unit of the currency that counts available free rewards; the number
             // rows have no part in it.
             if (const auto* economy = EconomyController::Instance())
                 Award(economy->GetFreeRewardsAvailableCurrency(), 1, "CheatResetRewards");
         }},
});

}  // namespace

}  // namespace Economy
