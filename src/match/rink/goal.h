#pragma once

#include <vector>

#include "engine/core/event.h"
#include "match/rink/puck_trigger.h"
#include "match/rules/rulebook.h"

namespace HockeyBase {

class Goal;
class GoalLight;
class GoalPuckCollider;

using PuckEnteredGoalEvent = Engine::Event<Goal*>;

/// A volume inside the net that reports the puck to the `Goal` above it.
class GoalTrigger : public PuckTrigger {
    void OnPuckEntered() override;
};

/// One end's goal. Its triggers are live only while the clock runs, and in a shootout.
class Goal : public Engine::Component {
public:
    Engine::Ref<GoalLight> redLight;  ///< either lamp may be missing
    Engine::Ref<GoalLight> greenLight;
    PuckEnteredGoalEvent onPuckEnteredGoal;

    GoalPuckCollider* GetGoalPuckCollider() const { return _puckCollider; }

    void TurnOnRedLight(bool on);
    void TurnOnGreenLight(bool on);
    void SwitchOnTriggers(bool active);

    void OnStartTimer() { SwitchOnTriggers(true); }
    void OnStopTimer() { SwitchOnTriggers(false); }
    void OnPeriodStart(Rulebook::PeriodType periodType, int periodNumber);

    void OnCreate() override;

private:
    std::vector<Engine::Ref<GoalTrigger>> _triggers;
    Engine::Ref<GoalPuckCollider> _puckCollider;
};

}  // namespace HockeyBase
