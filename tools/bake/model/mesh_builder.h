#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/formats/model_file.h"

namespace Bake {

struct Vertex {
    glm::vec3 Position{0.0f};
    glm::vec2 Uv{0.0f};  ///< (0, 0) is the picture's bottom-left corner
    glm::vec4 Color{1.0f};
    glm::vec3 Normal{0.0f};  ///< left at zero, it is worked out from the triangles around
    glm::vec2 Uv1{0.0f};
    glm::u16vec4 Joints{0};
    glm::vec4 Weights{0.0f};
};

/// A rectangle of a picture, by its bottom-left and top-right coordinates.
struct UvRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{1.0f};

    glm::vec2 At(float u, float v) const { return Min + (Max - Min) * glm::vec2(u, v); }
};

/// Gathers triangles by material. Corners go clockwise as seen from the front.
class MeshBuilder {
public:
    /// The material of the triangles that follow.
    void SetMaterial(const std::string& material);

    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A flat face from its bottom-left, top-left, top-right and bottom-right corners.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const UvRect& uv = {},
                 glm::vec4 color = glm::vec4(1.0f));
    /// A smooth sheet of `columns` by `rows` cells; `at` is asked for (0..columns, 0..rows). Seen
    /// from the front, columns run to the right and rows upwards. Edges that meet are smoothed
    /// over, and cells that collapse to a point make a clean pole.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& at);
    /// A round pipe through the points.
    void AddTube(const std::vector<glm::vec3>& path, float radius, int sides, const UvRect& uv = {},
                 glm::vec4 color = glm::vec4(1.0f));
    /// A placed copy of another builder's triangles; the placement may mirror. Those without a
    /// material take the current one.
    void Append(const MeshBuilder& other, const glm::mat4& placement = glm::mat4(1.0f));

    std::vector<Vertex>& Vertices() { return _vertices; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }

    /// The second coordinates and the weights are left out unless some vertex uses them.
    Engine::ModelMesh Build(std::string name) const;

private:
    struct Surface {
        std::string Material;
        std::vector<std::uint32_t> Indices;
    };

    std::vector<glm::vec3> FaceNormalSums() const;

    std::vector<Vertex> _vertices;
    std::vector<Surface> _surfaces{1};
    std::size_t _current = 0;
};

}  // namespace Bake
