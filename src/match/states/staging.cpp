/*
 * These helpers turn one direction into calls on the players who are on the ice. Most act at once,
 * while the staggered ones hand each player's state manager an action to run later.
 */
#include "match/states/staging.h"

#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

constexpr float kRandomMaximumDuration = 0.5f;

}  // namespace

void SetRinkPlayersMeshCulling(Match& match, bool cull) {
    for (Player* player : match.StateManager->ActiveRinkPlayers()) player->SetMeshCulling(cull);
}

void StopAndIdle(PlayerStateManager& brain) {
    // The reset comes first, so that it can't wipe out the idle that is started here.
    brain.Reset();
    brain.StartIdle(AvoidanceOption::AllNormal);
}

void GatherRoundCelebrant(Player& celebrant) {
    for (const Player* player : celebrant.team->ActiveRinkPlayers()) {
        if (player != &celebrant && player->linePosition != PlayerPosition::GoalieOrExtra)
            player->stateManager->StartJoinCelebrate(&celebrant);
    }
}

void StaggerOnIce(const Team& team, void (*action)(PlayerStateManager&)) {
    for (const Player* player : team.ActiveRinkPlayers()) {
        PlayerStateManager& brain = *player->stateManager;
        // The callback holds the brain by reference, so the brain must outlive the delay.
        brain.DoActionAfterRandomTime([action, &brain] { action(brain); }, kRandomMaximumDuration);
    }
}

void SendTeamToGate(const Team& team) {
    StaggerOnIce(team, &PlayerStateManager::GoToGate);
}

}  // namespace HockeyBase
