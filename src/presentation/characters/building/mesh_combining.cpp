/*
 * Turns a character's separate skinned parts into a few merged meshes. Parts are first looked up
 * by path, then CombineMeshes renumbers their weights to one shared list of bones, fills or reuses
 * a mesh and hangs a renderer for it below the target. GroupMeshesIntoLODs then takes such
 * renderers, sorted by level, into the target's level-of-detail group. The bone list is built anew
 * for each character even when the mesh comes from the pool.
 */
#include "presentation/characters/building/mesh_combining.h"

#include <algorithm>

#include "engine/render/renderers/lod_group.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/characters/building/bone_hierarchy.h"
#include "presentation/characters/building/mesh_pool.h"

namespace HockeyBase {
namespace {

using Engine::SceneObject;
using Engine::SkinnedMeshRenderer;

/// One bone slot of a merged mesh. Parts share a slot only if they also agree on the bind pose.
struct BoneBinding {
    SceneObject* bone = nullptr;
    Engine::Matrix4 bindPose{1.0f};

    bool operator==(const BoneBinding&) const = default;
};

/// Adds a part's weights, renumbered to the slots of the merged mesh.
void AppendWeights(const SkinnedMeshRenderer& part, const BoneHierarchy& hierarchy,
                   std::vector<BoneBinding>& bindings, std::vector<Engine::BoneWeight>& weights) {
    // The slots map this part's bone numbers to those of the merged mesh. If an earlier part bound
    // hip and spine to slots 0 and 1, a part with spine and head, and the same bind pose for the
    // spine, gets slots 1 and 2, so its weights on bone 1 move to 2.
    const Engine::Mesh& mesh = *part.SharedMesh;
    std::vector<std::uint16_t> slots;
    for (std::size_t i = 0; i < part.Bones.size(); ++i) {
        const BoneBinding binding{hierarchy.GetBoneTransformByName(part.Bones[i]->Name()),
                                  mesh.BindPoses.at(i)};
        slots.push_back(
            static_cast<std::uint16_t>(std::ranges::find(bindings, binding) - bindings.begin()));
        if (slots.back() == bindings.size()) bindings.push_back(binding);
    }
    // Weights are matched to vertices by position in the list. A part with fewer weights than
    // vertices is padded here, or the weights of the next part would slide onto this one's
    // vertices.
    const std::size_t end = weights.size() + mesh.Positions.size();
    for (Engine::BoneWeight weight : mesh.BoneWeights) {
        for (auto& bone : weight.Bones) bone = slots.at(bone);
        weights.push_back(weight);
    }
    weights.resize(end);
}

}  // namespace

SkinnedMeshRenderer* GetMeshRendererFromMeshName(const SceneObject& source,
                                                 std::string_view meshName) {
    const SceneObject* part = source.Find(meshName);
    return part ? part->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
}

Renderers GetMeshRenderers(const SceneObject& source, const std::vector<std::string>& meshNames) {
    Renderers found;
    for (const std::string& name : meshNames) {
        if (auto* renderer = GetMeshRendererFromMeshName(source, name)) found.push_back(renderer);
    }
    return found;
}

SkinnedMeshRenderer& CombineMeshes(SceneObject& target, const Renderers& parts,
                                   const std::string& combinedMeshName,
                                   const MaterialList& materials, const BoneHierarchy& hierarchy,
                                   bool useMeshPool) {
    std::vector<BoneBinding> bindings;
    std::vector<Engine::BoneWeight> weights;
    std::vector<Engine::Mesh::Part> pieces;
    std::vector<std::shared_ptr<Engine::Mesh>> sources;
    Engine::Bounds bounds;
    for (const SkinnedMeshRenderer* part : parts) {
        sources.push_back(part->SharedMesh);
        AppendWeights(*part, hierarchy, bindings, weights);
        pieces.push_back({part->SharedMesh.get()});
        bounds.Include(part->LocalBounds().Min());
        bounds.Include(part->LocalBounds().Max());
    }

    auto mesh = useMeshPool ? MeshPool::MergedFrom(sources) : std::make_shared<Engine::Mesh>();
    // A pooled mesh that already has vertices was filled for an earlier character of the same
    // parts, so the weights gathered above are dropped. The bindings are still needed, because the
    // renderer must point at this character's own bones, in the slot order that the mesh was built
    // with.
    if (mesh->Positions.empty()) {
        mesh->SetAssetName(combinedMeshName);
        mesh->Combine(pieces);
        mesh->BoneWeights = std::move(weights);
        for (const BoneBinding& binding : bindings) mesh->BindPoses.push_back(binding.bindPose);
    }

    auto& renderer =
        SceneObject::Create(combinedMeshName, &target).AddComponent<SkinnedMeshRenderer>();
    for (const BoneBinding& binding : bindings) renderer.Bones.emplace_back(binding.bone);
    renderer.SharedMesh = std::move(mesh);
    renderer.RootBone = hierarchy.GetRootBoneTransform();
    renderer.SetLocalBounds(bounds);
    // A single null in the list leaves the renderer's materials as they were.
    if (std::ranges::count(materials, nullptr) == 0) renderer.Materials = materials;
    return renderer;
}

void GroupMeshesIntoLODs(SceneObject& target, const std::vector<Renderers>& renderersByLevel,
                         const std::vector<float>& lodSettings) {
    auto* group = target.GetComponentInChildren<Engine::LodGroup>();
    if (!group) return;
    // A group of another size loses its old levels and their renderers; one of the right size
    // keeps them and gains the new ones. `renderersByLevel` needs an entry for each setting.
    if (group->Levels.size() != lodSettings.size()) group->Levels.assign(lodSettings.size(), {});
    for (std::size_t level = 0; level < lodSettings.size(); ++level) {
        group->Levels[level].Height = lodSettings[level];
        for (auto* renderer : renderersByLevel[level])
            group->Levels[level].Renderers.emplace_back(renderer);
    }
    group->RecalculateBounds();
}

}  // namespace HockeyBase
