#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace HockeyBase {

class BenchPlayerBake;
class Player;

/// A seated figure: rigid meshes in a pose baked beforehand. The lists go by its mesh renderers,
/// in child order.
class BenchPlayer : public Engine::Component {
public:
    Engine::Ref<BenchPlayerBake> Bake;
    int BakeIndex = 0;                 ///< which pose; wraps around
    std::vector<int> MaterialIndexes;  ///< into the bench's materials
    std::vector<std::string>
        DefinitionNames;  ///< the part of a player that each takes its looks from

    void AssignMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials);
    void AssignPlayer(const Player& player);

    void OnEnable() override;

private:
    std::vector<Engine::MeshRenderer*> Renderers() const;
};

}  // namespace HockeyBase
