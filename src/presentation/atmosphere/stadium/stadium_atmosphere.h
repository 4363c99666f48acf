#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

class Crowd;
class GlassWobble;
class Ice;
class LightFlareCollectionFaceCamera;
class Match;
class MatchTimelines;
class StadiumLightManager;
class StadiumRealtimeLighting;
class StadiumRecoloring;
class StadiumRetexturing;
class TextureFrameAnimation;

/// What a stadium scene shows round the play: its cinematics, crowd, lights, glass and boards. It
/// sits beside the scene's `Stadium`; the bare rink has only the cinematics, and any other part
/// may be missing.
class StadiumAtmosphere : public Engine::Component {
public:
    Engine::Ref<MatchTimelines> matchTimelines;
    Engine::Ref<Crowd> crowd;
    Engine::Ref<GlassWobble> glassWobble;
    Engine::Ref<StadiumRecoloring> stadiumRecoloring;
    Engine::Ref<StadiumRetexturing> stadiumRetexturing;
    Engine::Ref<TextureFrameAnimation> stadiumAnimatedBoards;
    std::vector<Engine::Ref<Engine::SceneObject>> jumbotrons;
    std::vector<Engine::Ref<LightFlareCollectionFaceCamera>> lightFlareCollections;
    Engine::Ref<Ice> ice;
    Engine::Ref<StadiumRealtimeLighting> realtimeLighting;
    Engine::Ref<StadiumLightManager> stadiumLightManager;
    Engine::Ref<Engine::SceneObject> iceUnderbox;
};

/// That of the match's stadium.
StadiumAtmosphere& AtmosphereOf(const Match& match);

}  // namespace HockeyBase
