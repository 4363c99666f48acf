#include "match/states/staging.h"

#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/goal.h"
#include "match/rink/stadium.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/markers/goal_spotlight.h"
#include "presentation/atmosphere/markers/player_spotlight.h"

namespace HockeyBase::Staging {
namespace {

constexpr float kRandomMaximumDuration = 0.5f;

template <class Spotlight>
void Switch(Spotlight* spotlight, bool on) {
    if (!spotlight) return;
    if (on) {
        spotlight->Enable();
    } else {
        spotlight->Disable();
    }
}

void SwitchPlayerSpotlights(const Match& match, bool on) {
    for (const Player* player : match.StateManager->ActiveRinkPlayers())
        Switch(player->Spotlight(), on);
}

}  // namespace

void FullLighting(Match& match) {
    if (auto lighting = match.GetStadium()->realtimeLighting)
        lighting->SetCurrentLighting(lighting->FullLighting);
}

void StartIntroLights(Match& match) {
    const Stadium& stadium = *match.GetStadium();
    if (auto lighting = stadium.realtimeLighting)
        lighting->SetCurrentLighting(lighting->IntroLighting);
    if (stadium.stadiumLightManager) {
        stadium.stadiumLightManager->Setup(&match);
        stadium.stadiumLightManager->PlayIntroLights();
    }
    if (stadium.iceUnderbox) stadium.iceUnderbox->SetActive(true);
    SwitchPlayerSpotlights(match, true);
}

void EndIntroLights(Match& match) {
    const Stadium& stadium = *match.GetStadium();
    FullLighting(match);
    if (stadium.stadiumLightManager) {
        stadium.stadiumLightManager->StopLights();
        stadium.stadiumLightManager->PlayMatchLights();
    }
    if (stadium.iceUnderbox) stadium.iceUnderbox->SetActive(false);
    SwitchPlayerSpotlights(match, false);
}

void StartGoalLights(Match& match, Player& scorer, Goal& goal) {
    Switch(scorer.Spotlight(), true);
    if (auto lighting = match.GetStadium()->realtimeLighting)
        lighting->SetCurrentLighting(lighting->GoalLighting);
    Switch(goal.Spotlight(), true);
}

void EndGoalLights(Match& match) {
    FullLighting(match);
    // A goal celebration may have switched on the goal's show lights.
    if (auto lights = match.GetStadium()->stadiumLightManager) {
        lights->StopLights();
        lights->PlayMatchLights();
    }
    SwitchPlayerSpotlights(match, false);
    for (const TeamObjectCollection& end : match.GetStadium()->teamObjects)
        Switch(end.goal->Spotlight(), false);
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
