#pragma once

#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Draws a mesh at its object.
///
///     MeshRenderer: {Mesh: "models/rink#Boards", Materials: [materials/boards]}
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> SharedMesh;
    /// Shares one draw call with all others like it that have the same mesh and first material.
    /// Its property block is then not used.
    bool IsBatched = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace Engine
