#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object.
///
///     MeshRenderer: {Mesh: "models/rink#Boards", Materials: [materials/boards]}
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> SharedMesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace Engine
