#pragma once

/// The values of the brain's "MovementMode". They overlap, so each set means something only inside
/// its own part of the graph. The graphs name them, by the names of the type table.
namespace HockeyBase::MovementMode {

inline constexpr int None = -1;

/// The opponents have the puck, or nobody does.
struct WithoutPossession {
    enum WithoutPossessionMode : int {
        Mark = 0,
        CoverGoal,
        ChasePuck = 3,
        ChasePlayer,
        ChasePlayerClose
    };
};

/// A team-mate has it.
struct TeamPossession {
    enum TeamPossessionMode : int { FollowFormation = 0, FindSpace, QuickBreak };
};

/// He has it himself.
struct OwnPossession {
    enum OwnPossessionMode : int {
        MoveUp = 5,
        AvoidOffsideToCenter,
        AvoidOffsideToSide,
        WaitForFormation,
        QuickBreak,
        MoveRoundGoal,
        MoveTowardsGoal,
        AutoplayInFrontOfGoal,
        AutoplayRunAtGoal,
        AutoplayReturnToFrontOfGoal,
    };

    static constexpr bool IsAutoplay(int mode) {
        return mode >= AutoplayInFrontOfGoal && mode <= AutoplayReturnToFrontOfGoal;
    }
};

}  // namespace HockeyBase::MovementMode
