/*
 * Turns the bytes of a binary glTF into a ModelFile in the game's axes and keeps the result for
 * sharing. Parse checks the container and hands it to tinygltf; ReadNodes then reorders the nodes,
 * and the table it returns translates node numbers for skins and clips. Vertex, index, bind pose
 * and key data is read through Accessor, and whatever the readers refuse surfaces as
 * ModelFileError. MirrorModel runs last, because the readers work in the file's own axes.
 * SharedModelFile and ReadModelFileAhead meet in two process-wide maps, one of finished models and
 * one of reads not yet collected.
 */
#include "engine/content/formats/model_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>

#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/files.h"

namespace Engine {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw ModelFileError(complaint);
}

// A negative index, which tinygltf uses for an absent reference, throws as well, so callers test
// optional references before they come here.
template <typename T>
const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "index out of range");
    return list[static_cast<std::size_t>(index)];
}

// Copies the bytes instead of casting the pointer, since a value in the file need not be aligned
// for T.
template <typename T>
double ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized) return static_cast<double>(value);
    // Scales by the largest value of T: an unsigned byte of 51 becomes 51 / 255 = 0.2. Signed
    // types reach one step further down, so a byte of -128 would give -1.008 and is held at -1.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

// The normalized flag is dropped for 32-bit integers and floats, which come back at face value. A
// double holds each of these types exactly, so indices survive the trip.
double ReadComponent(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        default: throw ModelFileError("unknown component type");
    }
}

/// A bounds-checked view of one accessor's numbers.
class Accessor {
public:
    // Proves once that the whole accessor lies inside its buffer, so that Number can compute
    // addresses without further checks. An accessor without a buffer view has index -1 there and
    // is refused by At.
    Accessor(const tinygltf::Model& file, int index) : _source(At(file.accessors, index)) {
        Require(!_source.sparse.isSparse, "sparse accessors are not supported");
        const auto& view = At(file.bufferViews, _source.bufferView);
        const auto& data = At(file.buffers, view.buffer).data;
        const int size =
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(_source.componentType));
        _width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(_source.type));
        Require(size > 0 && _width > 0, "unknown accessor type");
        _size = static_cast<std::size_t>(size);
        const std::size_t element = _size * static_cast<std::size_t>(_width);
        // A stride of 0 means that the elements are packed tightly.
        _stride = view.byteStride != 0 ? view.byteStride : element;

        // Compares by subtraction, because offset + length could wrap around for huge values and
        // pass.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a view leaves its buffer");
        Require(_source.byteOffset <= view.byteLength, "an accessor leaves its view");
        const std::size_t room = view.byteLength - _source.byteOffset;
        // The last element needs only its own bytes, not a full stride. With 12-byte elements, a
        // stride of 16 and 44 bytes of room, (44 - 12) / 16 = 2, so three elements fit and the
        // last ends at byte 44. Count() > 0 must be tested first, or Count() - 1 would wrap; it is
        // also what keeps key times from being empty.
        Require(Count() > 0 && element <= room && Count() - 1 <= (room - element) / _stride,
                "an accessor leaves its view");
        _bytes = data.data() + view.byteOffset + _source.byteOffset;
    }

    std::size_t Count() const { return _source.count; }
    int Width() const { return _width; }

    // `element` has to be below Count(), which the callers see to; only the component is checked
    // here. Asking a narrow accessor for a component it lacks throws, so a bind matrix with fewer
    // than 16 numbers is caught here.
    double Number(std::size_t element, int component) const {
        Require(component < _width, "an accessor has too few components");
        const double value =
            ReadComponent(_bytes + element * _stride + static_cast<std::size_t>(component) * _size,
                          _source.componentType, _source.normalized);
        Require(std::isfinite(value), "a number is not finite");
        return value;
    }

    /// Components that the file leaves out keep their value in `rest`.
    glm::vec4 Vector(std::size_t element, glm::vec4 rest = glm::vec4(0.0f)) const {
        for (int i = 0; i < std::min(_width, 4); ++i) {
            rest[i] = static_cast<float>(Number(element, i));
        }
        return rest;
    }

private:
    // Refers into the parsed model, which must outlive this view.
    const tinygltf::Accessor& _source;
    const unsigned char* _bytes = nullptr;
    std::size_t _size = 0;
    // Bytes from the start of one element to the start of the next; larger than an element when
    // attributes are interleaved.
    std::size_t _stride = 0;
    int _width = 0;
};

/// Keeps `values` empty or `total` long, though primitives may differ in their attributes.
template <typename T>
void AppendAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                     const char* name, std::size_t first, std::size_t total, glm::vec4 absent,
                     std::vector<T>& values) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) {
        // An attribute that no primitive has had so far stays empty. Once one has had it, later
        // primitives without it are padded to keep the length equal to that of the positions.
        if (!values.empty()) values.resize(total, T(absent));
        return;
    }
    const Accessor accessor(file, found->second);
    Require(first + accessor.Count() == total, "attributes differ in length");
    // Also fills in for earlier primitives that lacked the attribute. If the first had 4 vertices
    // without normals and this one has 3 with them, the array grows from 0 to 7: places 0 to 3
    // keep `absent`, and 4 to 6 are overwritten below.
    values.resize(total, T(absent));
    for (std::size_t i = 0; i < accessor.Count(); ++i) {
        glm::vec4 value = accessor.Vector(i, absent);
        // Converting a float outside the range of a 16-bit integer is undefined, so joints are
        // clamped first. Joint numbers that are too large for the skin are caught later by
        // CheckNodeReferences.
        if constexpr (std::is_same_v<T, glm::u16vec4>) value = glm::clamp(value, 0.0f, 65535.0f);
        values[first + i] = T(value);
    }
}

void AppendVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                    std::size_t count, ModelMesh& mesh) {
    // Taken before the positions grow, because the other attributes need the same start.
    const std::size_t first = mesh.Positions.size();
    const auto append = [&](const char* name, glm::vec4 absent, auto& values) {
        AppendAttribute(file, primitive, name, first, first + count, absent, values);
    };
    const glm::vec4 zero(0.0f);
    append("POSITION", zero, mesh.Positions);
    append("NORMAL", {0, 1, 0, 0}, mesh.Normals);
    append("TEXCOORD_0", zero, mesh.Uv0);
    append("TEXCOORD_1", zero, mesh.Uv1);
    // White with full alpha leaves a colour unchanged when multiplied; a file that gives only
    // three components gets its alpha of 1 from here too.
    append("COLOR_0", glm::vec4(1.0f), mesh.Colors);
    append("JOINTS_0", zero, mesh.Joints);
    append("WEIGHTS_0", zero, mesh.Weights);
}

// Indices in the file count from the primitive's own first vertex, while the mesh has one joint
// vertex list, so each is shifted by `firstVertex`: index 2 of a primitive that starts at vertex 4
// becomes 6. Without an index list the vertices are taken in order.
void AppendIndices(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                   std::size_t firstVertex, std::size_t vertexCount, ModelMesh& mesh) {
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < vertexCount; ++i) {
            mesh.Indices.push_back(static_cast<std::uint32_t>(firstVertex + i));
        }
        return;
    }
    const Accessor indices(file, primitive.indices);
    for (std::size_t i = 0; i < indices.Count(); ++i) {
        const double index = indices.Number(i, 0);
        // Checked against this primitive's own count before the shift, so an index cannot land in
        // the vertices of another primitive.
        Require(index >= 0 && index < static_cast<double>(vertexCount), "a vertex is missing");
        mesh.Indices.push_back(
            static_cast<std::uint32_t>(firstVertex + static_cast<std::size_t>(index)));
    }
}

ModelMesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    ModelMesh mesh;
    mesh.Name = source.name;
    // Primitives that name the same accessors for the same attributes share one copy of the
    // vertices; the value is where that copy starts.
    std::map<std::map<std::string, int>, std::size_t> firstVertexOf;
    for (const auto& primitive : source.primitives) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto positions = primitive.attributes.find("POSITION");
        Require(positions != primitive.attributes.end(), "a mesh has no positions");
        const std::size_t count = Accessor(file, positions->second).Count();
        // The size is read before AppendVertices runs, so a new entry holds the start of the
        // vertices about to be added. For a known set of attributes emplace changes nothing and
        // returns the earlier start.
        const auto [entry, isNew] =
            firstVertexOf.emplace(primitive.attributes, mesh.Positions.size());
        if (isNew) AppendVertices(file, primitive, count, mesh);

        ModelSurface surface;
        if (primitive.material >= 0) surface.Material = At(file.materials, primitive.material).name;
        surface.FirstIndex = static_cast<std::uint32_t>(mesh.Indices.size());
        AppendIndices(file, primitive, entry->second, count, mesh);
        surface.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - surface.FirstIndex;
        // Besides refusing broken triangles, this keeps each surface's start at a multiple of 3,
        // which MirrorModel relies on when it walks the mesh's indices in threes.
        Require(surface.IndexCount % 3 == 0, "a triangle is incomplete");
        mesh.Surfaces.push_back(std::move(surface));
    }
    // Both arrays are either empty or as long as the positions, so unequal sizes mean that one of
    // them is absent.
    Require(mesh.Joints.size() == mesh.Weights.size(), "joints and weights do not pair");
    return mesh;
}

// A node carries either a matrix or separate parts. The matrix is stored column by column: numbers
// 0, 4 and 8 start the axes and 12 starts the position. Parts that the file leaves out keep the
// defaults of ModelNode.
void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
    const auto column = [](const std::vector<double>& v, std::size_t at) {
        return glm::vec3(glm::dvec3(v[at], v[at + 1], v[at + 2]));
    };
    if (source.matrix.size() == 16) {
        const glm::mat3 axes(column(source.matrix, 0), column(source.matrix, 4),
                             column(source.matrix, 8));
        // A quaternion cannot hold a reflection, so a mirrored matrix gets a negative x scale.
        // Axes (-2,0,0), (0,1,0), (0,0,1) have determinant -2 and give scale (-2,1,1); dividing by
        // it leaves the identity as rotation.
        const float handedness = glm::determinant(axes) < 0 ? -1.0f : 1.0f;
        node.Position = column(source.matrix, 12);
        node.Scale = {handedness * glm::length(axes[0]), glm::length(axes[1]),
                      glm::length(axes[2])};
        // The axes are divided by the scale next, so none of its parts may be 0.
        Require(node.Scale.x * node.Scale.y * node.Scale.z != 0, "a node's matrix is flat");
        node.Rotation = glm::quat_cast(
            glm::mat3(axes[0] / node.Scale.x, axes[1] / node.Scale.y, axes[2] / node.Scale.z));
        return;
    }
    if (source.translation.size() == 3) node.Position = column(source.translation, 0);
    if (source.scale.size() == 3) node.Scale = column(source.scale, 0);
    if (source.rotation.size() == 4) {
        // The file stores x, y, z, w, whereas this constructor takes w first.
        node.Rotation =
            glm::quat(static_cast<float>(source.rotation[3]), column(source.rotation, 0));
    }
}

/// Lists the nodes with parents first, and returns where each of the file's nodes went.
std::vector<int> ReadNodes(const tinygltf::Model& file, ModelFile& model) {
    std::vector<int> parents(file.nodes.size(), -1);
    for (std::size_t i = 0; i < file.nodes.size(); ++i) {
        for (const int child : file.nodes[i].children) {
            // At also rejects a child number out of range, before the write below uses it
            // unchecked.
            Require(At(parents, child) < 0, "a node has two parents");
            parents[static_cast<std::size_t>(child)] = static_cast<int>(i);
        }
    }
    std::vector<int> places(file.nodes.size(), -1);
    for (std::size_t i = 0; i < file.nodes.size(); ++i) {
        std::vector<int> unplaced;
        // Climbs from node i to the nearest ancestor already placed, then the loop below places
        // the chain from the top down. If node 0 is a child of node 2 among three nodes, the chain
        // is 0, 2; node 2 goes to place 0, node 0 to place 1 and later node 1 to place 2, so the
        // result is {1, 2, 0}.
        for (int n = static_cast<int>(i); n >= 0 && At(places, n) < 0; n = At(parents, n)) {
            unplaced.push_back(n);
            // A chain longer than the number of nodes must have visited one twice; without this a
            // cycle would never end.
            Require(unplaced.size() <= file.nodes.size(), "a node is its own ancestor");
        }
        for (; !unplaced.empty(); unplaced.pop_back()) {
            const auto& source = At(file.nodes, unplaced.back());
            const int parent = At(parents, unplaced.back());
            ModelNode node;
            node.Name = source.name;
            node.Parent = parent < 0 ? -1 : At(places, parent);
            // Mesh and skin numbers need no translation, since ReadModelFile keeps both lists in
            // file order. Their range is checked in CheckNodeReferences.
            node.Mesh = std::max(source.mesh, -1);
            node.Skin = std::max(source.skin, -1);
            ReadPlacement(source, node);
            places[static_cast<std::size_t>(unplaced.back())] =
                static_cast<int>(model.Nodes.size());
            model.Nodes.push_back(std::move(node));
        }
    }
    return places;
}

// Joints are translated to the new node order. Inverse binds stay the identity if the file has
// none, and surplus matrices are ignored.
ModelSkin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source,
                   const std::vector<int>& places) {
    ModelSkin skin;
    for (const int joint : source.joints) skin.Joints.push_back(At(places, joint));
    skin.InverseBinds.assign(skin.Joints.size(), glm::mat4(1.0f));
    if (source.inverseBindMatrices < 0) return skin;

    const Accessor matrices(file, source.inverseBindMatrices);
    Require(matrices.Count() >= skin.Joints.size(), "a joint has no bind pose");
    for (std::size_t i = 0; i < skin.Joints.size(); ++i) {
        for (int k = 0; k < 16; ++k) {
            // Both the file and glm store columns first: number 13 goes to column 3, row 1, the y
            // of the translation.
            skin.InverseBinds[i][k / 4][k % 4] = static_cast<float>(matrices.Number(i, k));
        }
    }
    return skin;
}

ModelClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source,
                   const std::vector<int>& places) {
    using Target = ModelChannel::Target;
    ModelClip clip;
    clip.Name = source.name;
    for (const auto& link : source.channels) {
        // Weights drive morph targets, for which ModelChannel has no property.
        if (link.target_path == "weights") continue;
        const auto& sampler = At(source.samplers, link.sampler);
        ModelChannel channel;
        channel.Node = At(places, link.target_node);
        channel.Property = link.target_path == "rotation" ? Target::Rotation
                           : link.target_path == "scale"  ? Target::Scale
                                                          : Target::Position;
        channel.Stepped = sampler.interpolation == "STEP";

        // A spline key is (in-tangent, value, out-tangent); only the value is kept.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const Accessor times(file, sampler.input);
        const Accessor values(file, sampler.output);
        Require(values.Count() == times.Count() * perKey, "keys and values do not pair");
        for (std::size_t i = 0; i < times.Count(); ++i) {
            channel.Times.push_back(static_cast<float>(times.Number(i, 0)));
            // The middle of a spline's three vectors is the value: key 2 is read from element 2 *
            // 3 + 1 = 7. With one vector per key, perKey / 2 is 0 and the element is i itself.
            // Positions and scales have three components, so their w stays 0.
            channel.Values.push_back(values.Vector(i * perKey + perKey / 2));
        }
        // Equal neighbouring times pass; a step backwards does not.
        Require(std::ranges::is_sorted(channel.Times), "keys are out of order");
        clip.Channels.push_back(std::move(channel));
    }
    return clip;
}

// Needs nodes, meshes and skins to be complete. Looking up the skin and mesh through At is itself
// the range check, so it happens even for a node that has just one of them. Joint numbers mean
// something only together with a skin, hence the check per node rather than per mesh.
void CheckNodeReferences(const ModelFile& model) {
    for (const auto& node : model.Nodes) {
        const ModelSkin* skin = node.Skin >= 0 ? &At(model.Skins, node.Skin) : nullptr;
        const ModelMesh* mesh = node.Mesh >= 0 ? &At(model.Meshes, node.Mesh) : nullptr;
        if (!skin || !mesh) continue;
        for (const auto& joints : mesh->Joints) {
            Require(std::max({joints.x, joints.y, joints.z, joints.w}) < skin->Joints.size(),
                    "a vertex names a joint that its skin lacks");
        }
    }
}

/// The library trusts the chunk lengths, so they are checked before it sees them.
void CheckChunks(std::span<const std::uint8_t> glb) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    // Reading the length at byte 8 is allowed only once the size is known to be at least 20 bytes.
    // Since the stored length has 32 bits and must equal the real size, Parse can later narrow the
    // size without loss.
    Require(glb.size() >= kFileHeader + kChunkHeader &&
                ReadAs<std::uint32_t>(&glb[8], false) == static_cast<double>(glb.size()),
            "the file's length is wrong");
    for (std::size_t at = kFileHeader; at < glb.size();) {
        Require(glb.size() - at >= kChunkHeader, "a chunk is cut short");
        const auto length = static_cast<std::size_t>(ReadAs<std::uint32_t>(&glb[at], false));
        // The test above guarantees that this subtraction does not wrap, and passing this one
        // keeps `at` within the file.
        Require(length <= glb.size() - at - kChunkHeader, "a chunk is cut short");
        at += kChunkHeader + length;
    }
}

tinygltf::Model Parse(std::span<const std::uint8_t> glb) {
    CheckChunks(glb);
    tinygltf::TinyGLTF parser;
    // Pictures come from materials, and a model may not reach for other files.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
    parser.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    try {
        if (parser.LoadBinaryFromMemory(&file, &error, &warning, glb.data(),
                                        static_cast<unsigned int>(glb.size()))) {
            return file;
        }
    } catch (const std::exception& failure) {
        // Exceptions from the library are turned into ModelFileError, so that LoadModelFile can
        // add the path to them.
        error = failure.what();
    }
    throw ModelFileError(error);
}

// The pointer leads into the list and holds only until the list changes. With duplicate names the
// first one wins.
template <typename T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::Name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Takes the last key of each channel as its latest, which holds because times are sorted; a
// channel without keys must not get here. A clip without channels lasts 0 seconds.
float ModelClip::Duration() const {
    float duration = 0.0f;
    for (const auto& channel : Channels) duration = std::max(duration, channel.Times.back());
    return duration;
}

int ModelFile::FindNode(std::string_view name) const {
    const ModelNode* node = FindNamed(Nodes, name);
    return node ? static_cast<int>(node - Nodes.data()) : -1;
}

const ModelMesh* ModelFile::FindMesh(std::string_view name) const {
    return FindNamed(Meshes, name);
}

// Walks from the node up to its root and multiplies each parent on the left, so the node's own
// transform acts first. A child at x = 1 under a parent with scale 2 and x = 3 has its origin at 2
// * 1 + 3 = 5. A node of -1 gives the identity.
glm::mat4 ModelFile::RestMatrix(int node) const {
    glm::mat4 matrix(1.0f);
    for (; node >= 0; node = At(Nodes, node).Parent) {
        const ModelNode& step = At(Nodes, node);
        matrix = glm::translate(glm::mat4(1.0f), step.Position) * glm::mat4_cast(step.Rotation) *
                 glm::scale(glm::mat4(1.0f), step.Scale) * matrix;
    }
    return matrix;
}

void MirrorModel(ModelFile& model) {
    for (auto& node : model.Nodes) {
        node.Position.x = -node.Position.x;
        // Mirroring along x keeps turns about x and reverses those about y and z. The braces take
        // w first, unlike channel values, where w is last.
        node.Rotation = {node.Rotation.w, node.Rotation.x, -node.Rotation.y, -node.Rotation.z};
    }
    for (auto& mesh : model.Meshes) {
        for (auto& position : mesh.Positions) position.x = -position.x;
        for (auto& normal : mesh.Normals) normal.x = -normal.x;
        for (auto& uv : mesh.Uv0) uv.y = 1.0f - uv.y;
        for (auto& uv : mesh.Uv1) uv.y = 1.0f - uv.y;
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            // Mirroring turns triangles inside out; swapping two corners, (0, 1, 2) to (0, 2, 1),
            // puts the front back outside.
            std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
        }
    }
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
    for (auto& skin : model.Skins) {
        // The mirror is its own inverse, so it goes on both sides: once to bring mirrored vertices
        // back, and once to mirror the joint space that results.
        for (auto& matrix : skin.InverseBinds) matrix = mirror * matrix * mirror;
    }
    for (auto& clip : model.Clips) {
        for (auto& channel : clip.Channels) {
            // A scale along the axes is the same after mirroring, as two sign changes cancel out.
            if (channel.Property == ModelChannel::Target::Scale) continue;
            const glm::vec4 signs = channel.Property == ModelChannel::Target::Rotation
                                        ? glm::vec4(1, -1, -1, 1)
                                        : glm::vec4(-1, 1, 1, 1);
            for (auto& value : channel.Values) value *= signs;
        }
    }
}

// The order matters: nodes come first, since skins and clips need `places`, and the references are
// checked once all lists are filled.
ModelFile ReadModelFile(std::span<const std::uint8_t> glb) {
    const tinygltf::Model file = Parse(glb);
    ModelFile model;
    const std::vector<int> places = ReadNodes(file, model);
    for (const auto& mesh : file.meshes) model.Meshes.push_back(ReadMesh(file, mesh));
    for (const auto& skin : file.skins) model.Skins.push_back(ReadSkin(file, skin, places));
    for (const auto& clip : file.animations) model.Clips.push_back(ReadClip(file, clip, places));
    CheckNodeReferences(model);
    MirrorModel(model);
    return model;
}

ModelFile LoadModelFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw ModelFileError(path.string() + ": cannot be opened");
    const std::vector<std::uint8_t> bytes = ReadBinaryFile(path);
    try {
        return ReadModelFile(bytes);
    } catch (const ModelFileError& error) {
        throw ModelFileError(path.string() + ": " + error.what());
    }
}

namespace {

using FileStamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

// Throws a filesystem error, not a ModelFileError, if the file does not exist.
FileStamp StampOf(const std::filesystem::path& path) {
    return {std::filesystem::last_write_time(path), std::filesystem::file_size(path)};
}

struct SharedRead {
    FileStamp stamp;
    std::shared_ptr<const ModelFile> model;
};

/// By path. They outlast applications, as the models that they read do.
std::map<std::string, SharedRead>& EverRead() {
    static std::map<std::string, SharedRead> read;
    return read;
}

// Holds the futures until SharedModelFile takes them. Destroying a future from std::async waits
// for its thread, so dropping it at once would make the caller wait. This map and the one above
// have no lock, so the two functions that use them must not run at the same time; the worker
// threads touch neither.
std::map<std::string, std::future<ModelFile>>& BeingRead() {
    static std::map<std::string, std::future<ModelFile>> reading;
    return reading;
}

}  // namespace

void ReadModelFileAhead(const std::filesystem::path& path) {
    const std::string key = path.string();
    const auto read = EverRead().find(key);
    if ((read != EverRead().end() && read->second.stamp == StampOf(path)) ||
        BeingRead().contains(key))
        return;
    // The path is captured by copy, since the caller's may be gone while the thread still reads. A
    // failure stays in the future until it is collected.
    BeingRead().emplace(key,
                        std::async(std::launch::async, [path] { return LoadModelFile(path); }));
}

std::shared_ptr<const ModelFile> SharedModelFile(const std::filesystem::path& path) {
    const FileStamp stamp = StampOf(path);
    SharedRead& read = EverRead()[path.string()];
    if (!read.model || read.stamp != stamp) {
        // Extracting removes the future, which can be read only once. get() waits for the thread
        // and rethrows its failure; `read` is then left as it was, and the next call loads the
        // file afresh. Holders of an older model keep it through their own pointer.
        auto ahead = BeingRead().extract(path.string());
        read = {stamp, std::make_shared<const ModelFile>(ahead ? ahead.mapped().get()
                                                               : LoadModelFile(path))};
    }
    return read.model;
}

}  // namespace Engine
