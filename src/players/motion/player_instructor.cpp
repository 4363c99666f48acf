/*
 * Reads both markers anew in every frame and orders the player to come to rest at one of them, so
 * moving a marker steers him.
 */
#include "players/motion/player_instructor.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/rink/rink_space.h"
#include "players/motion/player_movement_ai.h"
#include "players/player_tuning.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerInstructor, Engine::Component)
    .Field("player", &PlayerInstructor::player)
    .Field("target", &PlayerInstructor::target)
    .Field("heading", &PlayerInstructor::heading);

void PlayerInstructor::Update() {
    const Engine::Vector2 point = GetRinkPosition(*target);
    // He faces along the line from the target marker to the heading marker, wherever he himself
    // stands.
    player->GoToTarget2D(point, GetRinkPosition(*heading) - point, 0,
                         FORWARD_VELOCITY_NON_SPRINT_RANGE.BestMaximum, 1,
                         AvoidanceOption::AllNormal, 0.5f, 1);
}

}  // namespace HockeyBase
