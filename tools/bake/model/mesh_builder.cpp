/*
 * Collects vertices and triangles and turns them into a mesh with a run of indices for each
 * material. Quads, grids, tubes and whole other builders all end up in one vertex list, while
 * triangles go to the surface that SetMaterial chose last. A zero normal marks a vertex whose
 * normal is still to be worked out: AddGrid does so at once from the triangles around it, and
 * Build does it for those that are left.
 */
#include "bake/model/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Bake {
namespace {

constexpr float kWeldsPerUnit = 20000.0f;

// Rounds to steps of 1/20000, so that points meant to coincide compare equal: 0.00002 gives 0, but
// 0.00003 gives 1.
std::array<long, 3> WeldKey(glm::vec3 position) {
    const glm::vec3 scaled = position * kWeldsPerUnit;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

// Triangles that collapse or cancel out can sum to zero, which has no direction and cannot be
// divided by its length.
glm::vec3 UnitOrUp(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0, 1, 0);
}

}  // namespace

void MeshBuilder::SetMaterial(const std::string& material) {
    // For a new material the search gives the list's size, which is just where push_back then puts
    // it.
    _current = static_cast<std::size_t>(std::ranges::find(_surfaces, material, &Surface::Material) -
                                        _surfaces.begin());
    if (_current == _surfaces.size()) _surfaces.push_back({material, {}});
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    auto& indices = _surfaces[_current].Indices;
    indices.insert(indices.end(), {a, b, c});
}

// The corners go round the edge, from uv (0, 0) by (0, 1) and (1, 1) to (1, 0). The four vertices
// are the quad's own, so its edges stay sharp.
void MeshBuilder::AddQuad(const std::array<glm::vec3, 4>& corners, const UvRect& uv,
                          glm::vec4 color) {
    // The product of the diagonals points to the same side as the winding of the triangles, and
    // still works if two neighbouring corners coincide.
    const glm::vec3 normal = UnitOrUp(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    const std::uint32_t first = AddVertex({corners[0], uv.At(0, 0), color, normal});
    AddVertex({corners[1], uv.At(0, 1), color, normal});
    AddVertex({corners[2], uv.At(1, 1), color, normal});
    AddVertex({corners[3], uv.At(1, 0), color, normal});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

// Asks `at` for (columns + 1) * (rows + 1) vertices, row by row. Normals are smoothed by position,
// but just within this one grid.
void MeshBuilder::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& at) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) AddVertex(at(column, row));
    }

    std::map<std::array<long, 3>, glm::vec3> normals;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 corner = _vertices[a].Position;
        const auto keys = std::array{WeldKey(corner), WeldKey(_vertices[b].Position),
                                     WeldKey(_vertices[c].Position)};
        // Where a side of the grid shrinks to a point, as at the tip of a cone, half of each cell
        // has no area and is left out.
        if (keys[0] == keys[1] || keys[1] == keys[2] || keys[2] == keys[0]) return;
        AddTriangle(a, b, c);
        const glm::vec3 normal =
            glm::cross(_vertices[b].Position - corner, _vertices[c].Position - corner);
        // The cross product's length is twice the triangle's area, so large faces weigh more.
        // Vertices at one place share a sum, which hides the seam where a closed grid meets
        // itself.
        for (const auto& key : keys) normals.try_emplace(key, 0.0f).first->second += normal;
    };
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns the stride is 3, so the first cell of an empty builder gives the
            // triangles 0, 3, 4 and 0, 4, 1.
            const auto corner = first + static_cast<std::uint32_t>(row * (columns + 1) + column);
            addTriangle(corner, corner + stride, corner + stride + 1);
            addTriangle(corner, corner + stride + 1, corner + 1);
        }
    }
    for (std::size_t i = first; i < _vertices.size(); ++i) {
        Vertex& vertex = _vertices[i];
        // A normal supplied by `at` is kept. A vertex that is in no triangle finds a zero sum and
        // points up.
        if (vertex.Normal != glm::vec3(0.0f)) continue;
        vertex.Normal = UnitOrUp(normals.try_emplace(WeldKey(vertex.Position), 0.0f).first->second);
    }
}

// The path needs at least two points, as v is divided by the number of steps between them. The
// ends stay open.
void MeshBuilder::AddTube(const std::vector<glm::vec3>& path, float radius, int sides,
                          const UvRect& uv, glm::vec4 color) {
    // Each ring's axes come from the one before, so that the pipe never twists.
    std::vector<std::array<glm::vec3, 2>> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inner points take the direction from the point before to the point after, end points
        // that of their one segment.
        const glm::vec3 along =
            UnitOrUp(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // The first ring starts from the x axis, or from z if the path runs nearly along x, where
        // the projection below would leave almost nothing.
        const glm::vec3 hint = !rings.empty()             ? rings.back()[0]
                               : std::abs(along.x) < 0.9f ? glm::vec3(1, 0, 0)
                                                          : glm::vec3(0, 0, 1);
        const glm::vec3 across = UnitOrUp(hint - along * glm::dot(hint, along));
        rings.push_back({across, glm::cross(across, along)});
    }
    const int rows = static_cast<int>(path.size()) - 1;
    AddGrid(sides, rows, [&](int column, int row) {
        const auto ring = static_cast<std::size_t>(row);
        const float u = static_cast<float>(column) / static_cast<float>(sides);
        // The last column uses angle 0 instead of a full turn, so its places match the first
        // column's exactly while u is 1.
        const float angle = 2.0f * std::numbers::pi_v<float> * (column == sides ? 0.0f : u);
        const glm::vec3 out = rings[ring][0] * std::cos(angle) + rings[ring][1] * std::sin(angle);
        return Vertex{path[ring] + out * radius,
                      uv.At(u, static_cast<float>(row) / static_cast<float>(rows)), color, out};
    });
}

void MeshBuilder::Append(const MeshBuilder& other, const glm::mat4& placement) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to their faces under uneven scale. The
    // placement must have an inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : other._vertices) {
        vertex.Position = glm::vec3(placement * glm::vec4(vertex.Position, 1.0f));
        // Zero stays zero, so that Build still works this normal out.
        if (vertex.Normal != glm::vec3(0.0f))
            vertex.Normal = UnitOrUp(normalMatrix * vertex.Normal);
        _vertices.push_back(vertex);
    }
    // A mirroring placement would turn the triangles inside out, so their last two corners swap:
    // 0, 1, 2 becomes 0, 2, 1.
    const std::size_t turn = glm::determinant(placement) < 0.0f ? 1 : 0;
    const std::size_t current = _current;
    for (const auto& surface : other._surfaces) {
        // A surface without a name takes the material that was current before the call, hence the
        // reset after each surface.
        if (!surface.Material.empty()) SetMaterial(surface.Material);
        for (std::size_t i = 0; i < surface.Indices.size(); i += 3) {
            AddTriangle(first + surface.Indices[i], first + surface.Indices[i + 1 + turn],
                        first + surface.Indices[i + 2 - turn]);
        }
        _current = current;
    }
}

// Sums by vertex, not by place as AddGrid does, so separate vertices at one spot keep a crease
// between them.
std::vector<glm::vec3> MeshBuilder::FaceNormalSums() const {
    std::vector<glm::vec3> sums(_vertices.size(), glm::vec3(0.0f));
    for (const auto& surface : _surfaces) {
        for (std::size_t i = 0; i < surface.Indices.size(); i += 3) {
            const std::uint32_t* corners = &surface.Indices[i];
            const glm::vec3 a = _vertices[corners[0]].Position;
            const glm::vec3 normal =
                glm::cross(_vertices[corners[1]].Position - a, _vertices[corners[2]].Position - a);
            for (int k = 0; k < 3; ++k) sums[corners[k]] += normal;
        }
    }
    return sums;
}

Engine::ModelMesh MeshBuilder::Build(std::string name) const {
    // One vertex with a second uv makes all of them write theirs, as EncodeGlb throws if an
    // attribute's length differs from that of the positions.
    const bool hasUv1 =
        std::ranges::any_of(_vertices, [](const Vertex& v) { return v.Uv1 != glm::vec2(0.0f); });
    const bool isSkinned = std::ranges::any_of(
        _vertices, [](const Vertex& v) { return v.Weights != glm::vec4(0.0f); });
    const std::vector<glm::vec3> sums = FaceNormalSums();

    Engine::ModelMesh mesh;
    mesh.Name = std::move(name);
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const Vertex& vertex = _vertices[i];
        mesh.Positions.push_back(vertex.Position);
        mesh.Normals.push_back(
            UnitOrUp(vertex.Normal != glm::vec3(0.0f) ? vertex.Normal : sums[i]));
        mesh.Uv0.push_back(vertex.Uv);
        mesh.Colors.push_back(vertex.Color);
        if (hasUv1) mesh.Uv1.push_back(vertex.Uv1);
        if (isSkinned) {
            mesh.Joints.push_back(vertex.Joints);
            mesh.Weights.push_back(vertex.Weights);
        }
    }
    for (const auto& surface : _surfaces) {
        if (surface.Indices.empty()) continue;
        // The start is the size before the insert: surfaces of 6 and 3 indices start at 0 and 6.
        mesh.Surfaces.push_back({surface.Material, static_cast<std::uint32_t>(mesh.Indices.size()),
                                 static_cast<std::uint32_t>(surface.Indices.size())});
        mesh.Indices.insert(mesh.Indices.end(), surface.Indices.begin(), surface.Indices.end());
    }
    return mesh;
}

}  // namespace Bake
