#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/metrics.h"

namespace Engine {
class Animator;
}

namespace Engine::UI {
class Button;
class Control;
class Toggle;
}  // namespace Engine::UI

namespace WexmoorGameControls {
class TutorialProgressData;
}  // namespace WexmoorGameControls

namespace Club {

class DragDropPlayerContainer;
class PlayerCard;
class TeamManagement;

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
    /// Player places whose cards cannot be lifted while the step runs.
    std::vector<Engine::Ref<DragDropPlayerContainer>> DragDropsToDisable;
    std::vector<std::string> EventsToSet, EventsToClear;
    std::vector<Online::Metrics::UsageGoal> MetricsGoals;

    virtual bool ConditionsMet() const;
    /// Its changes to the screen are in force.
    virtual bool IsActive() const { return _needsUIReverse; }
    virtual void RunAction();
    void RunActionWithCallback(std::function<void()> callback);
    virtual void ReverseUIActions();
    /// The control that the running step waits on, where the pad and the keys are led; none for a
    /// step that waits on nothing to press.
    virtual Engine::UI::Control* AskedControl() const { return nullptr; }

protected:
    /// Null without a club, or while tutorials are off.
    static WexmoorGameControls::TutorialProgressData* Log();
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
    Engine::UI::Control* AskedControl() const override;
    void OnButtonClicked();
};

/// Waits for one toggle to be switched on.
class ToggleTriggerTutorial : public BaseTutorial {
public:
    Engine::Ref<Engine::UI::Toggle> TriggerToggle;
    std::vector<std::string> EventsToSetOnPress;

    void RunAction() override;
    void ReverseUIActions() override;
    Engine::UI::Control* AskedControl() const override;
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

/// Asks for the line player whose place the first card of the collection would take: the other
/// line players are out of reach, and a finger taps on his.
class SelectPlayerTutorial : public ToggleTriggerTutorial {
public:
    Engine::Ref<TeamManagement> ManagementMenu;
    /// One for each place of a line, in the line's order.
    std::vector<ObjectRef> PlayerHighlights;
    ObjectRef TapAnimation;
    /// The words that go with the finger, kept across the line's places, clear of what stands
    /// beside the line.
    ObjectRef TapHint;

    void RunAction() override;
    void ReverseUIActions() override;

private:
    void KeepHintOverTheLine(Engine::SceneObject& place);
};

/// Asks for the first card of the collection to be swapped with the line player of its position:
/// only those two can be lifted, and a finger shows the way from one to the other until it is done.
class PlayerSwapTutorial : public BaseTutorial {
public:
    std::vector<std::string> EventsToSetOnSwap;
    ObjectRef AnimatedObject;
    /// Played on the finger as it presses.
    std::string DownAnimation;
    float DownTime = 0.5f, MoveTime = 1, UpTime = 0.5f, ResetTime = 0.5f;
    /// While it is shown, the finger rests.
    ObjectRef AnimationStopObject;
    ObjectRef TargetPlayerHighlight;
    /// The words that go with the highlight, kept across the middle of the card's list.
    ObjectRef TargetHint;
    Engine::Ref<TeamManagement> ManagementMenu;

    void RunAction() override;
    void ReverseUIActions() override;
    /// The new card, which is chosen first and then put on his place.
    Engine::UI::Control* AskedControl() const override;
    void OnPlayersSwapped();

private:
    /// The finger's round: press on the line player, carry him to the card, lift, rest.
    enum class Phase { Off, Down, Move, Up, Rest };

    void Update() override;
    /// False, with the finger hidden, once it is to stop.
    bool KeepAnimating();
    void EnterPhase(Phase phase);
    /// Locks every place but the first card of the collection and the line's place of his
    /// position, and shows the way between the two.
    void PointTheWay();
    bool NewcomerStandsInTheLine() const;
    /// Keeps the frame and its words over the card to be moved in.
    void FollowDestination();

    Engine::Ref<DragDropPlayerContainer> _source, _destination;
    /// The card that the step asks to be put in the line; only compared, never followed, as he
    /// may have been sold.
    const PlayerCard* _newcomer = nullptr;
    bool _stopAnimation = false;
    Phase _phase = Phase::Off;
    float _phaseTime = 0;
    bool _firstFrame = false;
};

}  // namespace Club
