/*
 * Turns a model in memory into the bytes of a binary glTF. EncodeGlb passes its own copy through
 * MirrorModel and hands it to a Writer, whose constructor builds the whole document and whose
 * Encode serialises it. Nodes, meshes, skins and clips are added in the model's order, so the
 * model's indices stay valid in the file. Vertices, indices, matrices and animation keys all go
 * through AddAccessor into one growing run of bytes, which becomes the file's buffer at the end.
 */
#include "bake/model/glb_writer.h"

#include <algorithm>
#include <span>
#include <sstream>

#include <tiny_gltf.h>

namespace Bake {
namespace {

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

template <typename T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

std::vector<double> Numbers(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

class Writer {
public:
    explicit Writer(const Engine::ModelFile& model) {
        _file.asset.version = "2.0";
        _file.asset.generator = "hockey-bake";
        _file.defaultScene = 0;
        _file.scenes.emplace_back();
        // The nodes must all exist before the first is set, as a child may stand before its parent
        // in the list and SetNode writes to the parent.
        _file.nodes.resize(model.Nodes.size());
        for (std::size_t i = 0; i < model.Nodes.size(); ++i) SetNode(i, model.Nodes[i]);
        for (const auto& mesh : model.Meshes) AddMesh(mesh);
        for (const auto& skin : model.Skins) AddSkin(skin);
        for (const auto& clip : model.Clips) AddClip(clip);
        // Views already refer to buffer 0, which is made here after the last append. A model
        // without data gets no buffer, as glTF does not allow an empty one.
        if (!_bytes.empty()) _file.buffers.emplace_back().data = std::move(_bytes);
    }

    std::vector<std::uint8_t> Encode() const {
        std::ostringstream stream;
        // The flags turn pretty printing off and the binary form on. The string holds raw bytes,
        // zeros included.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, stream, false, true);
        const std::string text = std::move(stream).str();
        return {text.begin(), text.end()};
    }

private:
    // Copies the values as raw memory, so T must be tightly packed and agree with the two type
    // codes. Each call makes a view and an accessor of its own and returns the accessor's index.
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int componentType, int type, int target = 0) {
        // Rounds up to a multiple of 4 to keep floats and 32-bit indices aligned as glTF demands:
        // 6 bytes grow to 8, and 8 stay 8.
        _bytes.resize((_bytes.size() + 3) / 4 * 4);
        auto& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = _bytes.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        _bytes.insert(_bytes.end(), first, first + view.byteLength);

        auto& accessor = _file.accessors.emplace_back();
        accessor.bufferView = LastIndex(_file.bufferViews);
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return LastIndex(_file.accessors);
    }

    void SetNode(std::size_t index, const Engine::ModelNode& source) {
        auto& node = _file.nodes[index];
        const glm::quat& turn = source.Rotation;
        node.name = source.Name;
        node.mesh = source.Mesh;
        node.skin = source.Skin;
        // Values at their default are left out, since glTF assumes the same ones. The quaternion's
        // constructor takes w first, but the file wants it last.
        if (source.Position != glm::vec3(0.0f)) node.translation = Numbers(source.Position);
        if (turn != glm::quat(1, 0, 0, 0)) node.rotation = {turn.x, turn.y, turn.z, turn.w};
        if (source.Scale != glm::vec3(1.0f)) node.scale = Numbers(source.Scale);
        // Roots go into the scene's list, others into their parent's. A parent beyond the end of
        // the list throws through `at`.
        auto& siblings = source.Parent < 0
                             ? _file.scenes[0].nodes
                             : _file.nodes.at(static_cast<std::size_t>(source.Parent)).children;
        siblings.push_back(static_cast<int>(index));
    }

    // Surfaces with the same material name share one entry, added at first use. An empty name
    // gives -1, which means no material.
    int MaterialIndex(const std::string& name) {
        if (name.empty()) return -1;
        const auto found = std::ranges::find(_file.materials, name, &tinygltf::Material::name);
        if (found != _file.materials.end())
            return static_cast<int>(found - _file.materials.begin());
        auto& material = _file.materials.emplace_back();
        material.name = name;
        // glTF takes a missing factor as 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        return LastIndex(_file.materials);
    }

    std::map<std::string, int> AddAttributes(const Engine::ModelMesh& mesh) {
        std::map<std::string, int> attributes;
        // An empty list means that the mesh lacks the attribute. Any other needs one value per
        // vertex, as an index picks the same place in all of them.
        const auto add = [&](const char* name, const auto& values, int componentType, int type) {
            if (values.empty()) return;
            if (values.size() != mesh.Positions.size()) {
                throw Engine::ModelFileError(mesh.Name + ": " + name + " has the wrong length");
            }
            attributes[name] =
                AddAccessor(values, componentType, type, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        // Positions come first because the bounds, which glTF requires for them, go to the last
        // accessor added. AddMesh has already refused a mesh without positions.
        add("POSITION", mesh.Positions, kFloat, TINYGLTF_TYPE_VEC3);
        glm::vec3 low = mesh.Positions[0];
        glm::vec3 high = low;
        for (const auto& position : mesh.Positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        _file.accessors.back().minValues = Numbers(low);
        _file.accessors.back().maxValues = Numbers(high);

        add("NORMAL", mesh.Normals, kFloat, TINYGLTF_TYPE_VEC3);
        add("TEXCOORD_0", mesh.Uv0, kFloat, TINYGLTF_TYPE_VEC2);
        add("TEXCOORD_1", mesh.Uv1, kFloat, TINYGLTF_TYPE_VEC2);
        add("COLOR_0", mesh.Colors, kFloat, TINYGLTF_TYPE_VEC4);
        add("JOINTS_0", mesh.Joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4);
        add("WEIGHTS_0", mesh.Weights, kFloat, TINYGLTF_TYPE_VEC4);
        return attributes;
    }

    void AddMesh(const Engine::ModelMesh& source) {
        if (source.Positions.empty() || source.Surfaces.empty()) {
            throw Engine::ModelFileError(source.Name + ": the mesh is empty");
        }
        tinygltf::Mesh mesh;
        mesh.name = source.Name;
        const auto attributes = AddAttributes(source);
        // Surfaces share the vertex accessors, so their indices need no shift. Each copies its own
        // slice: FirstIndex 6 and IndexCount 3 take indices 6 to 8.
        for (const auto& surface : source.Surfaces) {
            const auto first = source.Indices.begin() + surface.FirstIndex;
            auto& primitive = mesh.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.attributes = attributes;
            primitive.material = MaterialIndex(surface.Material);
            primitive.indices =
                AddAccessor(std::vector(first, first + surface.IndexCount),
                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                            TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        }
        _file.meshes.push_back(std::move(mesh));
    }

    void AddSkin(const Engine::ModelSkin& source) {
        auto& skin = _file.skins.emplace_back();
        skin.joints = source.Joints;
        skin.inverseBindMatrices = AddAccessor(source.InverseBinds, kFloat, TINYGLTF_TYPE_MAT4);
    }

    void AddClip(const Engine::ModelClip& source) {
        using Target = Engine::ModelChannel::Target;
        tinygltf::Animation clip;
        clip.name = source.Name;
        // Channels with exactly equal key times share one accessor within the clip.
        std::map<std::vector<float>, int> timeAccessors;
        for (const auto& channel : source.Channels) {
            auto [times, isNew] = timeAccessors.emplace(channel.Times, 0);
            if (isNew) {
                times->second = AddAccessor(channel.Times, kFloat, TINYGLTF_TYPE_SCALAR);
                // glTF requires bounds for key times. Taking the ends needs at least one key and
                // times in ascending order.
                _file.accessors.back().minValues = {channel.Times.front()};
                _file.accessors.back().maxValues = {channel.Times.back()};
            }
            auto& sampler = clip.samplers.emplace_back();
            sampler.input = times->second;
            sampler.interpolation = channel.Stepped ? "STEP" : "LINEAR";
            // A rotation is written whole, so its four numbers must already be in the order x, y,
            // z, w. Other values are cut to their first three.
            sampler.output = channel.Property == Target::Rotation
                                 ? AddAccessor(channel.Values, kFloat, TINYGLTF_TYPE_VEC4)
                                 : AddAccessor(std::vector<glm::vec3>(channel.Values.begin(),
                                                                      channel.Values.end()),
                                               kFloat, TINYGLTF_TYPE_VEC3);

            auto& link = clip.channels.emplace_back();
            link.sampler = LastIndex(clip.samplers);
            link.target_node = channel.Node;
            link.target_path = channel.Property == Target::Rotation ? "rotation"
                               : channel.Property == Target::Scale  ? "scale"
                                                                    : "translation";
        }
        _file.animations.push_back(std::move(clip));
    }

    tinygltf::Model _file;
    std::vector<unsigned char> _bytes;
};

}  // namespace

std::vector<std::uint8_t> EncodeGlb(Engine::ModelFile model) {
    Engine::MirrorModel(model);
    return Writer(model).Encode();
}

int AddMeshNode(Engine::ModelFile& model, Engine::ModelMesh mesh, int parent, int skin) {
    Engine::ModelNode node;
    node.Name = mesh.Name;
    node.Parent = parent;
    node.Skin = skin;
    // The size before the push is the new mesh's index. The name is copied above because the mesh
    // is moved away next.
    node.Mesh = static_cast<int>(model.Meshes.size());
    model.Meshes.push_back(std::move(mesh));
    model.Nodes.push_back(std::move(node));
    return LastIndex(model.Nodes);
}

}  // namespace Bake
