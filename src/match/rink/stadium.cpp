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
    .Field("matchTimelines", &Stadium::matchTimelines)
    .Field("crowd", &Stadium::crowd)
    .Field("glassWobble", &Stadium::glassWobble)
    .Field("stadiumRecoloring", &Stadium::stadiumRecoloring)
    .Field("stadiumRetexturing", &Stadium::stadiumRetexturing)
    .Field("stadiumAnimatedBoards", &Stadium::stadiumAnimatedBoards)
    .Field("jumbotrons", &Stadium::jumbotrons)
    .Field("lightFlareCollections", &Stadium::lightFlareCollections)
    .Field("camera", &Stadium::camera)
    .Field("ice", &Stadium::ice)
    .Field("realtimeLighting", &Stadium::realtimeLighting)
    .Field("stadiumLightManager", &Stadium::stadiumLightManager)
    .Field("iceUnderbox", &Stadium::iceUnderbox);

bool Stadium::IsScene(const std::string& name) {
    return name.starts_with("stadium_") && name.find_first_of("/#.") == std::string::npos &&
           Engine::Scenes::Exists(name);
}

void Stadium::SetGateOpen(bool open) {
    openable->UpdateActive(open);
    SetPlayersCollideWithBoards(!open);
}

}  // namespace HockeyBase
