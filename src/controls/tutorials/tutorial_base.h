#pragma once

#include <string_view>

#include "match/match_observer.h"

namespace HockeyBase {
class MatchStateFaceoff;
}  // namespace HockeyBase

namespace WexmoorGameControls {

class HumanGameControls;
class ActionButtonPanelTutorial;

/// What the tutorials inside a match share: showing hints, waiting for states, the faceoff lesson.
class TutorialBase : public HockeyBase::MatchObserver {
public:
    using Hint = Engine::Ref<ActionButtonPanelTutorial>;
    enum class Trigger { Entry, Exit };

    Engine::Event<> OnTutorialBaseTriggeredFaceoff;

protected:
    void OnStart() override;

    /// Shows the hint for this event, if one is due on a panel that is on.
    Hint TriggerEvent(std::string_view eventName) const;
    /// True also when none was shown.
    static bool IsGone(const Hint& hint);
    /// Holds back the next faceoff's input until the puck is down, and then explains it in place of
    /// the faceoff's own prompts.
    Engine::Routine FaceoffTutorial();
    HockeyBase::MatchStateFaceoff& Faceoff() const;
    /// Both watch from this call on, and end after the updates of the frame in which it happens.
    static Engine::Wait WaitFor(Engine::Event<>& event);
    Engine::Wait WaitForMatchState(std::string_view matchStateName, Trigger onTrigger) const;

    Engine::Ref<HumanGameControls> _humanGameControls;
};

}  // namespace WexmoorGameControls
