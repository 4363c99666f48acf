/*
 * Registers the parts of a stadium's presentation by name, so that a scene can fill them in, and
 * gives other code one way to reach them from a match.
 */
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/stadium.h"

namespace HockeyBase {

ENGINE_TYPE(StadiumAtmosphere, Engine::Component)
    .Field("matchTimelines", &StadiumAtmosphere::matchTimelines)
    .Field("crowd", &StadiumAtmosphere::crowd)
    .Field("glassWobble", &StadiumAtmosphere::glassWobble)
    .Field("stadiumRecoloring", &StadiumAtmosphere::stadiumRecoloring)
    .Field("stadiumRetexturing", &StadiumAtmosphere::stadiumRetexturing)
    .Field("stadiumAnimatedBoards", &StadiumAtmosphere::stadiumAnimatedBoards)
    .Field("jumbotrons", &StadiumAtmosphere::jumbotrons)
    .Field("lightFlareCollections", &StadiumAtmosphere::lightFlareCollections)
    .Field("ice", &StadiumAtmosphere::ice)
    .Field("realtimeLighting", &StadiumAtmosphere::realtimeLighting)
    .Field("stadiumLightManager", &StadiumAtmosphere::stadiumLightManager)
    .Field("iceUnderbox", &StadiumAtmosphere::iceUnderbox);

// Goes from the match to its stadium and looks for the component on the same scene object. Both
// must exist, since a reference is returned; the caller still has to check the single parts for
// null.
StadiumAtmosphere& AtmosphereOf(const Match& match) {
    return *match.GetStadium()->Object().GetComponent<StadiumAtmosphere>();
}

}  // namespace HockeyBase
