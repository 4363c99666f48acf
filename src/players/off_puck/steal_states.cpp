/*
 * Gives a loose puck to a player who has it within reach. Each frame runs the base step and then
 * the virtual UpdateStealPuck, which is skipped for an offside player if the state is set to
 * ignore the puck then. Both versions ask CanReachPuck first and end in TakePuck, which does
 * nothing while the clock is not in play.
 */
#include "players/off_puck/steal_states.h"

#include "match/rink/layer.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateStealPuck, PlayerStateBase)
    .Field("IgnoreWhileOffside", &PlayerStateStealPuck::IgnoreWhileOffside);
ENGINE_TYPE(PlayerStateStealPuckAndPossession, PlayerStateStealPuck)
    .Field("stealDelay", &PlayerStateStealPuckAndPossession::stealDelay);

namespace {

constexpr float kClearPathTolerance = 0.2f;

}  // namespace

void PlayerStateStealPuck::OnFrame() {
    Step();
    if (!(IgnoreWhileOffside && GetPlayer().Offside())) UpdateStealPuck();
}

bool PlayerStateStealPuck::IsOpponentsTurn() const {
    // Home goes freely on even frames and away on odd ones; on its other frames a side yields if
    // an opponent is in range.
    if (GetTeam().IsHome() == (Time::FrameCount() % 2 == 0)) return false;
    return std::ranges::any_of(Opponents().ActiveRinkPlayers(), [](const Player* opponent) {
        return opponent->stateManager->puckInStealRange;
    });
}

bool PlayerStateStealPuck::CanReachPuck() const {
    if (!StateManager().puckInStealRange || Carrier() || IsOpponentsTurn()) return false;
    // Not through the net.
    const Vector3 skates = GetPlayer().Position();
    // A puck stopped more than 0.2 from his skates has something in between.
    const Vector3 reached =
        GetPuck().GetPuckCollisionPosition(GetLayerMask(Layer::Default), skates);
    return Distance(reached, skates) < kClearPathTolerance;
}

void PlayerStateStealPuck::TakePuck() {
    if (Clock().inPlay) GetMatch().SetPossessionPlayer(&GetPlayer());
}

void PlayerStateStealPuck::UpdateStealPuck() {
    if (CanReachPuck()) TakePuck();
}

void PlayerStateStealPuckAndPossession::UpdateStealPuck() {
    if (Possession().OutOfPossessionRealtime() < stealDelay || !CanReachPuck()) return;
    const float pace = PASS_INTERCEPT_SPEED_RANGE.GetInverseLerp(Length(GetPuck().GetVelocity()));
    // Rolled afresh each frame: a pace of 0.25 fails about one try in four.
    if (Random::Value() < pace) return;

    const bool isPass =
        StateManager().GetOwnTeamPossession() || StateManager().GetOpposingTeamPossession();
    if (isPass && Random::Range(0.0f, 100.0f) <= Difficulty().passInterceptFailPercentage) return;
    TakePuck();
}

}  // namespace HockeyBase
