/*
 * Turns a loft's cross-sections into a skinned grid of vertices, one row for each ring that a
 * detail level keeps. AddLoft calls Stretch once, and again for the mirror image of a paired loft.
 * Stretch places all the rings, then drops those the level leaves out, then shapes each vertex
 * through PointOn, LetteringAt and Bind. That order gives a kept ring the same direction and V on
 * every level.
 */
#include "bake/figures/loft.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Bake::Figures {
namespace {

// Lies outside the 0 to 1 cell, so a vertex without lettering has no place in it.
constexpr glm::vec2 kNoLettering{0.0f, -9.0f};

/// A ring in the model's space.
struct PlacedRing {
    // Points into the loft's own Rings, so the loft must outlive it.
    const Ring* Source = nullptr;
    glm::vec3 Center{0.0f};
    glm::vec3 Along{0.0f};
    glm::vec3 Right{0.0f};
    glm::vec3 Front{0.0f};
    float V = 0.0f;
};

Frame SpaceOf(const Loft& loft, const Ring& ring) {
    return loft.IsLocal ? RestFrames()[ring.Owner] : Frame{};
}

/// The way the path runs at a ring. The rings of a cap share a centre, so it looks past them.
glm::vec3 PathDirection(const std::vector<PlacedRing>& rings, std::size_t at) {
    constexpr float kApart = 1e-4f;
    const glm::vec3 here = rings[at].Center;
    // Adds the unit steps to the next and from the previous distinct centre, so a bend gets the
    // direction halfway between and an end ring has just one step. A loft without an Axis needs
    // two distinct centres, or there is nothing to normalise.
    glm::vec3 direction(0.0f);
    for (std::size_t i = at; i < rings.size(); ++i) {
        if (glm::distance(rings[i].Center, here) < kApart) continue;
        direction += glm::normalize(rings[i].Center - here);
        break;
    }
    for (std::size_t i = at; i-- > 0;) {
        if (glm::distance(rings[i].Center, here) < kApart) continue;
        direction += glm::normalize(here - rings[i].Center);
        break;
    }
    return glm::normalize(direction);
}

/// The picture runs evenly along the loft, whichever rings a level keeps.
void SpreadPicture(std::vector<PlacedRing>& rings) {
    // Centres at heights 0, 1 and 4 on a straight upward loft end up with V 0, 0.25 and 1.
    for (std::size_t i = 1; i < rings.size(); ++i) {
        rings[i].V =
            rings[i - 1].V + glm::dot(rings[i].Center - rings[i - 1].Center, rings[i].Along);
    }
    // These are copies of two rings, so the loop can change V without moving the range. Their V
    // must differ, as the difference is the divisor.
    const auto [low, high] = std::ranges::minmax(rings, {}, &PlacedRing::V);
    for (auto& ring : rings) ring.V = (ring.V - low.V) / (high.V - low.V);
}

std::vector<PlacedRing> PlaceRings(const Loft& loft) {
    std::vector<PlacedRing> rings;
    for (const Ring& ring : loft.Rings)
        rings.push_back({&ring, SpaceOf(loft, ring).Apply(ring.Center)});
    // A second pass, because PathDirection looks at the centres on both sides of a ring.
    for (std::size_t i = 0; i < rings.size(); ++i) {
        PlacedRing& ring = rings[i];
        const glm::quat space = SpaceOf(loft, *ring.Source).Rotation;
        ring.Along = loft.Axis ? space * glm::normalize(*loft.Axis) : PathDirection(rings, i);
        // Front need not be square to the path, only not parallel to it. Along +y with Front +z
        // gives Right +x, and the next line squares Front up.
        ring.Right = glm::normalize(glm::cross(ring.Along, space * loft.Front));
        ring.Front = glm::cross(ring.Right, ring.Along);
    }
    SpreadPicture(rings);
    return rings;
}

glm::vec3 PointOn(const PlacedRing& ring, float angle, float folds) {
    const Ring& source = *ring.Source;
    const glm::vec2 way(std::cos(angle), std::sin(angle));
    // This is 1 all round an ellipse. Square 4 at 45 degrees gives (0.25 + 0.25)^(-1/4), about
    // 1.19, which pushes the corner out.
    const float reach = std::pow(
        std::pow(std::abs(way.x), source.Square) + std::pow(std::abs(way.y), source.Square),
        -1.0f / source.Square);
    // Whole multiples of the angle make the creases meet after a full turn, while V shifts them
    // from ring to ring.
    const float crease =
        std::sin(5.0f * angle + 19.0f * ring.V) * std::sin(3.0f * angle - 11.0f * ring.V);
    // A crease is no deeper than the ring's half size, so a ring of size 0 stays a point and no
    // ring turns inside out.
    const glm::vec2 size = source.Size + glm::min(source.Size, glm::vec2(folds)) * crease;
    const float dip = glm::mix(source.Dip.y, way.y > 0 ? source.Dip.x : source.Dip.z,
                               glm::smoothstep(0.15f, 0.8f, std::abs(way.y)));
    return ring.Center + ring.Right * (way.x * reach * size.x) +
           ring.Front * (way.y * reach * size.y) + ring.Along * dip;
}

glm::vec2 LetteringAt(const Loft& loft, glm::vec2 place, bool mirrored) {
    if (!loft.NumberZone) return kNoLettering;
    glm::vec2 cell = (place - loft.NumberZone->Min) / (loft.NumberZone->Max - loft.NumberZone->Min);
    // Flipped before the shift, so that the number reads the right way round on the mirrored copy:
    // 0.25 becomes 0.75, then 40.75 without a name.
    if (mirrored) cell.x = 1.0f - cell.x;
    if (!loft.ShowsName) cell.x += kNamelessShift;
    return cell;
}

void Bind(Vertex& vertex, const Ring& ring, bool mirrored) {
    const auto joint = [&](Bone bone) { return mirrored ? Opposite(bone) : bone; };
    vertex.Joints = {joint(ring.Owner), ring.PartnerWeight > 0 ? joint(ring.Partner) : 0, 0, 0};
    vertex.Weights = {1.0f - ring.PartnerWeight, ring.PartnerWeight, 0, 0};
}

MeshBuilder Stretch(const Loft& loft, int level, bool mirrored) {
    std::vector<PlacedRing> rings = PlaceRings(loft);
    std::erase_if(rings, [&](const PlacedRing& ring) { return ring.Source->LastLevel < level; });
    const int sides = loft.Sides[level];
    // A ring of few sides has less bulk than the curve that it stands for.
    const float step = glm::radians(loft.Arc.y - loft.Arc.x) / static_cast<float>(sides);
    // Corners go out as far as the middles of the sides stay in: six sides on a full ring give
    // about 1.072, with the middles at 0.928.
    const float swell = 2.0f / (1.0f + std::cos(step / 2.0f));

    MeshBuilder mesh;
    mesh.AddGrid(sides, static_cast<int>(rings.size()) - 1, [&](int column, int row) {
        const PlacedRing& ring = rings[row];
        const glm::vec2 place(static_cast<float>(column) / static_cast<float>(sides), ring.V);
        // The last column reuses the first one's angle, as rounding at 360 degrees could open the
        // seam. Its place.x stays 1, so the picture does not run back.
        const bool closes = column == sides && loft.Arc.y - loft.Arc.x == 360.0f;
        const float angle =
            glm::radians(loft.Arc.x) + step * static_cast<float>(closes ? 0 : column);
        const glm::vec3 point = PointOn(ring, angle, level == 0 ? loft.Folds : 0.0f);
        Vertex vertex;
        vertex.Position = ring.Center + (point - ring.Center) * swell;
        vertex.Uv = loft.Area.At(place.x, place.y);
        vertex.Uv1 = LetteringAt(loft, place, mirrored);
        vertex.Color = {loft.Tint, loft.Gloss};
        Bind(vertex, *ring.Source, mirrored);
        return vertex;
    });
    return mesh;
}

}  // namespace

void AddLoft(MeshBuilder& mesh, const Loft& loft, int level) {
    // This also keeps Stretch from dividing by zero sides.
    if (loft.Sides[level] == 0) return;
    mesh.Append(Stretch(loft, level, false));
    if (loft.IsPaired) {
        mesh.Append(Stretch(loft, level, true), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    }
}

}  // namespace Bake::Figures
