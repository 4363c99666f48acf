#pragma once

#include "players/brain/player_state_base.h"

// Going after the puck.
namespace HockeyBase {

/// A state whose first think comes after the reaction time of the side's difficulty.
class PlayerStateChaserBase : public PlayerStateBase {
protected:
    void OnEnter() override;
};

/// Cuts the carrier off on his way to the goal.
class PlayerStateChasePlayer : public PlayerStateChaserBase {
public:
    bool AimForPuck = false;        ///< brings his stick to the puck, not his body to the carrier
    bool ForceAimAtTarget = false;  ///< always faces it

    static void GetAheadOfPlayer(Player& chasingPlayer, const Player& possessionPlayer,
                                 bool aimForPuck, bool forceAimAtTarget, bool usePokeCheckDistance);

protected:
    void OnHumanStateUpdate(HumanController& human) override { DriveOrThink(human); }
    void OnAIStateUpdate() override;
};

/// Runs down a loose puck, to arrive a stick's length short of it.
class PlayerStateChasePuck : public PlayerStateBase {
public:
    float chaseRange = 0.0f;
    bool futureSpeed = true;  ///< plans with the speed he will have, not the one he has

protected:
    void OnHumanStateUpdate(HumanController& human) override { DriveOrThink(human); }
    void OnAIStateUpdate() override;
};

}  // namespace HockeyBase
