#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

/// A run of a mesh's indices that is drawn with one material.
struct ModelSurface {
    std::string Material;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Indexed triangles. Every vertex array is either empty or as long as `Positions`.
/// The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct ModelMesh {
    std::string Name;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uv0;  ///< (0, 0) is the picture's bottom-left corner
    std::vector<glm::vec2> Uv1;
    std::vector<glm::vec4> Colors;
    std::vector<glm::u16vec4> Joints;  ///< places in the skin's list of joints
    std::vector<glm::vec4> Weights;
    std::vector<std::uint32_t> Indices;
    std::vector<ModelSurface> Surfaces;
};

struct ModelNode {
    std::string Name;
    int Parent = -1;  ///< a parent always comes before its children
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
    int Mesh = -1;
    int Skin = -1;
};

struct ModelSkin {
    std::vector<int> Joints;              ///< nodes
    std::vector<glm::mat4> InverseBinds;  ///< from the mesh's space to each joint's
};

/// The keys of one property of one node, in its parent's space.
struct ModelChannel {
    enum class Target { Position, Rotation, Scale };

    int Node = 0;
    Target Property = Target::Position;
    bool Stepped = false;           ///< holds each key instead of blending to the next
    std::vector<float> Times;       ///< seconds, rising, never empty
    std::vector<glm::vec4> Values;  ///< (x, y, z, 0), or a rotation's (x, y, z, w)
};

struct ModelClip {
    std::string Name;
    std::vector<ModelChannel> Channels;

    float Duration() const;
};

/// What a glTF file holds, as plain data in the game's axes (x right, y up, z forward).
struct ModelFile {
    std::vector<ModelNode> Nodes;
    std::vector<ModelMesh> Meshes;
    std::vector<ModelSkin> Skins;
    std::vector<ModelClip> Clips;

    /// The first node of that name, or -1.
    int FindNode(std::string_view name) const;
    const ModelMesh* FindMesh(std::string_view name) const;
    /// From a node's space to the model's, in the rest pose.
    glm::mat4 RestMatrix(int node) const;
};

class ModelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a self-contained binary glTF. Every index in the result is in range; a file for which
/// that cannot be promised throws `ModelFileError`.
ModelFile ReadModelFile(std::span<const std::uint8_t> glb);
ModelFile LoadModelFile(const std::filesystem::path& path);
/// The file read once: later calls, in this application or a later one in the same process, share
/// it while the file is unchanged.
std::shared_ptr<const ModelFile> SharedModelFile(const std::filesystem::path& path);
/// Starts reading the file on another thread, for the next `SharedModelFile` of it to take.
void ReadModelFileAhead(const std::filesystem::path& path);

/// Converts between the game's axes, winding and picture origin and glTF's; its own inverse.
void MirrorModel(ModelFile& model);

}  // namespace Engine
