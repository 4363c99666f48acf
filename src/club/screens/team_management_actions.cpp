// What the buttons of the team screen do to the chosen player and the squad: contracts,
// treatment, renaming, strategy and arranging.

#include "club/decks/deck.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_popups.h"
#include "club/screens/club_views.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_identity.h"
#include "club/screens/team_management.h"
#include "club/screens/training.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/active_mode.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;

namespace Club {

// An injury takes precedence over contracts: an injured player shows only the treatment container,
// a healthy one the contracts container, and that only in a mode that uses contracts. With no card
// both containers are hidden, and the buttons and labels keep their last values.
void TeamManagement::SetUpContractsAndMedical(PlayerCard* card) {
    if (!card) {
        if (ContractsContainer) ContractsContainer->SetActive(false);
        if (HealContainer) HealContainer->SetActive(false);
        return;
    }
    const bool injured = card->IsInjured(false);
    const bool contractsApply = Shell::ActiveMode::Answer().UsesContracts();
    if (ContractsContainer) ContractsContainer->SetActive(!injured && contractsApply);
    if (HealContainer) HealContainer->SetActive(injured);

    const auto renewal = card->GetContractRenewalInfo();
    // A contract that never runs out has nothing to renew: its button stays, greyed.
    if (ContractsButton)
        ContractsButton->Interactable = renewal.VItem && !card->HasInfiniteContracts();
    // The cost is written whether or not there is an item to buy; only the button's state tells
    // the two apart.
    if (ContractsButtonLabel) ContractsButtonLabel->SetValue(LocalisedNumber(renewal.Cost));
    if (ContractsText) {
        std::string text = Engine::Localization::Translate("Contract/ExtendContractMessage");
        if (!text.empty()) {
            // Only the first placeholder is replaced, and 5 is its length. With Seasons at 3, "Add
            // {NUM} seasons" becomes "Add 3 seasons". A translation without the placeholder is
            // shown unchanged, and an empty one leaves the previous text standing.
            if (const auto at = text.find("{NUM}"); at != std::string::npos)
                text.replace(at, 5, std::to_string(renewal.Seasons));
            ContractsText->SetValue(text);
        }
    }
    const auto medical = card->GetMedicalItem();
    // Both conditions are needed, since the medical item is looked up for healthy players too.
    if (HealButton) HealButton->Interactable = injured && medical.VItem;
    if (HealCost) HealCost->SetValue(medical.VItem ? LocalisedNumber(medical.Cost) : "-");
}

bool TeamManagement::ShowCannotAffordPopup(
    const std::shared_ptr<Tolvane::Economy::Currency>& currency) {
    return Club::ShowCannotAfford(MenuNavigation.Get(), NotEnoughCurrencyPopup.Get(), currency,
                                  false);
}

// The card changes only after the purchase has succeeded, and the deck is saved before the views
// are refreshed. A price the user cannot meet ends in the popup, and a purchase that fails leaves
// the contracts as they were.
void TeamManagement::RenewContractsClicked() {
    if (!_selectedPlayer) return;
    const auto renewal = _selectedPlayer->GetContractRenewalInfo();
    EconomyController* economy = EconomyController::Instance();
    if (!renewal.VItem || !economy) return;
    if (!EconomyController::CanBuyItem(renewal.VItem)) {
        ShowCannotAffordPopup(renewal.VItem->PurchaseCurrency().Currency);
        return;
    }
    if (!economy->BuyItem(renewal.VItem)) return;
    // A count below zero is lifted to zero first, so -1 with a renewal of 3 seasons gives 3 and
    // not 2.
    if (_selectedPlayer->Contracts < 0) _selectedPlayer->Contracts = 0;
    _selectedPlayer->Contracts += renewal.Seasons;
    Deck::SaveActiveDeck();
    RefreshSelectedPlayer();
}

// Checks the injury again instead of relying on the button's state. The injury is cleared only
// once the purchase succeeds; the refresh at the end then chooses between the treatment and
// contracts containers anew.
void TeamManagement::HealPlayerClicked() {
    if (!_selectedPlayer || !_selectedPlayer->IsInjured(false)) return;
    const auto medical = _selectedPlayer->GetMedicalItem();
    if (!medical.VItem) return;
    if (!medical.CanBuy()) {
        ShowCannotAffordPopup(medical.VItem->PurchaseCurrency().Currency);
        return;
    }
    if (!medical.Buy()) return;
    _selectedPlayer->InjuredMatches = 0;
    Deck::SaveActiveDeck();
    RefreshSelectedPlayer();
}

void TeamManagement::RefreshSelectedPlayer() {
    Engine::Log::Info("Refresh selected player");
    for (const auto& view : LinePlayers) {
        // The test for a chosen player matters because a view without a card would otherwise equal
        // a null selection. The line's figures and warnings are renewed only if the player stands
        // in the shown line; one from the collection does not affect them.
        if (!view || view->GetPlayerCard() != _selectedPlayer || !_selectedPlayer) continue;
        view->Refresh();
        RefreshLineOverallAndBoost();
        ValidateLines();
        break;
    }
    // The casts give the four views one common type, which the braced list needs. Each view that
    // holds a card is refreshed, whichever card that is.
    for (PlayerCardView* view : {static_cast<PlayerCardView*>(StatsPlayer.Get()),
                                 static_cast<PlayerCardView*>(StatsGoalie.Get()),
                                 static_cast<PlayerCardView*>(TrainingPlayer.Get()),
                                 static_cast<PlayerCardView*>(TrainingGoalie.Get())}) {
        if (view && view->GetPlayerCard()) view->Refresh();
    }
    SetUpContractsAndMedical(_selectedPlayer);
}

void TeamManagement::RefreshLineOverallAndBoost() {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return;
    // The averages must be recalculated before LineOverall is read, or the label would show the
    // figure from before the last change to a card.
    deck->Squad().RecalculateAverages();
    if (LineOverall) {
        LineOverall->SetValue(std::to_string(
            Engine::RoundToInt(deck->Squad().TeamAttributes.LineOverall[_selectedLine])));
    }
    if (LineBoost) {
        // The squad's boost and the strategy's are added before formatting, so 1.5 and 1 appear as
        // a single figure for 2.5.
        const float boost = deck->Squad().GetLineBoost(_selectedLine, deck) +
                            deck->Strategy().GetLineBoost(_selectedLine);
        LineBoost->SetValue(Engine::FormatNumber(boost, "+0.##"));
    }
}

void TeamManagement::OnRenamePlayerClicked() {
    if (!MenuNavigation || !RenamePopup || !_selectedPlayer) return;
    // The popup receives its parent and player before it is shown, so it never opens on the player
    // of an earlier visit.
    RenamePopup->SetParent(this);
    RenamePopup->SetPlayer(_selectedPlayer);
    MenuNavigation->PopupShow(&RenamePopup->Object());
}

void TeamManagement::OnStrategyButtonPressed() {
    if (!StrategySelectionPopup) return;
    StrategySelectionPopup->SetSelection(_selectedLine, -1);
    if (MenuNavigation) MenuNavigation->PopupShow(&StrategySelectionPopup->Object());
}

// When the deck reports that it arranged nothing, nothing is saved or rebuilt. Otherwise the new
// order is saved first, then the screen is populated from it, and last the manager's own
// navigation, not this screen's, is told of the change.
void TeamManagement::OnAutoButtonPressed() {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck || !deck->AutoArrange(false)) return;
    Deck::SaveActiveDeck();
    Populate(false);
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged();
    }
}

}  // namespace Club
