/*
 * Publishes a stadium scene's references as named fields, tests whether a name is that of a
 * stadium scene, and keeps the gate and the board collisions in step.
 */
#include "match/rink/stadium.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "match/rink/layer.h"
#include "match/rink/openable.h"

namespace HockeyBase {

ENGINE_TYPE(TeamObjectCollection)
    .Field("goal", &TeamObjectCollection::goal)
    .Field("regularBench", &TeamObjectCollection::regularBench)
    .Field("sinBinBench", &TeamObjectCollection::sinBinBench)
    .Field("forwardZValue", &TeamObjectCollection::forwardZValue);

ENGINE_TYPE(Stadium, Engine::Component)
    .Field("teamObjects", &Stadium::teamObjects)
    .Field("rinkOutOfBoundsObjects", &Stadium::rinkOutOfBoundsObjects)
    .Field("shootoutInvisibleWall", &Stadium::shootoutInvisibleWall)
    .Field("openable", &Stadium::openable)
    .Field("camera", &Stadium::camera);

bool Stadium::IsScene(const std::string& name) {
    // The prefix and the ban on '/', '#' and '.' are tested before Exists is asked, so
    // "stadium_a/b" is refused without a lookup.
    return name.starts_with("stadium_") && name.find_first_of("/#.") == std::string::npos &&
           Engine::Scenes::Exists(name);
}

void Stadium::SetGateOpen(bool open) {
    openable->UpdateActive(open);
    // Collisions are the reverse of the gate, so moving openable directly would leave the two out
    // of step.
    SetPlayersCollideWithBoards(!open);
}

}  // namespace HockeyBase
