/*
 * Takes players off the ice, either to the bench or out through the gate. The walk to the bench
 * ends in a warp at the door, and the bench is told who sits on it; the walk to the gate carries
 * on into the tunnel. The target bench or the gate points must be set before a state runs, as
 * nothing here checks them.
 */
#include "players/set_pieces/bench_states.h"

#include "engine/scene/scene_object.h"
#include "match/teams/bench.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateGoToBench, PlayerStateBase);
ENGINE_TYPE(PlayerStateWarpToBench, PlayerStateBase);
ENGINE_TYPE(PlayerStateBench, PlayerStateBase);
ENGINE_TYPE(PlayerStateGoToGate, PlayerStateBase);

namespace {

constexpr float kDoorRange = 1.5f;
constexpr float kLineChangeIntensity = 0.6f;
constexpr float kLeavingIntensity = 0.4f;

}  // namespace

void PlayerStateGoToBench::OnAIStateUpdate() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
    StateManager().GoingToBench = true;
    Player& player = GetPlayer();
    // He can be called off just as the puck comes to him. It stays his side's, as during a pass:
    // after a faceoff, that is what starts everybody playing.
    if (Carrier() == &player) GetMatch().SetPossessionPlayer(nullptr);
    const Vector2 door = targetBench->EntryExitPointRinkPosition();
    if (Distance(RinkPosition(), door) < kDoorRange) {
        StateManager().WarpToBench(targetBench);
        targetBench->OccupyBench(&player);
        // He has arrived and been handed on, so he must not be steered to the door any more.
        return;
    }
    const float speed =
        urgent ? player.GetSprintSpeed(1) : player.GetNonSprintSpeed(kLineChangeIntensity);
    Steering().GoToTarget(door, 0, speed, AvoidanceOption::AllNormalExceptPlayers, 0.1f, 1);
}

void PlayerStateWarpToBench::OnEnter() {
    Begin();
    PlayerIK().ResetIK();
    // He ends up at the door, facing the way the bench faces.
    Steering().WarpToTarget(targetBench->EntryExitPointRinkPosition(),
                            WorldToRinkVector(targetBench->Object().Forward()));
    targetBench->OccupyBench(&GetPlayer());
}

void PlayerStateBench::OnEnter() {
    Begin();
    Player& player = GetPlayer();
    player.SetVisible(false);
    // Still runs after he is hidden, so he is at the door when next shown.
    player.SetRinkPosition(targetBench->EntryExitPointRinkPosition());
    targetBench->OccupyBench(&player);
}

void PlayerStateGoToGate::OnEnter() {
    // Without this a second exit would skip the gate and make straight for the tunnel.
    _reachedGate = false;
    Begin();
}

void PlayerStateGoToGate::OnAIStateUpdate() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
    StateManager().GoingToBench = true;
    // Once set it stays set: as he moves on past 1.5 metres from the gate, he would otherwise turn
    // back to it.
    _reachedGate |= Distance(RinkPosition(), exitGate) <= kDoorRange;
    Steering().GoToTarget(
        _reachedGate ? exitTunnel : exitGate, 0, GetPlayer().GetNonSprintSpeed(kLeavingIntensity),
        _reachedGate ? AvoidanceOption::None : AvoidanceOption::AllNormal, 0.1f, 1);
}

}  // namespace HockeyBase
