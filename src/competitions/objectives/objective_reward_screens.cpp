#include "club/franchise_team_manager.h"
#include "competitions/objectives/objective.h"
#include "sdk/economy/currency.h"

bool OpenRewardPack(Pack::PackType /*type*/, PackOpening* screen) {
    return screen != nullptr && false;
}

void ShowReceivedCurrency(CurrencyReceivedPopup* /*popup*/,
                          const std::shared_ptr<Tolvane::Economy::Currency>& /*currency*/,
                          int /*amount*/) {}
