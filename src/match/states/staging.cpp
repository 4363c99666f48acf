#include "match/states/staging.h"

#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/rink/goal.h"
#include "match/rink/stadium.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase::Staging {
namespace {

constexpr float kRandomMaximumDuration = 0.5f;

}  // namespace

void FullLighting(Match& match) {
    match.Presentation().FullLighting();
}

void StartIntroLights(Match& match) {
    match.Presentation().StartIntroLights();
}

void EndIntroLights(Match& match) {
    match.Presentation().EndIntroLights();
}

void StartGoalLights(Match& match, Player& scorer, Goal& goal) {
    match.Presentation().StartGoalLights(scorer, goal);
}

void EndGoalLights(Match& match) {
    match.Presentation().EndGoalLights();
}

void SetMeshCulling(Match& match, bool cull) {
    for (Player* player : match.StateManager->ActiveRinkPlayers()) player->SetMeshCulling(cull);
}

void StartIdle(PlayerStateManager& brain) {
    brain.Reset();
    brain.StartIdle(AvoidanceOption::AllNormal);
}

void JoinCelebration(Player& celebrant) {
    for (const Player* player : celebrant.team->ActiveRinkPlayers()) {
        if (player != &celebrant && player->linePosition != PlayerPosition::GoalieOrExtra)
            player->stateManager->StartJoinCelebrate(&celebrant);
    }
}

void Staggered(const Team& team, void (*action)(PlayerStateManager&)) {
    for (const Player* player : team.ActiveRinkPlayers()) {
        PlayerStateManager& brain = *player->stateManager;
        brain.DoActionAfterRandomTime([action, &brain] { action(brain); }, kRandomMaximumDuration);
    }
}

void SendToGate(const Team& team) {
    Staggered(team, &PlayerStateManager::GoToGate);
}

}  // namespace HockeyBase::Staging
