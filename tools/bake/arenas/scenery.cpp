/*
 * Adds simple solids and panels to a caller's mesh and turns finished meshes into model parts.
 * Blocks and girders are shaded into their vertex colours as they are added, whereas panels keep
 * the colour they are given.
 */
#include "bake/arenas/scenery.h"

#include "bake/model/glb_writer.h"

namespace Bake {
namespace {

// Multiplies the colours from index `first` on, so callers note the vertex count before adding a
// piece; starting lower would darken earlier pieces twice. A face pointing straight up keeps its
// full colour, one along x gets 0.76 and one along z 0.62.
void ShadeFrom(MeshBuilder& mesh, std::size_t first) {
    for (std::size_t i = first; i < mesh.Vertices().size(); ++i) {
        Vertex& vertex = mesh.Vertices()[i];
        const glm::vec3 normal = vertex.Normal;
        vertex.Color = Dimmed(vertex.Color, 0.62f + normal.y * (normal.y > 0 ? 0.38f : -0.2f) +
                                                0.14f * std::abs(normal.x));
    }
}

}  // namespace

void AddBlock(MeshBuilder& mesh, glm::vec3 from, glm::vec3 to, glm::vec4 color) {
    const std::size_t first = mesh.Vertices().size();
    // Sorting the corners lets callers give them in any order, mirrored ones included, without
    // turning the box inside out.
    const glm::vec3 a = glm::min(from, to);
    const glm::vec3 b = glm::max(from, to);
    const glm::vec3 ground[] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}};
    const glm::vec3 up(0, b.y - a.y, 0);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 next = ground[(i + 1) % 4];
        mesh.AddQuad({ground[i], ground[i] + up, next + up, next}, Dressing::kPlain, color);
    }
    // The top runs round the corners against the order of the underside, so the two face opposite
    // ways.
    mesh.AddQuad({ground[0] + up, ground[3] + up, ground[2] + up, ground[1] + up}, Dressing::kPlain,
                 color);
    if (a.y > 0)
        mesh.AddQuad({ground[0], ground[1], ground[2], ground[3]}, Dressing::kPlain, color);
    ShadeFrom(mesh, first);
}

void AddGirder(MeshBuilder& mesh, const std::vector<glm::vec3>& path, float radius,
               glm::vec4 color) {
    const std::size_t first = mesh.Vertices().size();
    mesh.AddTube(path, radius, 3, Dressing::kPlain, color);
    ShadeFrom(mesh, first);
}

void AddPanel(MeshBuilder& mesh, glm::vec3 bottom, glm::vec3 right, float height, const UvRect& uv,
              glm::vec4 color) {
    const glm::vec3 up(0, height, 0);
    mesh.AddQuad({bottom - right, bottom - right + up, bottom + right + up, bottom + right}, uv,
                 color);
}

void AddPart(Engine::ModelFile& model, const MeshBuilder& mesh, std::string name,
             std::string_view material) {
    Engine::ModelMesh part = mesh.Build(std::move(name));
    // Only the first surface gets the material, and `at` throws if the mesh has none.
    part.Surfaces.at(0).Material = "arenas/materials/" + std::string(material);
    AddMeshNode(model, std::move(part));
}

void HangOverhead(MeshBuilder& mesh) {
    // Marks just the vertices present now, so it belongs after the last piece is added.
    for (Vertex& vertex : mesh.Vertices()) vertex.Uv1.x = 1.0f;
}

}  // namespace Bake
