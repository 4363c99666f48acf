/*
 * Decides when a hint may show, then shows and hides it, with an optional pause of the game. The
 * panel asks ShouldActivateNow before it calls Activate, which sets a deadline; the panel polls
 * that through ShouldAutoDeactivate and ends the hint with Deactivate.
 */
#include "controls/input/action_button_panel_tutorial.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/timescale_stack.h"

namespace WexmoorGameControls {

using Hint = ActionButtonPanelTutorial;

ENGINE_TYPE(ActionButtonPanelTutorial, Engine::Component)
    .Field("MinUsesToTrigger", &Hint::MinUsesToTrigger)
    .Field("MaxUsesToTrigger", &Hint::MaxUsesToTrigger)
    .Field("TriggerEvent", &Hint::TriggerEvent)
    .Field("PauseWhenDisplayed", &Hint::PauseWhenDisplayed)
    .Field("DelayButtonsActive", &Hint::DelayButtonsActive)
    .Field("ShouldDisplay", &Hint::ShouldDisplay)
    .Field("ShouldHideOnInput", &Hint::ShouldHideOnInput)
    .Field("ShouldUnpauseOnInput", &Hint::ShouldUnpauseOnInput)
    .Field("MustManuallyHide", &Hint::MustManuallyHide)
    .Field("DisplayTime", &Hint::DisplayTime)
    .Field("MaxTimesToShow", &Hint::MaxTimesToShow)
    .Method("Deactivate", &Hint::Deactivate);

bool ActionButtonPanelTutorial::ShouldActivateNow(int panelUsageCount,
                                                  std::string_view triggerEvent) const {
    // Both ends of the range count: 2 to 4 allows the second to the fourth use.
    return ShouldDisplay && (TriggerEvent.empty() || TriggerEvent == triggerEvent) &&
           panelUsageCount >= MinUsesToTrigger && panelUsageCount <= MaxUsesToTrigger &&
           _shownCount < MaxTimesToShow;
}

bool ActionButtonPanelTutorial::ShouldAutoDeactivate() const {
    return Engine::Time::RealSinceStart() > _deactivateTime;
}

float ActionButtonPanelTutorial::Activate() {
    // A hint already showing keeps its deadline, and its count does not go up.
    if (_isActive) return 0.0f;
    Object().SetActive(true);
    if (PauseWhenDisplayed) HockeyBase::TimescaleStack::SetTimescale(Object().Name(), 0.0f);
    _isActive = true;
    // Real time runs on while the time scale is 0, so a hint that stops the game can still time
    // out.
    _deactivateTime = Engine::Time::RealSinceStart() + DisplayTime;
    ++_shownCount;
    return DelayButtonsActive;
}

void ActionButtonPanelTutorial::Deactivate() {
    if (!_isActive) return;
    HideTutorial();
    Unpause();
    // Cleared last: Unpause does nothing once this is false, and the game would stay stopped.
    _isActive = false;
}

void ActionButtonPanelTutorial::Unpause() {
    if (_isActive && PauseWhenDisplayed)
        HockeyBase::TimescaleStack::UnsetTimescale(Object().Name());
}

void ActionButtonPanelTutorial::HideTutorial() {
    Object().SetActive(false);
}

}  // namespace WexmoorGameControls
