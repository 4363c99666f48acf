/*
 * Rides on the main camera and waits for the post-match state, then turns on a child that was
 * hidden at creation. The subscription lasts from enabling to disabling.
 */
#include "presentation/atmosphere/effects/celebrate_particles.h"

#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"

namespace HockeyBase {

ENGINE_TYPE(CelebrateParticles, MatchObserver);

void CelebrateParticles::OnCreate() {
    // The object must have at least one child.
    _childParticles = Object().Children().at(0);
    _childParticles->SetActive(false);
}

void CelebrateParticles::OnEnable() {
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        Object().SetParent(&camera->Object(), Engine::Keep::LocalPose);
    }
    GetMatch()
        ->StateManager->State(kPostMatchState)
        .OnEnterState.Add(this, &CelebrateParticles::OnPostMatch);
}

void CelebrateParticles::OnDisable() {
    // The match or its state manager may already be gone by now.
    if (const Match* match = GetMatch(); match && match->StateManager) {
        match->StateManager->State(kPostMatchState).OnEnterState.Remove(this);
    }
}

void CelebrateParticles::OnPostMatch() {
    const Team* winner = GetMatch()->LeadingTeam();
    // Without a leading team there is nothing to celebrate.
    if (winner && winner->humanControl) _childParticles->SetActive(true);
}

}  // namespace HockeyBase
