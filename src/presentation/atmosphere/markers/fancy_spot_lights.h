#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Mesh;
}

namespace HockeyBase {

/// Dazzles a camera that looks straight at one of the lamps. The glows are one mesh in world
/// space, so this object must stand at the origin.
class FancySpotLights : public Engine::Component {
public:
    /// Its children that have a mesh renderer are the lamps.
    Engine::Ref<Engine::SceneObject> spotLightsParent;

private:
    void OnStart() override;
    void LateUpdate() override;
    void collectionAllSpotLights();
    void AddGlow(const Engine::SceneObject& camera, Engine::Vector3 centre, float size);

    std::vector<Engine::Ref<Engine::SceneObject>> spotLights;
    std::shared_ptr<Engine::Mesh> mGlowMesh;
};

}  // namespace HockeyBase
