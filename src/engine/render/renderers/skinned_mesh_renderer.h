#pragma once

#include <optional>

#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Draws a mesh that bends with up to 64 bones. Without bones it is drawn rigid, at its object.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> SharedMesh;
    /// One for each of the mesh's bind poses. The vertices of a missing one stay with the object.
    std::vector<Ref<SceneObject>> Bones;
    /// Kept in view even if it strays from the bounds.
    Ref<SceneObject> RootBone;

    /// In its own object's space; the mesh's until others are set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }

    /// Fills `result` with the present pose as a rigid mesh in this object's space.
    void BakeMesh(Mesh& result) const;

    /// With room for poses that reach out of the local bounds.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Matrix4 MeshToWorld(std::size_t bone) const;

    std::optional<Bounds> _localBounds;
    std::vector<glm::mat3x4> _boneRows;
};

}  // namespace Engine
