#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/teams/bench_figure.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace HockeyBase {

class BenchPlayerBake;

/// A seated figure: rigid meshes in a pose baked beforehand. The lists go by its mesh renderers,
/// in child order.
class BenchPlayer : public BenchFigure {
public:
    Engine::Ref<BenchPlayerBake> Bake;
    int BakeIndex = 0;                 ///< which pose; wraps around
    std::vector<int> MaterialIndexes;  ///< into the bench's materials
    std::vector<std::string>
        DefinitionNames;  ///< the part of a player that each takes its looks from

    void TakePose(BenchPoses& poses, int index) override;
    void AssignMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials) override;
    void AssignPlayer(const Player& player) override;

    void OnEnable() override;

private:
    std::vector<Engine::MeshRenderer*> Renderers() const;
};

}  // namespace HockeyBase
