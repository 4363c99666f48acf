/*
 * Converts between a scene object's world position and the rink plane; setting a position puts
 * world y at 0.
 */
#include "match/rink/rink_space.h"

#include "engine/scene/scene_object.h"

namespace HockeyBase {

Engine::Vector2 GetRinkPosition(const Engine::SceneObject& object) {
    return WorldToRinkVector(object.Position());
}

void SetRinkPosition(Engine::SceneObject& object, Engine::Vector2 rinkPosition) {
    object.SetPosition(RinkToWorldVector(rinkPosition));
}

}  // namespace HockeyBase
