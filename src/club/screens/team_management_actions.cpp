// What the buttons of the team screen do: contracts, treatment, renaming, strategy, arranging, and
// going on to the match.

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_modes.h"
#include "club/screens/club_popups.h"
#include "club/screens/club_views.h"
#include "club/screens/drag_drop.h"
#include "club/screens/squad_problems.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_identity.h"
#include "club/screens/team_management.h"
#include "club/screens/training.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/tournament_runner.h"
#include "economy/economy_controller.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "online/metrics.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;

using Shell::LocalisedNumber;
using Shell::MenuNavigation;

using Championship::HockeyChampionshipBase;
using Championship::HockeyConstants;
using Championship::TournamentRunner;
using Economy::EconomyController;
using Online::Metrics;
using WexmoorGameControls::TutorialEvents;

namespace Club {

void TeamManagement::SetUpContractsAndMedical(PlayerCard* card) {
    if (!card) {
        if (ContractsContainer) ContractsContainer->SetActive(false);
        if (HealContainer) HealContainer->SetActive(false);
        return;
    }
    const bool injured = card->IsInjured(false);
    bool contractsApply = true;
    if (auto* mode = Championship::ChampionshipManager::Active<HockeyChampionshipBase>())
        contractsApply = mode->UsesContracts();
    if (ContractsContainer) ContractsContainer->SetActive(!injured && contractsApply);
    if (HealContainer) HealContainer->SetActive(injured);

    const auto renewal = card->GetContractRenewalInfo();
    if (ContractsButton) {
        ContractsButton->Interactable = renewal.VItem && !card->HasInfiniteContracts();
        // A contract that never runs out has nothing to renew.
        ContractsButton->Object().SetActive(!card->HasInfiniteContracts());
    }
    if (ContractsButtonLabel) ContractsButtonLabel->SetValue(LocalisedNumber(renewal.Cost));
    if (ContractsText && card->HasInfiniteContracts()) {
        ContractsText->SetTerm("Roster/NoContractLimit");
    } else if (ContractsText) {
        std::string text = Engine::Localization::Translate("Contract/ExtendContractMessage");
        if (!text.empty()) {
            if (const auto at = text.find("{NUM}"); at != std::string::npos)
                text.replace(at, 5, std::to_string(renewal.Seasons));
            ContractsText->SetValue(text);
        }
    }
    const auto medical = card->GetMedicalItem();
    if (HealButton) HealButton->Interactable = injured && medical.VItem;
    if (HealCost) HealCost->SetValue(medical.VItem ? LocalisedNumber(medical.Cost) : "-");
}

bool TeamManagement::ShowCannotAffordPopup(
    const std::shared_ptr<Tolvane::Economy::Currency>& currency) {
    return Club::ShowCannotAfford(MenuNavigation.Get(), NotEnoughCurrencyPopup.Get(), currency,
                                  false);
}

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
    if (_selectedPlayer->Contracts < 0) _selectedPlayer->Contracts = 0;
    _selectedPlayer->Contracts += renewal.Seasons;
    Deck::SaveActiveDeck();
    RefreshSelectedPlayer();
}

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
        if (!view || view->GetPlayerCard() != _selectedPlayer || !_selectedPlayer) continue;
        view->Refresh();
        RefreshLineOverallAndBoost();
        ValidateLines();
        break;
    }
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
    deck->Squad().RecalculateAverages();
    if (LineOverall) {
        LineOverall->SetValue(std::to_string(
            Engine::RoundToInt(deck->Squad().TeamAttributes.LineOverall[_selectedLine])));
    }
    if (LineBoost) {
        const float boost = deck->Squad().GetLineBoost(_selectedLine, deck) +
                            deck->Strategy().GetLineBoost(_selectedLine);
        LineBoost->SetValue(Engine::FormatNumber(boost, "+0.##"));
    }
}

void TeamManagement::OnRenamePlayerClicked() {
    if (!MenuNavigation || !RenamePopup || !_selectedPlayer) return;
    RenamePopup->SetParent(this);
    RenamePopup->SetPlayer(_selectedPlayer);
    MenuNavigation->PopupShow(&RenamePopup->Object());
}

void TeamManagement::OnStrategyButtonPressed() {
    if (!StrategySelectionPopup) return;
    StrategySelectionPopup->SetSelection(_selectedLine, -1);
    if (MenuNavigation) MenuNavigation->PopupShow(&StrategySelectionPopup->Object());
}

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

namespace {

std::optional<PlayerCards> SquadWhere(bool (PlayerCard::*test)(bool) const) {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck || deck->Squad().empty()) return std::nullopt;
    PlayerCards found;
    for (const auto& card : deck->Squad()) {
        if (card && ((*card).*test)(false)) found.push_back(card);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

/// The first place of the squad without a player, if there is one.
int EmptySlot() {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return -1;
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        if (!deck->Squad().At(slot)) return slot;
    }
    return -1;
}

/// The online league, while it is the mode the screen serves.
std::shared_ptr<OnlineMode> OnlineLeague() {
    if (ActiveClubMode() != ClubMode::Online) return nullptr;
    const TournamentRunner* runner = TournamentRunner::Instance();
    return runner ? std::dynamic_pointer_cast<OnlineMode>(runner->GetOnline()) : nullptr;
}

}  // namespace

std::optional<PlayerCards> TeamManagement::GetInjuredPlayers() const {
    return SquadWhere(&PlayerCard::IsInjured);
}

std::optional<PlayerCards> TeamManagement::GetOutOfContractPlayers() const {
    return SquadWhere(&PlayerCard::IsOutOfContract);
}

void TeamManagement::RefreshContinue() {
    const bool complete = EmptySlot() < 0;
    for (const ButtonRef& button : {ContinueButton, ContinueButtonEnergy}) {
        if (button) button->Interactable = complete;
    }
    if (ContinueMessage) {
        if (complete) {
            ContinueMessage->SetValue("");
        } else {
            ContinueMessage->SetTerm("Roster/EmptySlot");
        }
    }
}

void TeamManagement::OnContinueButtonPressed() {
    // A line with an empty place cannot take the ice.
    if (EmptySlot() >= 0) {
        RefreshContinue();
        return;
    }
    if (ChecksSquadAvailability()) {
        const auto injured = GetInjuredPlayers();
        const auto outOfContract = GetOutOfContractPlayers();
        if (injured || outOfContract) {
            if (IneligiblePopup) {
                IneligiblePopup->SetInjuredPlayers(injured);
                IneligiblePopup->SetOutOfContractPlayers(outOfContract);
                if (MenuNavigation) MenuNavigation->PopupShow(&IneligiblePopup->Object());
            }
            return;
        }
    }
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        Franchise& club = manager->GetFranchise();
        if (!club.Tutorials().HasEventFired(TutorialEvents::kPlayPressed)) {
            Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_EnterMatch);
            club.Tutorials().AddEvent(TutorialEvents::kPlayPressed);
            club.Save();
        }
    }
    // The online league plays the team the server holds, so it is sent as it stands now; the
    // match goes ahead whether or not the upload was taken.
    if (const auto online = OnlineLeague()) online->UploadUserTeam();
    TournamentRunner* runner = TournamentRunner::Instance();
    if (!runner || !runner->CheckEnergy()) return;
    if (MenuNavigation && MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch)
        MenuNavigation->EndFlow();
    runner->OnTournamentPlayClicked();
}

void TeamManagement::OnOpponentDataDownloaded(const std::string&) {
    const auto online = OnlineLeague();
    if (!online) return;
    const auto* controller = OnlineCompetitionController::Instance();
    const auto* client = WexmoorPackages::RecurringLeaderboardsAndLeagues::
        RecurringLeaderboardsAndLeaguesApi::instance();
    if (controller && controller->IsCompetitionInProgress()) {
        const auto active = controller->GetActiveCompetition();
        if (active && online->GetCompetitionInstanceId() != active->CurrentTimePeriodMD5()) {
            online->SetNewCompetitionId(active->CompetitionUniqueIdentifier(),
                                        active->CurrentTimePeriodMD5());
            if (client)
                online->SaveData()->Tier =
                    client->GetUserTier(active->CompetitionUniqueIdentifier());
        }
    }
    const bool hasOpponent = online->GetNextOpponentTeamData() != nullptr;
    const bool hasFixture = online->GetUserFixture() != nullptr;
    if (!hasOpponent || !hasFixture) {
        Engine::Log::Info(std::string("We got a data download, but ") +
                          (hasFixture ? " " : "fixture is null ") +
                          (hasOpponent ? "" : "opponent is null"));
        return;
    }
    if (MenuNavigation::Flow() != MenuNavigation::FlowType::PreMatch) {
        if (MenuNavigation) MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        ShowGameModeObjects();
    }
}

}  // namespace Club
