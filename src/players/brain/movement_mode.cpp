/*
 * Registers the movement modes by name; each list must keep its enum's order.
 */
#include "players/brain/movement_mode.h"

#include "engine/core/type_table.h"

namespace HockeyBase::MovementMode {

// ChasePuck is given its value because 2 is skipped; the names after it continue with 4 and 5.
ENGINE_ENUM(WithoutPossession::WithoutPossessionMode)
    .Values({"Mark", "CoverGoal"})
    .Value("ChasePuck", WithoutPossession::ChasePuck)
    .Values({"ChasePlayer", "ChasePlayerClose"});
ENGINE_ENUM(TeamPossession::TeamPossessionMode)
    .Values({"FollowFormation", "FindSpace", "QuickBreak"});
// Counting starts at MoveUp, which is 5, not 0.
ENGINE_ENUM(OwnPossession::OwnPossessionMode)
    .Value("MoveUp", OwnPossession::MoveUp)
    .Values({"AvoidOffsideToCenter", "AvoidOffsideToSide", "WaitForFormation", "QuickBreak",
             "MoveRoundGoal", "MoveTowardsGoal", "AutoplayInFrontOfGoal", "AutoplayRunAtGoal",
             "AutoplayReturnToFrontOfGoal"});

}  // namespace HockeyBase::MovementMode
