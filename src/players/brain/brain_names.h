/*
 * Hashes, at compile time, the names by which the code reaches into a brain's graph: one table for
 * the parameters it sets, one for the states it asks about. The player state manager fires the
 * triggers and sets the flags, the graph answers by changing state, and code can then compare the
 * current state's hash with the second table. Each string must match the graph's spelling exactly,
 * spaces and capitals included, because a mismatch still compiles. Both tables hold plain ints, so
 * the compiler won't notice a parameter passed where a state is meant.
 */
#pragma once

#include "engine/animation/name_hash.h"

// The names that code shares with the brain graphs in content/players.
namespace HockeyBase {

/// The parameters of a brain's graph.
struct BrainParameter {
    // Flags.
    static constexpr int kHumanControl = Engine::NameHash("HumanControl");
    static constexpr int kHasPossession = Engine::NameHash("HasPossession");
    static constexpr int kTeamHasPossession = Engine::NameHash("TeamHasPossession");
    static constexpr int kOpposingTeamHasPossession = Engine::NameHash("OpposingTeamHasPossession");
    static constexpr int kChaser = Engine::NameHash("Chaser");
    static constexpr int kShootout = Engine::NameHash("Shootout");
    static constexpr int kHasEnteredShootout = Engine::NameHash("HasEnteredShootout");
    // PlayerStateActionBlock raises this on entering its state and lowers it on leaving. CanAct
    // reads it to refuse passes and checks, and SetChaseState to refuse a new chase.
    static constexpr int kActionBlocked = Engine::NameHash("ActionBlocked");
    // Mirrors PokeCheckChasing in the state manager; SetChaseState writes both together, so set it
    // through there.
    static constexpr int kPokeCheckChase = Engine::NameHash("PokeCheckChase");
    static constexpr int kBodyCheckChase = Engine::NameHash("BodyCheckChase");

    // A number, unlike its neighbours. Its meaning depends on who has the puck: 5 is
    // ChasePlayerClose without possession but MoveUp for the carrier.
    static constexpr int kMovementMode = Engine::NameHash("MovementMode");

    // Triggers of set pieces.
    static constexpr int kIdle = Engine::NameHash("Idle");
    static constexpr int kGoToSetup = Engine::NameHash("GoToSetup");
    static constexpr int kWarpToSetup = Engine::NameHash("WarpToSetup");
    static constexpr int kGoToBench = Engine::NameHash("GoToBench");
    static constexpr int kStopGoToBench = Engine::NameHash("StopGoToBench");
    static constexpr int kWarpToBench = Engine::NameHash("WarpToBench");
    static constexpr int kGoToGate = Engine::NameHash("GoToGate");
    static constexpr int kDumbCoast = Engine::NameHash("DumbCoast");
    static constexpr int kFaceoff = Engine::NameHash("Faceoff");
    static constexpr int kFaceoffReady = Engine::NameHash("FaceoffReady");
    static constexpr int kCelebrate = Engine::NameHash("Celebrate");
    static constexpr int kGameCelebrate = Engine::NameHash("GameCelebrate");
    static constexpr int kJoinCelebration = Engine::NameHash("JoinCelebration");
    static constexpr int kDeject = Engine::NameHash("Deject");
    static constexpr int kPathMovement = Engine::NameHash("PathMovement");
    static constexpr int kCircleMovement = Engine::NameHash("CircleMovement");

    // Triggers of play.
    static constexpr int kPrepareReceivePass = Engine::NameHash("PrepareReceivePass");
    // First half of a one-timer, which readies the skater; kTriggerOneTimerShot is fired
    // separately to strike.
    static constexpr int kPrepareReceiveOneTimerShot =
        Engine::NameHash("PrepareReceiveOneTimerShot");
    static constexpr int kTriggerOneTimerShot = Engine::NameHash("TriggerOneTimerShot");
    static constexpr int kPokeCheck = Engine::NameHash("PokeCheck");
    static constexpr int kBodyCheck = Engine::NameHash("BodyCheck");
    static constexpr int kPass = Engine::NameHash("Pass");
    static constexpr int kWristShot = Engine::NameHash("WristShot");
    static constexpr int kSlapShot = Engine::NameHash("SlapShot");
    // A slap shot takes two requests: kSlapShot starts it, then this or kSlapShotCancel ends it.
    static constexpr int kSlapShotRelease = Engine::NameHash("SlapShotRelease");
    static constexpr int kSlapShotCancel = Engine::NameHash("SlapShotCancel");
    static constexpr int kFloatClearance = Engine::NameHash("FloatClearance");
    static constexpr int kHardClearance = Engine::NameHash("HardClearance");
    // Fired on the skater who is being checked, not on the one who checks.
    static constexpr int kDepossess = Engine::NameHash("Depossess");
    // Fired by EndChecked to end what kDepossess began.
    static constexpr int kReady = Engine::NameHash("Ready");

    // A goalie's trigger, and his two flags.
    static constexpr int kSave = Engine::NameHash("Save");
    static constexpr int kHoldToChest = Engine::NameHash("HoldToChest");
    static constexpr int kSmother = Engine::NameHash("Smother");
};

/// The states of a brain's graph, by the hashes of their names.
struct BrainState {
    // Equal to BrainParameter::kIdle, as both hash the same string; only the table tells them
    // apart.
    static constexpr int kIdle = Engine::NameHash("Idle");
    // State names of several words have spaces here, where the parameter of the same name has
    // none.
    static constexpr int kJoinCelebration = Engine::NameHash("Join Celebration");
    static constexpr int kDeject = Engine::NameHash("Deject");
    static constexpr int kPass = Engine::NameHash("Pass");
    static constexpr int kWristShot = Engine::NameHash("Wrist Shot");
    static constexpr int kSlapShot = Engine::NameHash("Slap Shot");
    static constexpr int kSlapShotRelease = Engine::NameHash("Slap Shot Release");
    static constexpr int kFloatClearance = Engine::NameHash("Float Clearance");
    static constexpr int kHardClearance = Engine::NameHash("Hard Clearance");
    static constexpr int kPrepareReceivePass = Engine::NameHash("Prepare Receive Pass");
    static constexpr int kChasePuck = Engine::NameHash("Chase Puck");
    static constexpr int kStartSave = Engine::NameHash("Start Save");
    static constexpr int kEndSave = Engine::NameHash("End Save");
    static constexpr int kSmother = Engine::NameHash("Smother");
    // Spelt without spaces, unlike the other states of several words.
    static constexpr int kHoldToChest = Engine::NameHash("HoldToChest");

    // Covers both halves of a slap shot, the wind-up and the release. Receiving states don't
    // count.
    static constexpr bool IsPassOrShot(int state) {
        return state == kPass || state == kWristShot || state == kSlapShot ||
               state == kSlapShotRelease;
    }

    /// Busy getting rid of the puck, in any way.
    static constexpr bool IsPuckAction(int state) {
        // Adds the two clearances to the passes and shots, so a new way of releasing the puck
        // belongs in one of these two tests.
        return IsPassOrShot(state) || state == kFloatClearance || state == kHardClearance;
    }
};
}  // namespace HockeyBase
