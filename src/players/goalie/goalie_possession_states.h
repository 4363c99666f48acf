#pragma once

#include "players/goalie/goalie_state_base.h"

// A goalie getting the puck under control, and getting rid of it.
namespace HockeyBase {

/// Lies on a puck within reach until it is his, also if somebody still has it on his stick.
class GoalieStateSmother : public GoalieStateBase {
public:
    float smotherStealPuckTime = 0.5f;  ///< counted in steps of `minimumThinkTime`

protected:
    void OnEnter() override;
    void OnAIStateUpdate() override;

private:
    float _smotherStealPuckTimeRemaining = 0.0f;
};

/// Stays down on the puck until nobody is near.
class GoalieStateSmotherPlayerPossession : public GoalieStateBase {
protected:
    void OnEnter() override;
    void OnAIStateUpdate() override;
};

/// Has the puck and looks for an outlet. For a human he never passes by himself.
class GoalieStateOutlet : public GoalieStateBase {
public:
    bool ForcePassOut = false;

protected:
    virtual void OnCrowded() {}
    virtual void OnNoOutlet() {}
    virtual void OnPassed() {}

    void OnAIStateUpdate() override { DecideOnAction(true); }
    void OnHumanStateUpdate(HumanController& human) override;

private:
    void DecideOnAction(bool mayPass);
    Player* ChooseOutlet() const;
};

/// Holds it to his chest while he is crowded; then passes, or drops it to his stick.
class GoalieStateHeldPlayerPossession : public GoalieStateOutlet {
protected:
    void OnEnter() override;
    void OnNoOutlet() override;
    void OnPassed() override { OnNoOutlet(); }
};

/// Has it on his stick, and smothers it if an opponent comes.
class GoalieStatePlayerPossession : public GoalieStateOutlet {
protected:
    void OnEnter() override;
    void OnCrowded() override;
};

/// Gets back on his skates.
class GoalieStateDropPuck : public GoalieStateBase {
protected:
    void OnEnter() override;
};

}  // namespace HockeyBase
