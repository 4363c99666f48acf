/*
 * Builds the ice as three meshes, the surface, the painted markings and the textured emblems, plus
 * a tiling picture of wear. Markings are flat strips that carry distances in metres as texture
 * coordinates, so all of them go through two helpers, one for straight strokes and one for arcs
 * and discs. Paint lies slightly above the surface, which keeps the two apart in depth. Plan
 * positions are 2D, their y being the rink's z, and factors of 1 and -1 repeat a shape at the
 * other end or side.
 */
#include "bake/arenas/ice_sheet.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "bake/arenas/outline.h"
#include "bake/arenas/scenery.h"
#include "bake/dice.h"
#include "bake/picture/svg.h"

namespace Bake {
namespace {

constexpr glm::vec4 kRed = Rgb(0xF5303A);
constexpr glm::vec4 kBlue = Rgb(0x1F62E0);
constexpr glm::vec4 kCrease = Rgb(0x8CCEFF);
constexpr float kThin = 0.085f;
constexpr float kBroad = 0.37f;
constexpr float kCircleRadius = 4.5f;
constexpr float kCreaseRadius = 1.8f;
constexpr float kPaintHeight = 0.002f;
/// Room for the smooth edge, enough for a pixel at the far end of the rink.
constexpr float kMargin = 0.13f;
constexpr float kTurn = glm::two_pi<float>();

glm::vec3 OnIce(glm::vec2 point) {
    return {point.x, kPaintHeight, point.y};
}

// Angle 0 points along +z, a quarter turn along +x.
glm::vec2 Heading(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

void AddLine(MeshBuilder& mesh, glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
    const glm::vec2 along = glm::normalize(to - from);
    const float reach = width / 2 + kMargin;
    const glm::vec2 right = glm::vec2(along.y, -along.x) * reach;
    mesh.AddQuad({OnIce(from - right), OnIce(to - right), OnIce(to + right), OnIce(from + right)},
                 {{-reach, width / 2}, {reach, width / 2}}, color);
}

/// With a radius of 0 it is a disc of that width.
void AddArc(MeshBuilder& mesh, glm::vec2 centre, float radius, float width, glm::vec4 color,
            float start = 0.0f, float sweep = kTurn) {
    const float reach = width / 2 + kMargin;
    const int steps = static_cast<int>(sweep * (1.5f + radius * 1.5f + width / 2)) + 4;
    mesh.AddGrid(steps, 1, [&](int step, int edge) {
        // Stops the inner edge at the centre instead of letting it pass through. With radius 0, u
        // runs from 0 in the middle to the full reach at the rim.
        const float across = edge == 1 ? reach : -std::min(reach, radius);
        const glm::vec2 point = centre + Heading(start + sweep * step / steps) * (radius + across);
        return Vertex{OnIce(point), {across, width / 2}, color};
    });
}

void AddFaceoffCircle(MeshBuilder& mesh, glm::vec2 spot) {
    AddArc(mesh, spot, kCircleRadius, kThin, kRed);
    // Only the end points are mirrored. AddLine finds its sideways direction from them, so all
    // four copies wind the same way; mirroring finished quads would turn two of them over.
    for (const glm::vec2& flip : {glm::vec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}}) {
        const auto line = [&](glm::vec2 from, glm::vec2 to) {
            AddLine(mesh, spot + from * flip, spot + to * flip, kThin * 0.8f, kRed);
        };
        line({4.45f, 0.87f}, {5.05f, 0.87f});
        line({0.23f, 0.6f}, {0.23f, 1.8f});
        line({0.26f, 0.63f}, {1.1f, 0.63f});
    }
}

void AddEnd(MeshBuilder& mesh, float side) {
    const auto across = [&](float z, float halfWidth, float width, glm::vec4 color) {
        AddLine(mesh, {-halfWidth, z * side}, {halfWidth, z * side}, width, color);
    };
    // How far the goal line lies past the corner's centre, from which Pythagoras gives the point
    // where it meets the curve. With a radius of 8 and 4.8 past, say, the root is 6.4 and the line
    // ends 1.6 short of the half width. It must not exceed the radius.
    const float intoCorner = Rink::kGoalLine - Rink::kHalfLength + Rink::kCornerRadius;
    const float goalLineEnd =
        Rink::kHalfWidth - Rink::kCornerRadius +
        std::sqrt(Rink::kCornerRadius * Rink::kCornerRadius - intoCorner * intoCorner);
    across(Rink::kBlueLine, Rink::kHalfWidth, kBroad, kBlue);
    across(Rink::kGoalLine, goalLineEnd, kThin, kRed);

    const glm::vec2 goal(0, Rink::kGoalLine * side);
    // The sign picks the starting side, so both half discs bulge towards centre ice: at the +z end
    // the sweep goes from +x by way of -z to -x.
    AddArc(mesh, goal, 0, 2 * kCreaseRadius, kCrease, side * kTurn / 4, kTurn / 2);
    AddArc(mesh, goal, kCreaseRadius + kThin / 2, kThin, kRed, side * kTurn / 4, kTurn / 2);
    for (const float wing : {-1.0f, 1.0f}) {
        AddLine(mesh, {3.35f * wing, goal.y}, {4.25f * wing, Rink::kHalfLength * side}, kThin,
                kRed);
        AddFaceoffCircle(mesh, {6.7f * wing, 21.0f * side});
        for (const float z : {6.1f, 21.0f}) AddArc(mesh, {6.7f * wing, z * side}, 0, 0.6f, kRed);
    }
}

/// Arcs that leave one edge of the tile come back in at the other.
std::string SkateMarks(Dice& dice, int count, int side, std::string_view color) {
    std::string marks;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 start(dice.Between(0, side), dice.Between(0, side));
        const float angle = dice.Between(0, kTurn);
        const float length = dice.Between(50, 330);
        const glm::vec2 bend = Heading(angle) * length * 0.5f;
        const glm::vec2 end = bend + Heading(angle + dice.Between(-1.1f, 1.1f)) * length * 0.5f;
        const float opacity = dice.Between(0.2f, 0.85f);
        const float width = dice.Between(0.7f, 1.7f);
        // The dice are thrown before this loop, so all copies of a mark are identical and join up
        // across the edges. A mark never ends further from its start than its length, so distant
        // copies are skipped: with length 100 on a 1024 tile, one starting at x = 1130 is 618 from
        // the middle, over the limit of 612.
        for (int tile = 0; tile < 9; ++tile) {
            const glm::vec2 at = start + glm::vec2(tile % 3 - 1, tile / 3 - 1) * float(side);
            if (std::max(std::abs(at.x - side / 2), std::abs(at.y - side / 2)) >
                side / 2 + length) {
                continue;
            }
            marks += fmt::format(R"(<path d="M{} {}q{} {} {} {}" fill="none" stroke="{}" )"
                                 R"(stroke-opacity="{}" stroke-width="{}"/>)",
                                 at.x, at.y, bend.x, bend.y, end.x, end.y, color, opacity, width);
        }
    }
    return marks;
}

}  // namespace

MeshBuilder IceSurface() {
    constexpr float kSideCuts[] = {4.0f, 13.0f};
    const auto lit = [](float light) {
        return glm::vec4(glm::mix(glm::vec3(0.5f, 0.64f, 0.8f), glm::vec3(1.0f), light), 1.0f);
    };
    MeshBuilder mesh;
    // At the innermost level a corner span shrinks to the corner's centre, leaving a triangle;
    // along the straights that level meets the rectangle added below.
    for (const Span& span : Outline(12, kSideCuts)) {
        Sweep(mesh, span,
              {{-Rink::kCornerRadius, 0, lit(1.0f)},
               {-2.6f, 0, lit(0.86f)},
               {-0.5f, 0, lit(0.68f)},
               {0.2f, 0, lit(0.2f)}});
    }
    const glm::vec2 inner = glm::vec2(Rink::kHalfWidth, Rink::kHalfLength) - Rink::kCornerRadius;
    // The rows fall on the outline's own cuts, so the rectangle shares its points with the strips
    // around it and no cracks open. inner.y has to be above 13.
    const float rows[] = {-inner.y,     -kSideCuts[1], -kSideCuts[0],
                          kSideCuts[0], kSideCuts[1],  inner.y};
    mesh.AddGrid(1, 5, [&](int column, int row) {
        return Vertex{{column == 0 ? -inner.x : inner.x, 0, rows[row]}};
    });
    return mesh;
}

MeshBuilder IceMarkings() {
    MeshBuilder mesh;
    AddEnd(mesh, 1);
    AddEnd(mesh, -1);
    for (const float wing : {-1.0f, 1.0f}) {
        AddLine(mesh, {kCircleRadius * wing, 0}, {Rink::kHalfWidth * wing, 0}, kBroad, kRed);
        AddLine(mesh, {0.25f * wing, 0}, {kCircleRadius * wing, 0}, kThin * 0.6f, kRed);
    }
    AddArc(mesh, {0, 0}, kCircleRadius, kThin, kBlue);
    AddArc(mesh, {0, 0}, 0, 0.45f, kBlue);
    AddArc(mesh, {-Rink::kHalfWidth, 0}, 3.0f, kThin, kRed, 0, kTurn / 2);
    return mesh;
}

MeshBuilder IceEmblems() {
    constexpr int kSides = 16;
    constexpr float kRadius = 4.45f;
    MeshBuilder mesh;
    mesh.AddGrid(kSides, 1, [](int side, int edge) {
        const glm::vec2 out = Heading(kTurn * side / kSides) * float(edge);
        const glm::vec2 uv = 0.5f + out * 0.485f;
        return Vertex{OnIce(out * kRadius), Dressing::kEmblem.At(uv.x, uv.y)};
    });
    // Each name is the right way up for the team that attacks past it.
    for (const float side : {-1.0f, 1.0f}) {
        for (const int wing : {0, 1}) {
            const glm::vec2 centre(wing == 0 ? -8.6f : 8.6f, 3.3f);
            // Multiplying both coordinates by the side gives half a turn; changing the sign of one
            // alone would mirror the letters.
            const auto corner = [&](float x, float z) {
                return OnIce((centre + glm::vec2(x * 2.9f, z * 0.95f)) * side);
            };
            mesh.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
                         Dressing::kIceSponsors[wing]);
        }
    }
    return mesh;
}

Picture IceWear() {
    constexpr int kSide = 1024;
    Dice dice(11);
    std::string marks = R"(<rect width="100%" height="100%"/>)";
    marks += SkateMarks(dice, 1100, kSide, "#00f");
    // Cyan goes on last and feeds both green and blue, so a fresh mark counts among the period's
    // too. Blue drawn over it would dull the green.
    marks += SkateMarks(dice, 130, kSide, "#0ff");
    Picture wear = RenderSvg(SvgDocument(kSide, kSide, marks));
    // p makes one full turn across the tile and every sine takes whole multiples of it, so the
    // clouds match at the edges. The sum stays between 0.05 and 0.95.
    wear.Paint([&](int x, int y, Pixel& pixel) {
        const glm::vec2 p = glm::vec2(x, y) * (kTurn / kSide);
        const float broad = std::sin(2 * p.x + 1.7f * std::sin(3 * p.y)) * std::sin(2 * p.y + p.x);
        const float fine = std::sin(7 * p.y + 2 * std::sin(5 * p.x)) * std::sin(6 * p.x - 3 * p.y);
        pixel.r = 0.5f + 0.3f * broad + 0.15f * fine;
    });
    return wear;
}

}  // namespace Bake
