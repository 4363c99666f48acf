/*
 * Chooses a movement mode from the state of play and gives it to the state manager. The Decide
 * methods only read, and their callers do the writing. The modes of other players feed back into
 * the choice: a forward who joins a carrier's quick break takes a mode that the defending side
 * looks for among its marks.
 */
#include "players/off_puck/off_puck_decisions.h"

#include "match/teams/user_controls.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;
using namespace MovementMode;

ENGINE_TYPE(PlayerStateWithoutPossession, PlayerStateMachineBase);
ENGINE_TYPE(PlayerStateTeamPossession, PlayerStateMachineBase);
ENGINE_TYPE(PlayerStateDecideMovementWithoutPossession, PlayerStateMachineBase);
ENGINE_TYPE(PlayerStateDecideMovementTeamPossession, PlayerStateBase);

namespace {

constexpr float kBreakDangerRadius = 10.0f;

}  // namespace

void PlayerStateDecideMovementWithoutPossession::OnEnterMachine() {
    Begin();
    OnAIStateUpdate();
}

void PlayerStateDecideMovementWithoutPossession::OnAIStateUpdate() {
    StateManager().SetMovementMode(Decide());
}

int PlayerStateDecideMovementWithoutPossession::Decide() const {
    using enum WithoutPossession::WithoutPossessionMode;
    const HumanController* human = StateManager().activeHumanController;
    const bool isChaser = StateManager().GetPlayerChaser() || (human && human->active);
    const Player* carrier = Carrier();
    if (!carrier) {
        // The chaser goes for a loose puck unless he is offside, however far it is. Others must be
        // able to get there soon, which keeps the rest of the side marking.
        const bool goesForIt = isChaser ? !GetPlayer().Offside() : CanReachLoosePuck();
        return goesForIt ? ChasePuck : Mark;
    }
    if (!isChaser || carrier->IsGoalieOrExtra() || MustCoverSecondAttacker(*carrier)) return Mark;
    return WantsCloseChase() ? ChasePlayerClose : ChasePlayer;
}

// The carrier must be on a quick break and within the radius of the goal, and one of this player's
// own marks must have joined the break. With no marks he is free to chase.
bool PlayerStateDecideMovementWithoutPossession::MustCoverSecondAttacker(
    const Player& carrier) const {
    if (carrier.stateManager->GetMovementMode() != OwnPossession::QuickBreak ||
        Distance(carrier.RinkPosition(), OwnGoal(ForwardZ())) > kBreakDangerRadius) {
        return false;
    }
    return std::ranges::any_of(Attitude().ActiveMarkedPlayers(), [](const auto& mark) {
        return mark.markedPlayer->stateManager->GetMovementMode() == TeamPossession::QuickBreak;
    });
}

bool PlayerStateDecideMovementWithoutPossession::WantsCloseChase() const {
    // The human check comes first, so the controls are asked for only when a human has this
    // skater.
    return IsControlledByHuman() &&
           (HumanControls()->CloseChaseJoypadButtonHeld() || HumanControls()->AutochaseActive());
}

bool PlayerStateDecideMovementWithoutPossession::CanReachLoosePuck() const {
    const Player& player = GetPlayer();
    // The time is taken without sprinting, so a puck he could reach in time only at a sprint is
    // left alone.
    return GetPuck()
               .GetPuckPositionIntersectionForPlayer(player, player.GetNonSprintSpeed(1), 0)
               .time <= MARKING_PLAYER_INTERCEPT_DURATION_MAXIMUM;
}

void PlayerStateDecideMovementTeamPossession::OnEnter() {
    Begin();
    StateManager().SetMovementMode(Decide());
}

int PlayerStateDecideMovementTeamPossession::Decide() const {
    const Player* carrier = Carrier();
    // This check also guards the switch below, which reads the carrier's mode.
    if (!carrier || !IsForward(GetPlayer().FormationPosition())) {
        return TeamPossession::FollowFormation;
    }
    // While the carrier brings the puck up, avoids an offside or rounds the goal, forwards look
    // for space; a quick break is joined, and any other mode keeps the formation.
    switch (carrier->stateManager->GetMovementMode()) {
        case OwnPossession::MoveUp:
        case OwnPossession::AvoidOffsideToCenter:
        case OwnPossession::AvoidOffsideToSide:
        case OwnPossession::MoveRoundGoal: return TeamPossession::FindSpace;
        case OwnPossession::QuickBreak: return TeamPossession::QuickBreak;
        default: return TeamPossession::FollowFormation;
    }
}

}  // namespace HockeyBase
