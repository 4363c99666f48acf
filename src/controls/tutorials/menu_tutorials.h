#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/metrics.h"

namespace Engine::UI {
class Button;
class Control;
class Toggle;
}  // namespace Engine::UI

class TutorialProgressData;

/// One step of the menus' onboarding. It holds while the club's tutorial log has all of `IfEvent`
/// and none of `UnlessEvent`; run, it changes the screen so that only its one control is left to
/// press, and writes its events. Its host looks for the next step when it is done.
class BaseTutorial : public Engine::Component {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using ControlRef = Engine::Ref<Engine::UI::Control>;

    std::string TutorialName;
    std::vector<std::string> IfEvent, UnlessEvent;
    std::vector<ObjectRef> ObjectsToHide, ObjectsToShow;
    std::vector<ControlRef> ButtonsToDisable;
    std::vector<std::string> EventsToSet, EventsToClear;
    std::vector<Metrics::UsageGoal> MetricsGoals;

    virtual bool ConditionsMet() const;
    /// Its changes to the screen are in force.
    virtual bool IsActive() const { return _needsUIReverse; }
    virtual void RunAction();
    void RunActionWithCallback(std::function<void()> callback);
    virtual void ReverseUIActions();

protected:
    /// Null without a club, or while tutorials are off.
    static TutorialProgressData* Log();
    /// Adds the names and saves the club once, if there are any.
    static void SetEvents(const std::vector<std::string>& names);
    void Finish(const std::vector<std::string>& eventsToSetOnPress);

    std::function<void()> _callback;
    bool _needsUIReverse = false;
};

/// The steps of one screen, in priority order.
struct TutorialCollection {
    std::vector<Engine::Ref<BaseTutorial>> Steps;

    /// The first step whose conditions hold.
    BaseTutorial* GetActiveTutorial() const;
    bool RunTutorials() const;
};

/// Waits for one button to be pressed.
class ButtonTriggerTutorial : public BaseTutorial {
public:
    Engine::Ref<Engine::UI::Button> TriggerButton;
    std::vector<std::string> EventsToSetOnPress;

    void RunAction() override;
    void ReverseUIActions() override;
    void OnButtonClicked();
};

/// Waits for one toggle to be switched on.
class ToggleTriggerTutorial : public BaseTutorial {
public:
    Engine::Ref<Engine::UI::Toggle> TriggerToggle;
    std::vector<std::string> EventsToSetOnPress;

    void RunAction() override;
    void ReverseUIActions() override;
    void OnToggleClicked(bool isOn);
};

/// Waits for the first press of any of its buttons.
class MultiButtonTutorial : public BaseTutorial {
public:
    std::vector<Engine::Ref<Engine::UI::Button>> TriggerButtons;
    std::vector<std::string> EventsToSetOnPress;

    void RunAction() override;
    void ReverseUIActions() override;
    void OnButtonClicked();
};

/// Waits for any of its toggles to be switched on; it may switch one on itself first.
class MultiToggleTutorial : public BaseTutorial {
public:
    std::vector<Engine::Ref<Engine::UI::Toggle>> TriggerToggles;
    Engine::Ref<Engine::UI::Toggle> AutoToggle;
    std::vector<std::string> EventsToSetOnPress;

    void RunAction() override;
    void ReverseUIActions() override;
    void OnToggleClicked(bool isOn);
};
