/*
 * Decides anew at each physics step whether the goal's collider is on, from the manual override
 * and from who has the puck.
 */
#include "match/rink/goal_puck_collider.h"

#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(GoalPuckCollider, Engine::Component)
    .Field("ManualOverrideEnable", &GoalPuckCollider::ManualOverrideEnable);

void GoalPuckCollider::SetMatch(Match* match) {
    _match = match;
}

void GoalPuckCollider::OnCreate() {
    _collider = Object().GetComponent<Engine::Collider>();
    _collider->SetEnabled(false);
}

void GoalPuckCollider::FixedUpdate() {
    _collider->SetEnabled(ManualOverrideEnable || IsCarriedByOwner());
}

bool GoalPuckCollider::IsCarriedByOwner() const {
    // Outside play only the override can turn the collider on.
    if (!_match || !_match->StateManager->timeKeeping->inPlay) return false;
    const Player* carrier = _match->PossessionPlayer();
    // A side defends the end opposite its forward direction: for a goal at z = -20 and a
    // forwardZValue of 1 the signs differ, so the collider is on.
    return carrier &&
           Engine::Sign(Object().Position().z) != Engine::Sign(carrier->team->forwardZValue);
}

}  // namespace HockeyBase
