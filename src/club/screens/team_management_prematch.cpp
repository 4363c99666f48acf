// The team screen's road into the match: the continue buttons, what keeps a squad off the ice,
// and the online league's next opponent.

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/online_league.h"
#include "club/screens/club_modes.h"
#include "club/screens/squad_problems.h"
#include "club/screens/team_management.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "online/metrics.h"
#include "shell/active_mode.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using HockeyBase::HockeyConstants;
using Online::Metrics;
using WexmoorGameControls::TutorialEvents;

namespace Club {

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
    if (ActiveClubMode() == ClubMode::Online) OnlineLeague::Answer().UploadUserTeam();
    const Shell::ActiveMode& mode = Shell::ActiveMode::Answer();
    if (!mode.MayPlayNextMatch()) return;
    if (MenuNavigation && MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch)
        MenuNavigation->EndFlow();
    mode.PlayNextMatch();
}

void TeamManagement::OnOpponentDataDownloaded() {
    if (ActiveClubMode() != ClubMode::Online || !OnlineLeague::Answer().TakeNewOpponent()) return;
    if (MenuNavigation::Flow() != MenuNavigation::FlowType::PreMatch) {
        if (MenuNavigation) MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        ShowGameModeObjects();
    }
}

}  // namespace Club
