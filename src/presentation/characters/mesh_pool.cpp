/*
 * Adds each new mesh to a list held once per application, which shares ownership with the caller.
 */
#include "presentation/characters/mesh_pool.h"

#include <vector>

#include "engine/core/per_application.h"
#include "engine/render/mesh.h"

namespace HockeyBase::MeshPool {
namespace {

struct Pool {
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
};

}  // namespace

std::shared_ptr<Engine::Mesh> CreatePooledMesh() {
    // `emplace_back` returns the stored pointer, and the caller gets a copy.
    return Engine::PerApplication<Pool>().meshes.emplace_back(std::make_shared<Engine::Mesh>());
}

void DestroyPooledMeshes() {
    Engine::PerApplication<Pool>().meshes.clear();
}

}  // namespace HockeyBase::MeshPool
