#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "engine/render/gpu/mesh_buffers.h"

namespace Engine {

struct IndexRange {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

struct BoneWeight {
    std::array<std::uint16_t, 4> Bones{};
    std::array<float, 4> Weights{};
};

/// Indexed triangles. Fill the arrays, then call `MarkChanged`. Each vertex array is empty or as
/// long as `Positions`; a mesh may be empty altogether. Content names a model file for its first
/// mesh, or `file#name` for another.
class Mesh : public Asset {
public:
    struct Part {
        const Mesh* Source = nullptr;
        Matrix4 Placement{1.0f};
    };

    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    std::vector<Vector2> Uvs;
    std::vector<Vector2> Uvs2;
    std::vector<Vector4> Extras;
    std::vector<BoneWeight> BoneWeights;
    std::vector<Matrix4> BindPoses;  ///< from the mesh's space to each bone's
    std::vector<std::uint32_t> Indices;
    std::vector<IndexRange> SubMeshes;  ///< one for each material; none means all the indices

    /// Replaces the vertices and triangles with those of the parts, in order, as one sub-mesh.
    /// Bone weights and bind poses are left for the caller to set.
    void Combine(std::span<const Part> parts);
    /// Empties it, keeping its memory.
    void Clear();
    void MarkChanged();

    std::size_t SubMeshCount() const { return SubMeshes.empty() ? 1 : SubMeshes.size(); }
    IndexRange SubMesh(std::size_t index) const;

    /// Round its vertices, measured again after each change.
    const Bounds& GetBounds() const;

    Gpu::MeshBuffers& Buffers() const { return _buffers; }

private:
    mutable std::optional<Bounds> _bounds;
    mutable Gpu::MeshBuffers _buffers;
};

}  // namespace Engine
