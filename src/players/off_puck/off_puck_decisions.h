#pragma once

#include "players/brain/player_state_base.h"

// How a skater without the puck chooses his "MovementMode".
namespace HockeyBase {

/// Marks the machine for when the opponents have the puck, or nobody does.
class PlayerStateWithoutPossession : public PlayerStateMachineBase {};

/// Marks the machine for when a team-mate has it.
class PlayerStateTeamPossession : public PlayerStateMachineBase {};

/// Chase or mark? Decides on entry and at every think.
class PlayerStateDecideMovementWithoutPossession : public PlayerStateMachineBase {
protected:
    void OnEnterMachine() override;
    void OnAIStateUpdate() override;

private:
    int Decide() const;
    bool MustCoverSecondAttacker(const Player& carrier) const;
    bool WantsCloseChase() const;
    bool CanReachLoosePuck() const;
};

/// Forwards take their cue from what the carrier is doing. Decides on entry only.
class PlayerStateDecideMovementTeamPossession : public PlayerStateBase {
protected:
    void OnEnter() override;

private:
    int Decide() const;
};

}  // namespace HockeyBase
