/*
 * Darkens a mesh where nearby surfaces close it in. AddBlocker gathers triangles as discs, and
 * Shade multiplies each vertex colour by what HiddenShare leaves of the light. Blockers must be
 * added before Shade, and shading a mesh twice darkens it twice.
 */
#include "bake/figures/occlusion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake::Figures {
namespace {

constexpr float kReach = 0.35f;  // metres; what is further away moves with the pose anyway
constexpr float kStandOff = 0.012f;
constexpr float kDeepestShade = 0.45f;

}  // namespace

void Occlusion::AddBlocker(const Engine::ModelMesh& mesh) {
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const glm::vec3 a = mesh.Positions[mesh.Indices[i]];
        const glm::vec3 b = mesh.Positions[mesh.Indices[i + 1]];
        const glm::vec3 c = mesh.Positions[mesh.Indices[i + 2]];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        // The cross product is twice as long as the area. A triangle without area has no normal
        // and is left out.
        if (length > 0.0f) _discs.push_back({(a + b + c) / 3.0f, cross / length, length / 2.0f});
    }
}

float Occlusion::HiddenShare(glm::vec3 position, glm::vec3 normal) const {
    // Lifted off the surface, so that flat surroundings lie behind the point and count for
    // nothing.
    const glm::vec3 eye = position + normal * kStandOff;
    float hidden = 0.0f;
    for (const Disc& disc : _discs) {
        const glm::vec3 offset = disc.Center - eye;
        const float squared = glm::dot(offset, offset);
        if (squared > kReach * kReach || squared == 0.0f) continue;
        const glm::vec3 way = offset / std::sqrt(squared);
        const float facing =
            std::max(glm::dot(way, normal), 0.0f) * std::max(-glm::dot(way, disc.Normal), 0.0f);
        // A disc of 0.01 square metres, squarely facing at 0.1 m, hides about 0.24. Overlapping
        // discs add up, hence the limit below.
        hidden += facing * disc.Area / (std::numbers::pi_v<float> * squared + disc.Area);
    }
    return std::min(hidden, 1.0f);
}

void Occlusion::Shade(Engine::ModelMesh& mesh) const {
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const float light = 1.0f - kDeepestShade * HiddenShare(mesh.Positions[i], mesh.Normals[i]);
        mesh.Colors[i] *= glm::vec4(light, light, light, 1.0f);
    }
}

}  // namespace Bake::Figures
