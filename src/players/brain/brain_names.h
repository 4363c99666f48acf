#pragma once

#include "engine/animation/name_hash.h"

// The names that code shares with the brain graphs in content/players.
namespace HockeyBase {

namespace BrainParameter {

// Flags.
inline constexpr int kHumanControl = Engine::NameHash("HumanControl");
inline constexpr int kHasPossession = Engine::NameHash("HasPossession");
inline constexpr int kTeamHasPossession = Engine::NameHash("TeamHasPossession");
inline constexpr int kOpposingTeamHasPossession = Engine::NameHash("OpposingTeamHasPossession");
inline constexpr int kChaser = Engine::NameHash("Chaser");
inline constexpr int kShootout = Engine::NameHash("Shootout");
inline constexpr int kHasEnteredShootout = Engine::NameHash("HasEnteredShootout");
inline constexpr int kActionBlocked = Engine::NameHash("ActionBlocked");
inline constexpr int kPokeCheckChase = Engine::NameHash("PokeCheckChase");
inline constexpr int kBodyCheckChase = Engine::NameHash("BodyCheckChase");

inline constexpr int kMovementMode = Engine::NameHash("MovementMode");

// Triggers of set pieces.
inline constexpr int kIdle = Engine::NameHash("Idle");
inline constexpr int kGoToSetup = Engine::NameHash("GoToSetup");
inline constexpr int kWarpToSetup = Engine::NameHash("WarpToSetup");
inline constexpr int kGoToBench = Engine::NameHash("GoToBench");
inline constexpr int kStopGoToBench = Engine::NameHash("StopGoToBench");
inline constexpr int kWarpToBench = Engine::NameHash("WarpToBench");
inline constexpr int kGoToGate = Engine::NameHash("GoToGate");
inline constexpr int kDumbCoast = Engine::NameHash("DumbCoast");
inline constexpr int kFaceoff = Engine::NameHash("Faceoff");
inline constexpr int kFaceoffReady = Engine::NameHash("FaceoffReady");
inline constexpr int kCelebrate = Engine::NameHash("Celebrate");
inline constexpr int kGameCelebrate = Engine::NameHash("GameCelebrate");
inline constexpr int kJoinCelebration = Engine::NameHash("JoinCelebration");
inline constexpr int kDeject = Engine::NameHash("Deject");
inline constexpr int kPathMovement = Engine::NameHash("PathMovement");
inline constexpr int kCircleMovement = Engine::NameHash("CircleMovement");

// Triggers of play.
inline constexpr int kPrepareReceivePass = Engine::NameHash("PrepareReceivePass");
inline constexpr int kPrepareReceiveOneTimerShot = Engine::NameHash("PrepareReceiveOneTimerShot");
inline constexpr int kTriggerOneTimerShot = Engine::NameHash("TriggerOneTimerShot");
inline constexpr int kPokeCheck = Engine::NameHash("PokeCheck");
inline constexpr int kBodyCheck = Engine::NameHash("BodyCheck");
inline constexpr int kPass = Engine::NameHash("Pass");
inline constexpr int kWristShot = Engine::NameHash("WristShot");
inline constexpr int kSlapShot = Engine::NameHash("SlapShot");
inline constexpr int kSlapShotRelease = Engine::NameHash("SlapShotRelease");
inline constexpr int kSlapShotCancel = Engine::NameHash("SlapShotCancel");
inline constexpr int kFloatClearance = Engine::NameHash("FloatClearance");
inline constexpr int kHardClearance = Engine::NameHash("HardClearance");
inline constexpr int kDepossess = Engine::NameHash("Depossess");
inline constexpr int kReady = Engine::NameHash("Ready");

// A goalie's trigger, and his two flags.
inline constexpr int kSave = Engine::NameHash("Save");
inline constexpr int kHoldToChest = Engine::NameHash("HoldToChest");
inline constexpr int kSmother = Engine::NameHash("Smother");

}  // namespace BrainParameter

namespace BrainState {

inline constexpr int kIdle = Engine::NameHash("Idle");
inline constexpr int kJoinCelebration = Engine::NameHash("Join Celebration");
inline constexpr int kDeject = Engine::NameHash("Deject");
inline constexpr int kPass = Engine::NameHash("Pass");
inline constexpr int kWristShot = Engine::NameHash("Wrist Shot");
inline constexpr int kSlapShot = Engine::NameHash("Slap Shot");
inline constexpr int kSlapShotRelease = Engine::NameHash("Slap Shot Release");
inline constexpr int kFloatClearance = Engine::NameHash("Float Clearance");
inline constexpr int kHardClearance = Engine::NameHash("Hard Clearance");
inline constexpr int kPrepareReceivePass = Engine::NameHash("Prepare Receive Pass");
inline constexpr int kChasePuck = Engine::NameHash("Chase Puck");
inline constexpr int kStartSave = Engine::NameHash("Start Save");
inline constexpr int kEndSave = Engine::NameHash("End Save");
inline constexpr int kSmother = Engine::NameHash("Smother");
inline constexpr int kHoldToChest = Engine::NameHash("HoldToChest");

constexpr bool IsPassOrShot(int state) {
    return state == kPass || state == kWristShot || state == kSlapShot || state == kSlapShotRelease;
}

/// Busy getting rid of the puck, in any way.
constexpr bool IsPuckAction(int state) {
    return IsPassOrShot(state) || state == kFloatClearance || state == kHardClearance;
}

}  // namespace BrainState
}  // namespace HockeyBase
