/*
 * Puts a reward on screen, as a pack opening or a currency popup; each function does nothing when
 * its screen is null.
 */
#include "club/franchise_team_manager.h"
#include "competitions/objectives/objective.h"
#include "economy/packs/pack_opening.h"
#include "economy/store/currency_received_popup.h"
#include "sdk/economy/currency.h"

using Online::Metrics;

using Economy::CurrencyReceivedPopup;
using Economy::Pack;
using Economy::PackOpening;

namespace Championship {

using Club::FranchiseTeamManager;

// Returns false when nothing was opened, so that a caller can tell.
bool OpenRewardPack(Pack::PackType type, PackOpening* screen) {
    if (!screen) return false;
    screen->OpenPack(type, FranchiseTeamManager::UserTier(), Metrics::PackSource::Other);
    return true;
}

void ShowReceivedCurrency(CurrencyReceivedPopup* popup,
                          const std::shared_ptr<Tolvane::Economy::Currency>& currency, int amount) {
    if (popup && currency) popup->Show(currency->ID(), amount);
}

}  // namespace Championship
