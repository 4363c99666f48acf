/*
 * Keeps two running facts about a player: whether he went into the attacking zone ahead of the
 * puck, and how long a run-up he has. Update refreshes both by comparing this frame with what is
 * remembered, while a faceoff or the puck's return to the neutral zone sets the offside flag from
 * outside.
 */
#include "players/player_metrics.h"

#include "engine/core/time.h"
#include "match/match.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {

PlayerMetrics::PlayerMetrics(const Player& player) : _player(player) {
    // The team, its match and the state manager must already be in place.
    MatchStateManager& manager = *player.team->match->StateManager;
    manager.offsideKeeping->OnPuckEnterNeutralZone.Add(this,
                                                       &PlayerMetrics::OnPuckEnterNeutralZone);
    manager.State(kFaceoffState).OnEnterState.Add(this, &PlayerMetrics::OnFaceoff);
}

void PlayerMetrics::Update() {
    UpdateOffside();
    UpdateBodyCheckMoveTimer();
}

void PlayerMetrics::UpdateOffside() {
    const float forwardZ = _player.team->forwardZValue;
    // Only the step across the blue line counts, so moving about inside the zone leaves the flag
    // as it was.
    const bool entered =
        GetRinkZone(_previousRinkPosition, forwardZ) == RinkZone::NeutralOffensive &&
        _player.CurrentRinkZone() == RinkZone::Offensive;
    if (entered) {
        const Match& match = *_player.team->match;
        // The man with the puck may cross just before it without being flagged.
        _offsideOnEnteringOffensiveZone =
            !match.StateManager->offsideKeeping->IsPuckInOffensiveZone(forwardZ) &&
            match.PossessionPlayer() != &_player;
    }
    // Must come last: stored earlier, both zones would agree and no entry would be seen.
    _previousRinkPosition = _player.RinkPosition();
}

void PlayerMetrics::UpdateBodyCheckMoveTimer() {
    constexpr float kRunUpSpeed = 0.5f * FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;
    const bool isFast = Engine::Length(_player.Velocity()) >= kRunUpSpeed;
    // A short slowdown costs only its own length: 0.2 seconds of it takes 0.2 off the run-up
    // instead of clearing it.
    _bodyCheckMoveTimer = Engine::MoveTowards(_bodyCheckMoveTimer,
                                              isFast ? BodyCheckKeeping::CHECK_BODY_TIMER_LIMIT : 0,
                                              Engine::Time::Delta());
}

}  // namespace HockeyBase
