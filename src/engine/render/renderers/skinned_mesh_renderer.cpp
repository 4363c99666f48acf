/*
 * Poses a mesh by its bones, either for drawing or as a baked rigid mesh. Both paths get each
 * bone's matrix from MeshToWorld: Submit passes them on in world space, while BakeMesh brings them
 * into the object's space and blends the vertices itself. World bounds are estimated from the
 * local bounds and the root bone, not from the posed vertices.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"

#include "engine/core/type_table.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(SkinnedMeshRenderer, Renderer)
    .Field("Mesh", &SkinnedMeshRenderer::SharedMesh)
    .Field("Bones", &SkinnedMeshRenderer::Bones)
    .Field("RootBone", &SkinnedMeshRenderer::RootBone);

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (_localBounds) return *_localBounds;
    return SharedMesh ? SharedMesh->GetBounds() : Bounds{};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds = LocalBounds().Transformed(Object().LocalToWorld());
    // Measured before the root bone is included, so a stray root does not inflate the margin.
    // Extents of (1, 2, 2) have a reach of 3 and grow to (4, 5, 5).
    const float reach = Length(bounds.extents);
    if (RootBone) bounds.Include(RootBone->Position());
    bounds.extents += reach;
    return bounds;
}

Matrix4 SkinnedMeshRenderer::MeshToWorld(std::size_t bone) const {
    // SharedMesh is read unchecked, so callers test it first. In BakeMesh this fallback cancels
    // against worldToLocal, which leaves the vertex where it was.
    if (bone >= Bones.size() || bone >= SharedMesh->BindPoses.size() || !Bones[bone]) {
        return Object().LocalToWorld();
    }
    return Bones[bone]->LocalToWorld() * SharedMesh->BindPoses[bone];
}

void SkinnedMeshRenderer::BakeMesh(Mesh& result) const {
    if (!SharedMesh) return result.Clear();

    const Matrix4 worldToLocal = glm::inverse(Object().LocalToWorld());
    std::vector<Matrix4> bones;
    for (std::size_t i = 0; i < SharedMesh->BindPoses.size(); ++i) {
        bones.push_back(worldToLocal * MeshToWorld(i));
    }

    result = *SharedMesh;
    for (std::size_t i = 0; i < result.BoneWeights.size(); ++i) {
        const auto& [indices, weights] = result.BoneWeights[i];
        Matrix4 blend(0.0f);
        for (std::size_t k = 0; k < weights.size(); ++k) {
            if (indices[k] < bones.size()) blend += bones[indices[k]] * weights[k];
        }
        result.Positions.at(i) = blend * Vector4(result.Positions.at(i), 1);
        if (i < result.Normals.size()) {
            result.Normals[i] = Normalized(glm::mat3(blend) * result.Normals[i]);
        }
    }
    result.BoneWeights.clear();
    result.BindPoses.clear();
    result.MarkChanged();
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh) return;
    _boneRows.resize(Bones.empty() ? 0 : SharedMesh->BindPoses.size());
    for (std::size_t i = 0; i < _boneRows.size(); ++i) {
        // Transposing turns the matrix's rows into columns, and mat3x4 drops the fourth, which is
        // (0, 0, 0, 1) for an affine matrix.
        _boneRows[i] = glm::mat3x4(glm::transpose(MeshToWorld(i)));
    }
    list.AddSubMeshes({.mesh = SharedMesh.get(),
                       .properties = &GetPropertyBlock(),
                       .model = Object().LocalToWorld(),
                       .bones = _boneRows},
                      Materials);
}

}  // namespace Engine
