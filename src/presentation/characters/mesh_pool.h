#pragma once

#include <memory>

namespace Engine {
class Mesh;
}

/// Keeps the meshes that were merged for a match's characters until the match is over.
namespace HockeyBase::MeshPool {

std::shared_ptr<Engine::Mesh> CreatePooledMesh();
/// Lets go of them all; each then ends with the last renderer that shows it.
void DestroyPooledMeshes();

}  // namespace HockeyBase::MeshPool
