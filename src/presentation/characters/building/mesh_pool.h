#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
}

namespace HockeyBase {

/// Keeps the meshes that were merged for a match's characters until the match is over.
class MeshPool {
public:
    static std::shared_ptr<Engine::Mesh> CreatePooledMesh();
    /// The mesh merged from these, which characters of the same parts share. Empty at first.
    static std::shared_ptr<Engine::Mesh> MergedFrom(
        const std::vector<std::shared_ptr<Engine::Mesh>>& parts);
    /// Lets go of them all; each then ends with the last renderer that shows it.
    static void DestroyPooledMeshes();
};

}  // namespace HockeyBase
