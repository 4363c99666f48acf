#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace HockeyBase {

/// For measuring a device: as many figures as one instanced draw takes, spread along some lines.
class CrowdTest : public Engine::Component {
public:
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    std::vector<Engine::Ref<Engine::SceneObject>> StartPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> EndPositions;

private:
    void OnStart() override;
    void Update() override;

    std::vector<Engine::Matrix4> matrices;
};

}  // namespace HockeyBase
