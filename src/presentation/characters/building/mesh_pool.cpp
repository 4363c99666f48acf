/*
 * Holds the merged meshes of the running application, both in a plain list and by the parts they
 * came from.
 */
#include "presentation/characters/building/mesh_pool.h"

#include <map>

#include "engine/core/per_application.h"
#include "engine/render/assets/mesh.h"

namespace HockeyBase {
namespace {

struct Pool {
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    std::map<std::vector<std::shared_ptr<Engine::Mesh>>, std::shared_ptr<Engine::Mesh>> byParts;
};

}  // namespace

std::shared_ptr<Engine::Mesh> MeshPool::CreatePooledMesh() {
    return Engine::PerApplication<Pool>().meshes.emplace_back(std::make_shared<Engine::Mesh>());
}

std::shared_ptr<Engine::Mesh> MeshPool::MergedFrom(
    const std::vector<std::shared_ptr<Engine::Mesh>>& parts) {
    // Parts are compared by address and in order, so the same parts in another order get another
    // mesh. A new one is returned empty, for the caller to fill.
    auto& merged = Engine::PerApplication<Pool>().byParts[parts];
    if (!merged) merged = CreatePooledMesh();
    return merged;
}

void MeshPool::DestroyPooledMeshes() {
    Engine::PerApplication<Pool>() = {};
}

}  // namespace HockeyBase
