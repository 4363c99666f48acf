/*
 * Turns the rounded rectangle of the boards into a closed ring of straight spans and sweeps
 * cross-sections along them into a mesh. Neighbouring spans share a station, outward direction
 * included, so strips swept with the same section join without gaps.
 */
#include "bake/arenas/outline.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Bake {

glm::vec3 Station::At(float offset, float height) const {
    const glm::vec2 ground = point + outward * offset;
    return {ground.x, height, ground.y};
}

// In a corner the blended outward direction is slightly shorter than 1. That keeps At on the
// straight line between the two ends at any offset, flush with Sweep's quads; normalising it would
// make the point bulge outwards.
Station Span::Along(float fraction) const {
    return {glm::mix(left.point, right.point, fraction),
            glm::mix(left.outward, right.outward, fraction)};
}

float Span::Length(float offset) const {
    return glm::distance(left.At(offset, 0), right.At(offset, 0));
}

bool Span::IsOnSide() const {
    return std::abs(Middle().y) < Rink::kHalfLength - Rink::kCornerRadius;
}

bool Span::IsOnEnd() const {
    return std::abs(Middle().x) < Rink::kHalfWidth - Rink::kCornerRadius;
}

std::vector<Span> Outline(int spansPerCorner, std::span<const float> sideCuts, int spansPerEnd) {
    const glm::vec2 centre = glm::vec2(Rink::kHalfWidth, Rink::kHalfLength) - Rink::kCornerRadius;
    std::vector<Station> stations;
    const auto addCorner = [&](glm::vec2 about, int quarter) {
        for (int i = 0; i <= spansPerCorner; ++i) {
            const float heading = glm::half_pi<float>() * (quarter + float(i) / spansPerCorner);
            const glm::vec2 outward(std::sin(heading), std::cos(heading));
            stations.push_back({about + outward * Rink::kCornerRadius, outward});
        }
    };

    // The half at +x; the other is the same, turned about.
    addCorner(centre, 0);
    // Runs from +z to -z: {4, 13} gives 13, 4, -4, -13. Cuts must rise, lie above 0 and stop short
    // of the corner, or spans fold back or lose their length.
    for (auto cut = sideCuts.rbegin(); cut != sideCuts.rend(); ++cut) {
        stations.push_back({{Rink::kHalfWidth, *cut}, {1, 0}});
    }
    for (const float cut : sideCuts) stations.push_back({{Rink::kHalfWidth, -cut}, {1, 0}});
    addCorner({centre.x, -centre.y}, 1);
    for (int i = 1; i < spansPerEnd; ++i) {
        stations.push_back(
            {{centre.x * (1 - 2.0f * i / spansPerEnd), -Rink::kHalfLength}, {0, -1}});
    }
    // The size is read once, before the list starts to grow.
    for (std::size_t i = 0, half = stations.size(); i < half; ++i) {
        stations.push_back({-stations[i].point, -stations[i].outward});
    }

    std::vector<Span> spans;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        spans.push_back({stations[i], stations[(i + 1) % stations.size()]});
    }
    return spans;
}

void Sweep(MeshBuilder& mesh, const Span& span, std::initializer_list<Level> section,
           const UvRect& uv) {
    for (const Level* low = section.begin(); low + 1 != section.end(); ++low) {
        const Level* high = low + 1;
        // Two levels in one place add no quad but change the colour sharply between the strips on
        // either side.
        if (low->offset == high->offset && low->height == high->height) continue;
        mesh.AddQuad(
            {span.left.At(low->offset, low->height), span.left.At(high->offset, high->height),
             span.right.At(high->offset, high->height), span.right.At(low->offset, low->height)},
            uv, low->color);
        // AddQuad gives all corners the lower colour. This relies on its four vertices being the
        // last ones, in the order passed, with the higher level at 1 and 2.
        const auto corners = mesh.Vertices().end() - 4;
        corners[1].Color = corners[2].Color = high->color;
    }
}

}  // namespace Bake
