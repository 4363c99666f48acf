/*
 * Joins meshes into one and keeps what is derived from the arrays up to date. `Combine` moves each
 * part's vertices into the common space and shifts its indices to match. Bounds are measured when
 * first asked for and kept until `MarkChanged` drops them.
 */
#include "engine/render/assets/mesh.h"

namespace Engine {
namespace {

/// Appends one part's values, so that the array ends up empty only if every part lacks it.
template <class T>
void Append(std::vector<T>& all, const std::vector<T>& part, std::size_t first, std::size_t count,
            T absent = {}) {
    if (all.empty() && part.empty()) return;
    // Fills in for earlier parts that lacked this array. If 4 vertices without colours precede 3
    // with them, this adds 4 white ones, the insert 3 more, and the last resize has nothing left
    // to do.
    all.resize(first, absent);
    all.insert(all.end(), part.begin(), part.end());
    all.resize(first + count, absent);
}

}  // namespace

void Mesh::Combine(std::span<const Part> parts) {
    // Empties this mesh before the parts are read, so it must not be one of them.
    Clear();
    for (const auto& [source, placement] : parts) {
        if (!source) continue;
        const std::size_t first = Positions.size();
        const std::size_t count = source->Positions.size();
        for (const Vector3& position : source->Positions) {
            Positions.emplace_back(placement * Vector4(position, 1));
        }
        Append(Normals, source->Normals, first, count);
        Append(Colors, source->Colors, first, count, Color{1, 1, 1, 1});
        Append(Uvs, source->Uvs, first, count);
        Append(Uvs2, source->Uvs2, first, count);
        Append(Extras, source->Extras, first, count);

        // Under uneven scaling only the inverse transpose keeps normals at right angles to their
        // surface.
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (std::size_t i = first; i < Normals.size(); ++i) {
            Normals[i] = Normalized(turnNormal * Normals[i]);
        }

        const std::size_t firstIndex = Indices.size();
        for (const std::uint32_t index : source->Indices) {
            // A part's indices count from its own first vertex; after 4 earlier vertices, its
            // index 2 becomes 6.
            Indices.push_back(index + static_cast<std::uint32_t>(first));
        }
        // A mirroring placement reverses the winding, which would turn the faces inside out.
        // Swapping two corners, (0, 1, 2) to (0, 2, 1), restores it.
        if (glm::determinant(placement) < 0) {
            for (std::size_t i = firstIndex; i + 2 < Indices.size(); i += 3) {
                std::swap(Indices[i + 1], Indices[i + 2]);
            }
        }
    }
}

void Mesh::Clear() {
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    clear(Positions, Normals, Colors, Uvs, Uvs2, Extras, BoneWeights, BindPoses, Indices,
          SubMeshes);
    MarkChanged();
}

void Mesh::MarkChanged() {
    _bounds.reset();
    _buffers.MarkStale();
}

IndexRange Mesh::SubMesh(std::size_t index) const {
    // With no sub-meshes any index gives the whole range; otherwise one past the end throws.
    if (SubMeshes.empty()) return {0, static_cast<std::uint32_t>(Indices.size())};
    return SubMeshes.at(index);
}

const Bounds& Mesh::GetBounds() const {
    if (!_bounds) {
        // Starts from a vertex, so that the box does not take in the origin needlessly. An empty
        // mesh gets a box of no size at the origin.
        Vector3 low = Positions.empty() ? Vector3(0) : Positions.front();
        Vector3 high = low;
        for (const Vector3& position : Positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        _bounds = Bounds::FromMinMax(low, high);
    }
    return *_bounds;
}

}  // namespace Engine
