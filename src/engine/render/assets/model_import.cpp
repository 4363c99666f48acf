// Model files as meshes ("models/rink#Boards") and as templates ("from: models/rink").

#include "engine/content/formats/model_file.h"
#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/shader.h"
#include "engine/render/gpu/shader_prelude.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr const char* kExtension = ".glb";

// The material for surfaces that name none or whose named one comes back null. They share this one
// object, so a change to it shows on each of them.
struct PlainMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("lit"));
};

std::shared_ptr<const ModelFile> ModelOf(const ResourceFile& file) {
    try {
        return SharedModelFile(file.path);
    } catch (const ModelFileError& fault) {
        // Rethrown as the content system's own error type, with the message kept.
        throw ContentError(fault.what());
    }
}

std::shared_ptr<Mesh> MakeMesh(const ModelMesh& source) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetAssetName(source.Name);
    mesh->Positions = source.Positions;
    mesh->Normals = source.Normals;
    mesh->Uvs = source.Uv0;
    mesh->Uvs2 = source.Uv1;
    mesh->Indices = source.Indices;
    for (const Vector4& color : source.Colors) {
        mesh->Colors.push_back({color.r, color.g, color.b, color.a});
    }
    // Joints and weights are paired by vertex; if one list is longer, its surplus is ignored.
    for (std::size_t i = 0; i < std::min(source.Joints.size(), source.Weights.size()); ++i) {
        const glm::u16vec4& joints = source.Joints[i];
        const Vector4& weights = source.Weights[i];
        mesh->BoneWeights.push_back({{joints.x, joints.y, joints.z, joints.w},
                                     {weights.x, weights.y, weights.z, weights.w}});
    }
    // Sub-meshes keep the order of the surfaces, which `AssignMaterials` relies on.
    for (const ModelSurface& surface : source.Surfaces) {
        mesh->SubMeshes.push_back({surface.FirstIndex, surface.IndexCount});
    }
    return mesh;
}

std::shared_ptr<Mesh> LoadMesh(const ResourceFile& file) {
    const auto model = ModelOf(file);
    for (const ModelMesh& mesh : model->Meshes) {
        // Without a part name the first mesh is taken. Among meshes of the same name the first one
        // wins.
        if (file.part.empty() || mesh.Name == file.part) return MakeMesh(mesh);
    }
    throw ContentError(fmt::format("{}: there is no mesh '{}'", file.path.string(), file.part));
}

void AssignMaterials(Renderer& renderer, const ModelMesh& mesh) {
    // Adds exactly one material per surface, so that material i belongs to sub-mesh i. Skipping a
    // surface would shift the materials after it.
    for (const ModelSurface& surface : mesh.Surfaces) {
        auto named =
            surface.Material.empty() ? nullptr : Resources::Load<Material>(surface.Material);
        renderer.Materials.push_back(named ? named : PerApplication<PlainMaterial>().material);
    }
}

// `nodes` holds the created objects by node number, which is how a skin names its joints.
SkinnedMeshRenderer& AddSkinned(SceneObject& object, const ModelMesh& mesh, const ModelSkin& skin,
                                const std::vector<SceneObject*>& nodes) {
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    // Each skinned node gets a mesh of its own, because the bind poses written into it belong to
    // the skin, and two nodes may use one mesh with different skins.
    renderer.SharedMesh = MakeMesh(mesh);
    renderer.SharedMesh->BindPoses = skin.InverseBinds;
    // The order of the joints must be kept: the bone numbers in the vertex weights are positions
    // in this list.
    for (const int joint : skin.Joints) renderer.Bones.emplace_back(nodes[joint]);
    // Parents come before their children in the node list, so the joint with the lowest number
    // cannot lie beneath another joint.
    if (!skin.Joints.empty()) renderer.RootBone = nodes[std::ranges::min(skin.Joints)];
    return renderer;
}

// Builds the hierarchy in two passes: first an object for each node, then the renderers. A skin
// may name joints that come later in the list than the node using it, so every object must exist
// before the first renderer is added.
void BuildTemplate(const ResourceFile& file, SceneObject& root) {
    const auto model = ModelOf(file);
    // Checked before any object is created, so a skin with too many bones fails with `root` still
    // unchanged.
    for (const ModelSkin& skin : model->Skins) {
        if (std::ssize(skin.Joints) <= Gpu::kMaxBones) continue;
        throw ContentError(
            fmt::format("{}: a skin has more than {} bones", file.path.string(), Gpu::kMaxBones));
    }

    std::vector<SceneObject*> objects;
    for (const ModelNode& node : model->Nodes) {
        // A parent must precede its children, as its object is looked up among those already made.
        // A negative parent hangs the node from `root`.
        SceneObject& object =
            SceneObject::Create(node.Name, node.Parent < 0 ? &root : objects[node.Parent]);
        object.SetLocalPose(node.Position, node.Rotation);
        object.SetLocalScale(node.Scale);
        objects.push_back(&object);
    }

    // One slot for each mesh of the file, filled at first use. Three rigid nodes showing the same
    // mesh thus share a single `Mesh`.
    std::vector<std::shared_ptr<Mesh>> rigidMeshes(model->Meshes.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ModelNode& node = model->Nodes[i];
        // A node without a mesh remains a bare object, for instance a joint or a group.
        if (node.Mesh < 0) continue;
        const ModelMesh& mesh = model->Meshes[node.Mesh];
        if (node.Skin >= 0) {
            AssignMaterials(AddSkinned(*objects[i], mesh, model->Skins[node.Skin], objects), mesh);
            continue;
        }
        if (!rigidMeshes[node.Mesh]) rigidMeshes[node.Mesh] = MakeMesh(mesh);
        auto& renderer = objects[i]->AddComponent<MeshRenderer>();
        renderer.SharedMesh = rigidMeshes[node.Mesh];
        AssignMaterials(renderer, mesh);
    }
}

const TemplateImporter kImporter(kExtension, &BuildTemplate);

}  // namespace

// The loader answers for the same extension as `kImporter`, so one model file serves both as
// meshes and as a template.
ENGINE_TYPE(Mesh, Asset)
    .Field("Positions", &Mesh::Positions)
    .Field("Normals", &Mesh::Normals)
    .Field("Colors", &Mesh::Colors)
    .Field("Uvs", &Mesh::Uvs)
    .Field("Indices", &Mesh::Indices)
    .Loader({kExtension}, &LoadMesh);

}  // namespace Engine
