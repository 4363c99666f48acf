/*
 * Turns the shapes and designs in trophies/trophies.yaml into one lit GLB model for each trophy. A
 * shape gives the outline, and a design picks a shape by name and adds two colours, so several
 * trophies can share one form. Body, handles, flag and topper go into a single mesh, painted in
 * the plain metal or base colour. The lighting has to run last, because it tells metal from base
 * by those exact colours and then overwrites them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "bake/arenas/scenery.h"
#include "bake/model/glb_writer.h"
#include "bake/recipe.h"
#include "engine/content/reading/value_reader.h"
#include "engine/core/type_table.h"

namespace Bake {
namespace {

/// The form of a trophy, shared by the tiers that differ only in metal.
struct TrophyShape {
    // Each point is a radius (x) and a height (y), in order along the outline.
    std::vector<glm::vec2> Profile;
    // Index of the profile point where the base colour ends and the metal begins.
    int Plinth = 0;
    // One handle's path in x and y, drawn once as it stands and once mirrored in x.
    std::vector<glm::vec2> Handles;
    // Three corners make a flag; any other count draws none.
    std::vector<glm::vec2> Flag;
    // Radius of the ball on top; zero or less leaves it out.
    float Topper = 0.0f;
};

struct TrophyDesign {
    std::string Shape;
    std::string Metal;
    std::string Base;
};

}  // namespace

ENGINE_TYPE(TrophyShape)
    .Field("Profile", &TrophyShape::Profile)
    .Field("Plinth", &TrophyShape::Plinth)
    .Field("Handles", &TrophyShape::Handles)
    .Field("Flag", &TrophyShape::Flag)
    .Field("Topper", &TrophyShape::Topper);

ENGINE_TYPE(TrophyDesign)
    .Field("Shape", &TrophyDesign::Shape)
    .Field("Metal", &TrophyDesign::Metal)
    .Field("Base", &TrophyDesign::Base);

namespace {

constexpr int kSides = 32;
constexpr float kHandleRadius = 0.011f;

// Skips the first character and reads the rest as base 16, so "#ff8000" gives 0xff8000. If no hex
// digit follows that character, std::stoul throws.
glm::vec4 Hex(const std::string& colour) {
    return Rgb(static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)));
}

/// The profile's points from `first` to `last`, turned about the upright axis as one smooth sheet.
void AddTurned(MeshBuilder& mesh, const std::vector<glm::vec2>& profile, std::size_t first,
               std::size_t last, glm::vec4 colour) {
    // This also covers an empty profile: the size() - 1 that TrophyModel passes then wraps to the
    // largest std::size_t, which the second test turns away.
    if (last <= first || last >= profile.size()) return;
    mesh.AddGrid(kSides, static_cast<int>(last - first), [&](int side, int row) {
        // The modulo gives side 32 the same angle as side 0, so both edges of the seam get exactly
        // equal positions, free of rounding.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side % kSides) /
                            static_cast<float>(kSides);
        const glm::vec2 ring = profile[first + static_cast<std::size_t>(row)];
        return Vertex{{ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle)}, {}, colour};
    });
}

void AddBall(MeshBuilder& mesh, glm::vec3 centre, float radius, glm::vec4 colour) {
    constexpr int kRows = 10;
    mesh.AddGrid(kSides, kRows, [&](int side, int row) {
        const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side % kSides) /
                             static_cast<float>(kSides);
        // Row 0 is the bottom pole, row 5 the equator and row 10 the top pole.
        const float up = std::numbers::pi_v<float> * (static_cast<float>(row) / kRows - 0.5f);
        const glm::vec3 out{std::cos(up) * std::cos(around), std::sin(up),
                            std::cos(up) * std::sin(around)};
        return Vertex{centre + out * radius, {}, colour, out};
    });
}

/// A flat triangle seen from both sides.
void AddFlag(MeshBuilder& mesh, const std::vector<glm::vec2>& corners, glm::vec4 colour) {
    if (corners.size() != 3) return;
    for (const float facing : {-1.0f, 1.0f}) {
        std::uint32_t index[3];
        for (int i = 0; i < 3; ++i) {
            // The side that faces -z takes the corners as 2, 1, 0, so the two triangles wind in
            // opposite directions.
            const glm::vec2 corner = corners[facing > 0 ? i : 2 - i];
            index[i] =
                mesh.AddVertex({{corner.x, corner.y, 0.004f * facing}, {}, colour, {0, 0, facing}});
        }
        mesh.AddTriangle(index[0], index[1], index[2]);
    }
}

/// The studio's light, kept in the colours: a key light from the upper left in front, the sky
/// above, and the highlight that a polished metal shows towards the camera.
void Light(MeshBuilder& mesh, glm::vec4 metal) {
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.5f, 0.9f, -0.7f));
    const glm::vec3 toCamera(0, 0, -1);
    const glm::vec3 halfway = glm::normalize(toLight + toCamera);
    for (Vertex& vertex : mesh.Vertices()) {
        const glm::vec3 normal = glm::normalize(vertex.Normal);
        const float diffuse = std::max(glm::dot(normal, toLight), 0.0f);
        const float sky = 0.5f + 0.5f * normal.y;
        // Must be read before the colour is overwritten below. A base of exactly the metal's
        // colour would shine too.
        const bool shiny = vertex.Color == metal;
        const float shine = shiny ? 0.9f : 0.2f;
        const float highlight = std::pow(std::max(glm::dot(normal, halfway), 0.0f), 24.0f) * shine;
        // A normal straight up has diffuse 0.72 and sky 1, so its colour is scaled by 0.2 + 0.36 +
        // 0.35 = 0.91. A highlight can push a channel past 1, hence the clamp.
        const glm::vec3 lit =
            glm::vec3(vertex.Color) * (0.2f + 0.5f * diffuse + 0.35f * sky) + glm::vec3(highlight);
        vertex.Color = glm::vec4(glm::min(lit, glm::vec3(1.0f)), 1.0f);
    }
}

Engine::ModelFile TrophyModel(const TrophyShape& shape, const TrophyDesign& design) {
    const glm::vec4 metal = Hex(design.Metal), base = Hex(design.Base);
    // With 10 points and a Plinth of 3, the base spans points 0 to 3 and the metal 3 to 9. Sharing
    // point 3 leaves no gap between them. Plinth has to stay below the number of points, or
    // neither part is drawn.
    const auto plinth = static_cast<std::size_t>(std::max(shape.Plinth, 1));
    MeshBuilder mesh;
    AddTurned(mesh, shape.Profile, 0, plinth, base);
    AddTurned(mesh, shape.Profile, plinth, shape.Profile.size() - 1, metal);
    if (!shape.Handles.empty()) {
        for (const float side : {-1.0f, 1.0f}) {
            std::vector<glm::vec3> path;
            for (const glm::vec2 point : shape.Handles)
                path.push_back({point.x * side, point.y, 0});
            mesh.AddTube(path, kHandleRadius, 10, {}, metal);
        }
    }
    AddFlag(mesh, shape.Flag, metal);
    // The centre sits 0.8 of the radius above the last profile point, so the ball sinks a fifth of
    // its radius into the body.
    if (shape.Topper > 0 && !shape.Profile.empty())
        AddBall(mesh, {0, shape.Profile.back().y + shape.Topper * 0.8f, 0}, shape.Topper, metal);
    Light(mesh, metal);
    Engine::ModelFile model;
    AddPart(model, mesh, "Trophy", "plain");
    return model;
}

void BakeTrophies(Oven& oven) {
    const Engine::Node sources = oven.ReadSource("trophies/trophies.yaml");
    // Filled before any trophy is read, since a design refers to its shape by name.
    std::map<std::string, TrophyShape> shapes;
    for (const Engine::Node& shape : sources["shapes"].Entries())
        shapes[std::string(shape.Key())] = Engine::Read<TrophyShape>(shape);
    for (const Engine::Node& trophy : sources["trophies"].Entries()) {
        const auto design = Engine::Read<TrophyDesign>(trophy);
        const auto shape = shapes.find(design.Shape);
        if (shape == shapes.end()) trophy.Fail(fmt::format("there is no shape '{}'", design.Shape));
        oven.Write(fmt::format("models/trophies/{}.glb", trophy.Key()),
                   EncodeGlb(TrophyModel(shape->second, design)));
    }
}

const Recipe kTrophies("trophies",
                       {"tools/bake/trophies", "tools/bake/model", "tools/bake/arenas/scenery.cpp",
                        "content/sources/trophies"},
                       &BakeTrophies);

}  // namespace
}  // namespace Bake
