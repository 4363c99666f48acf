/*
 * Works out a ballistic launch velocity from the puck's present position.
 */
#include "players/on_puck/puck_flight.h"

#include "engine/physics/physics.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

Vector3 LobTo(const Player& player, Vector2 target, float height, float speed) {
    const Vector2 way = target - player.team->match->GetPuck()->RinkPosition();
    const Vector2 direction = Normalized(way);
    if (direction == Vector2(0)) {
        return RinkToWorldVector(RinkHeadingVector(player.Motion().CurrentHeadingAngle()) * speed);
    }
    const float seconds = Length(way) / speed;
    // Solves height = v * t + g * t * t / 2 for v. With gravity -10, one second and height 1, v is
    // 6. Speed must be above zero.
    return RinkToWorldVector(direction * speed,
                             height / seconds - 0.5f * Physics::Gravity().y * seconds);
}

}  // namespace HockeyBase
