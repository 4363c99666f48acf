#pragma once

#include "players/brain/movement_mode.h"
#include "players/brain/player_state_base.h"

// The carrier's decisions: what to do with the puck, and where to take it.
namespace HockeyBase {

/// Chooses the carrier's "MovementMode" each time it is entered.
class PlayerStateDecideMovementWithPossession : public PlayerStateBase {
public:
    /// A mode that an event has asked for; it holds until somebody sets it back to none.
    int reactiveDecision = MovementMode::None;

protected:
    void OnEnter() override;

private:
    int Decide() const;
};

/// On the carrier's machine. At each think it weighs a pass against a shot.
class PlayerStatePlayerPossession : public PlayerStateMachineBase {
public:
    enum class ActionDecision { None, Pass, Shot, Clearance };
    /// What an opportunity has to beat; 1 or more rules it out.
    struct Thresholds {
        float pass = 1.0f;
        float shot = 1.0f;
    };
    struct Opportunity {
        Player* passPlayer = nullptr;
        float pass = 0.0f;
        float shot = 0.0f;
    };

    bool CanDecidePass = true;

    Thresholds ComputeThresholds() const;
    Opportunity ComputeOpportunity(Thresholds thresholds) const;
    ActionDecision SelectAction(Thresholds thresholds, const Opportunity& opportunity) const;

protected:
    void OnEnterMachine() override;
    void OnAIStateUpdate() override;

private:
    void DecideOnImmediateTactic();
    void DecideOnAction();
    ActionDecision ReselectActionForPenaltyKill(ActionDecision originalDecision);
    void DoAction(ActionDecision action, Player* passOpportunityPlayer);
    void React(int movementMode);
};

/// Tells the body whether it carries the puck. On a machine it also forgets pending actions.
class PlayerStatePossessionChange : public PlayerStateBase {
public:
    bool hasPossession = false;

protected:
    void OnEnterMachine() override;
    void OnEnter() override;
};

}  // namespace HockeyBase
