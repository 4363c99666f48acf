/*
 * Runs the steps of menu tutorials, steered by named events in the franchise's tutorial log. A
 * collection picks the first step whose conditions hold, and running it updates the log and
 * changes what is shown and usable. A step with a trigger also listens to its buttons or toggles;
 * a press undoes the interface changes, logs further events and calls back whoever started the
 * step. Events logged by one step can meet or block the conditions of another, which is how steps
 * follow on.
 */
#include "controls/tutorials/menu_tutorials.h"

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

ENGINE_TYPE(TutorialCollection).Field("Steps", &TutorialCollection::Steps);

ENGINE_TYPE(BaseTutorial, Engine::Component)
    .Field("TutorialName", &BaseTutorial::TutorialName)
    .Field("IfEvent", &BaseTutorial::IfEvent)
    .Field("UnlessEvent", &BaseTutorial::UnlessEvent)
    .Field("ObjectsToHide", &BaseTutorial::ObjectsToHide)
    .Field("ObjectsToShow", &BaseTutorial::ObjectsToShow)
    .Field("ButtonsToDisable", &BaseTutorial::ButtonsToDisable)
    .Field("EventsToSet", &BaseTutorial::EventsToSet)
    .Field("EventsToClear", &BaseTutorial::EventsToClear)
    .Field("MetricsGoals", &BaseTutorial::MetricsGoals);

ENGINE_TYPE(ButtonTriggerTutorial, BaseTutorial)
    .Field("TriggerButton", &ButtonTriggerTutorial::TriggerButton)
    .Field("EventsToSetOnPress", &ButtonTriggerTutorial::EventsToSetOnPress);

ENGINE_TYPE(ToggleTriggerTutorial, BaseTutorial)
    .Field("TriggerToggle", &ToggleTriggerTutorial::TriggerToggle)
    .Field("EventsToSetOnPress", &ToggleTriggerTutorial::EventsToSetOnPress);

ENGINE_TYPE(MultiButtonTutorial, BaseTutorial)
    .Field("TriggerButtons", &MultiButtonTutorial::TriggerButtons)
    .Field("EventsToSetOnPress", &MultiButtonTutorial::EventsToSetOnPress);

ENGINE_TYPE(MultiToggleTutorial, BaseTutorial)
    .Field("TriggerToggles", &MultiToggleTutorial::TriggerToggles)
    .Field("AutoToggle", &MultiToggleTutorial::AutoToggle)
    .Field("EventsToSetOnPress", &MultiToggleTutorial::EventsToSetOnPress);

namespace {

void SetActive(const std::vector<BaseTutorial::ObjectRef>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

void SetInteractable(const std::vector<BaseTutorial::ControlRef>& controls, bool interactable) {
    for (const auto& control : controls) {
        if (control) control->Interactable = interactable;
    }
}

}  // namespace

// Null without a manager or with tutorials disabled. ConditionsMet is then false, so no collection
// picks a step.
TutorialProgressData* BaseTutorial::Log() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager || manager->DisableTutorials) return nullptr;
    return &manager->GetFranchise().Tutorials();
}

// Saves once after the whole batch, and not at all when there is nothing to add.
void BaseTutorial::SetEvents(const std::vector<std::string>& names) {
    TutorialProgressData* log = Log();
    if (!log || names.empty()) return;
    for (const std::string& name : names) log->AddEvent(name);
    FranchiseTeamManager::Instance()->GetFranchise().Save();
}

// Needs every event in IfEvent and none in UnlessEvent. An empty list passes, so a step with
// neither is always ready while there is a log, and in a collection it keeps the steps after it
// from being reached.
bool BaseTutorial::ConditionsMet() const {
    const TutorialProgressData* log = Log();
    if (!log) return false;
    if (IfEvent.empty() && UnlessEvent.empty())
        Engine::Log::Warning("Tutorial {} seems to have no conditions, is that correct?",
                             TutorialName);
    const auto has = [log](const std::string& name) { return log->HasEventFired(name); };
    return std::ranges::all_of(IfEvent, has) && std::ranges::none_of(UnlessEvent, has);
}

void BaseTutorial::RunAction() {
    Engine::Log::Info("Run {}", TutorialName);
    if (TutorialProgressData* log = Log(); log && !(EventsToSet.empty() && EventsToClear.empty())) {
        // Events are set before others are cleared, so a name in both lists ends up cleared.
        for (const std::string& name : EventsToSet) log->AddEvent(name);
        for (const std::string& name : EventsToClear) log->RemoveEvent(name);
        FranchiseTeamManager::Instance()->GetFranchise().Save();
    }
    // The interface changes and the metrics do not depend on the log, so a step run directly still
    // does them with tutorials disabled.
    SetActive(ObjectsToHide, false);
    SetActive(ObjectsToShow, true);
    SetInteractable(ButtonsToDisable, false);
    for (const Metrics::UsageGoal goal : MetricsGoals) Metrics::LogUsageGoal(goal);
}

void BaseTutorial::RunActionWithCallback(std::function<void()> callback) {
    // Stored before the step runs, so that it is in place when a trigger is pressed. Finish does
    // not clear it.
    _callback = std::move(callback);
    RunAction();
}

// Sets fixed states and does not restore earlier ones: an object in ObjectsToHide ends up active
// even if it was inactive before the step ran.
void BaseTutorial::ReverseUIActions() {
    _needsUIReverse = false;
    SetActive(ObjectsToHide, true);
    SetActive(ObjectsToShow, false);
    SetInteractable(ButtonsToDisable, true);
}

// The order matters. The interface is put back and the triggers are released first, then the
// events are logged, and the callback comes last. A callback that starts the next step therefore
// finds the new events in the log, and the changes it makes are not undone by this step.
void BaseTutorial::Finish(const std::vector<std::string>& eventsToSetOnPress) {
    ReverseUIActions();
    SetEvents(eventsToSetOnPress);
    if (_callback) _callback();
}

// The order of Steps is their priority: if the second and the fourth are both ready, the second is
// returned. Empty entries are skipped.
BaseTutorial* TutorialCollection::GetActiveTutorial() const {
    for (const auto& step : Steps) {
        if (step && step->ConditionsMet()) return step.Get();
    }
    return nullptr;
}

// The result tells whether a step was run, not whether the user has completed it.
bool TutorialCollection::RunTutorials() const {
    BaseTutorial* step = GetActiveTutorial();
    if (step) step->RunAction();
    return step != nullptr;
}

// The flag is set and the button subscribed before the base class does the common work;
// ReverseUIActions undoes both.
void ButtonTriggerTutorial::RunAction() {
    _needsUIReverse = true;
    if (TriggerButton) TriggerButton->OnClick.Add(this, &ButtonTriggerTutorial::OnButtonClicked);
    BaseTutorial::RunAction();
}

void ButtonTriggerTutorial::ReverseUIActions() {
    if (TriggerButton) TriggerButton->OnClick.Remove(this);
    BaseTutorial::ReverseUIActions();
}

// Finish removes this handler while OnClick is still calling it, so the event has to allow removal
// during a call.
void ButtonTriggerTutorial::OnButtonClicked() {
    Finish(EventsToSetOnPress);
}

void ToggleTriggerTutorial::RunAction() {
    _needsUIReverse = true;
    if (TriggerToggle)
        TriggerToggle->OnValueChanged.Add(this, &ToggleTriggerTutorial::OnToggleClicked);
    BaseTutorial::RunAction();
}

void ToggleTriggerTutorial::ReverseUIActions() {
    if (TriggerToggle) TriggerToggle->OnValueChanged.Remove(this);
    BaseTutorial::ReverseUIActions();
}

void ToggleTriggerTutorial::OnToggleClicked(bool isOn) {
    // Switching the toggle off leaves the step waiting, with its handler still in place.
    if (isOn) Finish(EventsToSetOnPress);
}

void MultiButtonTutorial::RunAction() {
    _needsUIReverse = true;
    for (const auto& button : TriggerButtons) {
        if (button) button->OnClick.Add(this, &MultiButtonTutorial::OnButtonClicked);
    }
    BaseTutorial::RunAction();
}

// Releases every button, not just the one pressed, so the first press ends the step and the others
// no longer trigger it.
void MultiButtonTutorial::ReverseUIActions() {
    for (const auto& button : TriggerButtons) {
        if (button) button->OnClick.Remove(this);
    }
    BaseTutorial::ReverseUIActions();
}

void MultiButtonTutorial::OnButtonClicked() {
    Finish(EventsToSetOnPress);
}

void MultiToggleTutorial::RunAction() {
    _needsUIReverse = true;
    for (const auto& toggle : TriggerToggles) {
        if (toggle) toggle->OnValueChanged.Add(this, &MultiToggleTutorial::OnToggleClicked);
    }
    BaseTutorial::RunAction();
}

// As with the buttons, one toggle switched on releases them all.
void MultiToggleTutorial::ReverseUIActions() {
    for (const auto& toggle : TriggerToggles) {
        if (toggle) toggle->OnValueChanged.Remove(this);
    }
    BaseTutorial::ReverseUIActions();
}

void MultiToggleTutorial::OnToggleClicked(bool isOn) {
    if (!isOn) return;
    // Switched on before Finish, so the callback already finds it on.
    if (AutoToggle) AutoToggle->SetIsOn(true);
    Finish(EventsToSetOnPress);
}
