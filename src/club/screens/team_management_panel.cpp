// The team screen's side panel: the chosen player's statistics, training, contract and treatment,
// and the slide that opens and closes it.

#include <algorithm>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_modes.h"
#include "club/screens/club_views.h"
#include "club/screens/team_management.h"
#include "club/screens/training.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

using WexmoorGameControls::TutorialEvents;

namespace Club {

using Facing = PlayerCardView::InitialFacing;

namespace {

// These have to match the names in the panel's animator: the first two are a flag and a trigger,
// the last two are states played directly.
constexpr char kIsOpen[] = "IsOpen";
constexpr char kOpen[] = "Open";
constexpr char kSlideOpen[] = "Roster_SlideOpen";
constexpr char kStatic[] = "Roster_Static";

}  // namespace

void TeamManagement::KeepSelection(Deck& deck) {
    // The old card may have gone with its squad, so its pointer is only compared with the squad's
    // cards and not read.
    if (_selectedPlayer && std::ranges::none_of(deck.Squad(), [this](const auto& card) {
            return card.get() == _selectedPlayer;
        })) {
        _selectedPlayer = nullptr;
    }
    if (_selectedPlayer && SlideAnimator) {
        // The panel is marked open before SetSelectedPlayer runs, which then leaves the current
        // tab alone. Without an animator the panel counts as open all the time.
        SlideAnimator->SetBool(kIsOpen, true);
        _extensionOpen = true;
    } else if (!SlideAnimator) {
        _extensionOpen = true;
    }
    SetSelectedPlayer(_selectedPlayer);
}

// Gives the card to all the panel's parts. Null hides the player's views and shows the objects for
// an empty choice, but does not close the panel.
void TeamManagement::SetSelectedPlayer(PlayerCard* card) {
    _selectedPlayer = card;
    if (card && SlideAnimator) {
        // A tab is picked only while the panel is closed, so a player chosen with it open leaves
        // the user on the same tab. An injured or out-of-contract card leads to the statistics
        // tab; otherwise a new player good enough for the squad leads to the collection, once the
        // swap step has been done.
        if (!SlideAnimator->GetBool(kIsOpen)) {
            if (card->IsInjured(false) || card->IsOutOfContract(false)) {
                if (StatsTabToggle) StatsTabToggle->SetIsOn(true);
            } else if (IsFranchiseLeagueActive() && CollectionTabToggle) {
                FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
                if (manager && manager->GetFranchise().HasNewPlayerGoodEnoughForSquad() &&
                    manager->GetFranchise().Tutorials().HasEventFired(
                        TutorialEvents::kSwappedPlayers)) {
                    CollectionTabToggle->SetIsOn(true);
                }
            }
        }
        SlideAnimator->SetTrigger(kOpen);
        SlideAnimator->SetBool(kIsOpen, true);
        _extensionOpen = true;
    }
    const bool goalie = card && card->Position == HockeyBase::PlayerPosition::Goalie;
    if (TrainingPlayer) {
        TrainingPlayer->SetPlayer(card, Facing::None);
        TrainingPlayer->CannotAffordPopup = NotEnoughCurrencyPopup;
        // Without a goalie view, the one training view serves both kinds of card and its
        // visibility is not changed here.
        if (TrainingGoalie) {
            TrainingGoalie->SetPlayer(card, Facing::None);
            TrainingGoalie->CannotAffordPopup = NotEnoughCurrencyPopup;
            TrainingPlayer->Object().SetActive(card && !goalie);
            TrainingGoalie->Object().SetActive(goalie);
        }
    }
    if (StatsPlayer && StatsGoalie) {
        // Each is given the card before it shows, or it would show the one it had last, which may
        // have gone with another mode's squad.
        StatsPlayer->SetPlayer(card, Facing::None);
        StatsGoalie->SetPlayer(card, Facing::None);
        StatsPlayer->Object().SetActive(card && !goalie);
        StatsGoalie->Object().SetActive(goalie);
    }
    if (RenameButton) RenameButton->Object().SetActive(card && _canEditPlayerNames);
    SetUpContractsAndMedical(card);
    ShowAll(NoPlayerSelectedObjects, card == nullptr);
}

// Plays the open state directly instead of firing the trigger, and sets the flag so that later
// checks agree with what is shown.
void TeamManagement::OpenPanelAtOnce() {
    if (SlideAnimator) {
        SlideAnimator->Play(kSlideOpen, 1);
        SlideAnimator->SetBool(kIsOpen, true);
    }
    _extensionOpen = true;
}

void TeamManagement::OnPanelTabChosen() {
    if (_extensionOpen && (!SlideAnimator || SlideAnimator->GetBool(kIsOpen))) return;
    if (SlideAnimator) {
        SlideAnimator->SetTrigger(kOpen);
        SlideAnimator->SetBool(kIsOpen, true);
    }
    _extensionOpen = true;
}

void TeamManagement::ClosePanel() {
    if (!SlideAnimator) return;
    SlideAnimator->SetBool(kIsOpen, false);
    // A trigger that has not been used yet would stay set and could open the panel again.
    SlideAnimator->ResetTrigger(kOpen);
    _extensionOpen = false;
}

void TeamManagement::ResetForTutorial() {
    // The tab is switched before the panel closes, because choosing a tab can open it.
    // EvaluateTrainingTutorial waits while _extensionOpen is set.
    if (TrainingTabToggle && !TrainingTabToggle->IsOn()) TrainingTabToggle->SetIsOn(true);
    if (!_extensionOpen || !SlideAnimator) return;
    SlideAnimator->SetBool(kIsOpen, false);
    SlideAnimator->ResetTrigger(kOpen);
    SlideAnimator->Play(kStatic, 0);
    _extensionOpen = false;
}

}  // namespace Club
