// The team screen's onboarding: when the strategy, training and rules steps are due, and running
// the screen's steps one after another.

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_modes.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_management.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/button.h"
#include "sdk/economy/key_values.h"
#include "shell/active_mode.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

namespace Club {

bool TeamManagement::AreRulesAvailable() {
    const EconomyController* economy = EconomyController::Instance();
    const ClubMode mode = ActiveClubMode();
    return economy && Tolvane::Economy::KeyValues::GetKeyValue(economy->RulesAvailable, 0) != 0 &&
           (mode == ClubMode::Franchise || mode == ClubMode::PlayOff);
}

void TeamManagement::ApplyRulesTutorial() {
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (settings.SeenRulesTutorial() ||
        UserStatsAccessor::Instance().MatchesCompleted() < MatchesToShowRulesTutorial)
        return;
    settings.SetSeenRulesTutorial(true);
    settings.Save();
    if (Overlay) Overlay->ShowRulesTutorial(true);
}

void TeamManagement::CheckTutorials() {
    // A finished step may have logged what makes another one due.
    EvaluateStrategyTutorial();
    EvaluateTrainingTutorial();
    BaseTutorial* step = Tutorials.GetActiveTutorial();
    if (!step || step == _lastTutorial) return;
    // A step that waits for a button the screen is not showing, such as continue outside the road
    // into a match, would leave nothing to press.
    if (const auto* waiting = dynamic_cast<const ButtonTriggerTutorial*>(step);
        waiting && waiting->TriggerButton &&
        !waiting->TriggerButton->Object().IsActiveInHierarchy())
        return;
    _lastTutorial = step;
    step->RunActionWithCallback([this] { CheckTutorials(); });
    // The pad and the keys are led to what the step asks for, as a finger is: otherwise the mark
    // may stand on a control that the step has just locked, far from the one left to press.
    if (_lastTutorial != step || !step->IsActive()) return;
    Engine::UI::Control* asked = step->AskedControl();
    if (asked && asked->IsInteractable() && asked->Object().IsActiveInHierarchy())
        Engine::UI::Navigator::Instance().Focus(*asked);
}

void TeamManagement::EvaluateStrategyTutorial() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager) return;
    Franchise& club = manager->GetFranchise();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kStrategyIntroReady) || !StrategySelectionPopup) return;
    if (StrategySelectionPopup->HasBoughtAnything()) {
        log.AddEvent(TutorialEvents::kStrategyItemBought);
        log.AddEvent(TutorialEvents::kStrategyIntroReady);
        log.AddEvent(TutorialEvents::kStrategyIntroSeen);
        club.Save();
    } else if (IsFranchiseLeagueActive() &&
               Shell::ActiveMode::Answer().LeagueSeasonsPlayed() >= 2 &&
               StrategySelectionPopup->CanBuyQuantity(2)) {
        log.AddEvent(TutorialEvents::kStrategyIntroReady);
        club.Save();
    }
}

void TeamManagement::EvaluateTrainingTutorial() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (_extensionOpen || !manager) return;
    Franchise& club = manager->GetFranchise();
    TutorialProgressData& log = club.Tutorials();
    if (log.HasEventFired(TutorialEvents::kTrainingReady) ||
        (log.HasEventFired(TutorialEvents::kStrategyIntroReady) &&
         !log.HasEventFired(TutorialEvents::kStrategyIntroSeen)) ||
        !log.HasEventFired(TutorialEvents::kPlayPressed)) {
        return;
    }
    if (!log.HasEventFired(TutorialEvents::kTrainingBought) &&
        (!IsFranchiseLeagueActive() || Shell::ActiveMode::Answer().LeagueSeasonsPlayed() <= 0)) {
        return;
    }
    log.AddEvent(TutorialEvents::kTrainingReady);
    club.Save();
}

}  // namespace Club
