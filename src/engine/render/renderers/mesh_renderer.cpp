/*
 * Draws a mesh at its object, either with the renderer's own property block or as an entry in a
 * shared batch.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/core/type_table.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(MeshRenderer, Renderer)
    .Field("Mesh", &MeshRenderer::SharedMesh)
    .Field("IsBatched", &MeshRenderer::IsBatched);

Bounds MeshRenderer::WorldBounds() const {
    return (SharedMesh ? SharedMesh->GetBounds() : Bounds{}).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    // A batch entry takes only the mesh, the first material and the matrix; further materials play
    // no part.
    if (IsBatched)
        return list.AddToBatch(SharedMesh.get(), SharedMaterial().get(), Object().LocalToWorld());
    list.AddSubMeshes({.mesh = SharedMesh.get(),
                       .properties = &GetPropertyBlock(),
                       .model = Object().LocalToWorld()},
                      Materials);
}

}  // namespace Engine
