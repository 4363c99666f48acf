#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace HockeyBase {

class Bench;
class Goal;
class Openable;
class RinkOutOfBounds;

/// One end of the rink: what belongs to the side that plays in this direction.
struct TeamObjectCollection {
    Engine::Ref<Goal> goal;  ///< the one it defends
    Engine::Ref<Bench> regularBench;
    Engine::Ref<Bench> sinBinBench;
    float forwardZValue = 1.0f;
};

/// Gathers what a match needs of a stadium scene: what play depends on, from the rink template, and
/// the camera that shows it. What is shown round the play is the presentation's
/// `StadiumAtmosphere`.
class Stadium : public Engine::Component {
public:
    using TeamObjectCollection = HockeyBase::TeamObjectCollection;

    std::vector<TeamObjectCollection> teamObjects;
    std::vector<Engine::Ref<RinkOutOfBounds>> rinkOutOfBoundsObjects;
    Engine::Ref<Engine::SceneObject> shootoutInvisibleWall;
    Engine::Ref<Openable> openable;  ///< the gate
    Engine::Ref<Engine::Camera> camera;

    /// Whether it names one of the game's stadium scenes. Test any name from another user's team.
    static bool IsScene(const std::string& name);

    /// Swings the gate, and lets skaters through the boards while it is open.
    void SetGateOpen(bool open);
};

}  // namespace HockeyBase
