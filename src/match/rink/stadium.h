#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace HockeyBase {

class Bench;
class Crowd;
class GlassWobble;
class Goal;
class Ice;
class LightFlareCollectionFaceCamera;
class MatchTimelines;
class Openable;
class RinkOutOfBounds;
class StadiumLightManager;
class StadiumRealtimeLighting;
class StadiumRecoloring;
class StadiumRetexturing;
class TextureFrameAnimation;

/// One end of the rink: what belongs to the side that plays in this direction.
struct TeamObjectCollection {
    Engine::Ref<Goal> goal;  ///< the one it defends
    Engine::Ref<Bench> regularBench;
    Engine::Ref<Bench> sinBinBench;
    float forwardZValue = 1.0f;
};

/// Gathers what a match needs of a stadium scene. The rink template supplies what play depends on;
/// a scene that builds on it adds the rest, all of which may be missing.
class Stadium : public Engine::Component {
public:
    using TeamObjectCollection = HockeyBase::TeamObjectCollection;

    std::vector<TeamObjectCollection> teamObjects;
    std::vector<Engine::Ref<RinkOutOfBounds>> rinkOutOfBoundsObjects;
    Engine::Ref<Engine::SceneObject> shootoutInvisibleWall;
    Engine::Ref<Openable> openable;  ///< the gate
    Engine::Ref<MatchTimelines> matchTimelines;

    Engine::Ref<Crowd> crowd;
    Engine::Ref<GlassWobble> glassWobble;
    Engine::Ref<StadiumRecoloring> stadiumRecoloring;
    Engine::Ref<StadiumRetexturing> stadiumRetexturing;
    Engine::Ref<TextureFrameAnimation> stadiumAnimatedBoards;
    std::vector<Engine::Ref<Engine::SceneObject>> jumbotrons;
    std::vector<Engine::Ref<LightFlareCollectionFaceCamera>> lightFlareCollections;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Ice> ice;
    Engine::Ref<StadiumRealtimeLighting> realtimeLighting;
    Engine::Ref<StadiumLightManager> stadiumLightManager;
    Engine::Ref<Engine::SceneObject> iceUnderbox;

    /// Whether it names one of the game's stadium scenes. Test any name from another user's team.
    static bool IsScene(const std::string& name);

    /// Swings the gate, and lets skaters through the boards while it is open.
    void SetGateOpen(bool open);
};

}  // namespace HockeyBase
