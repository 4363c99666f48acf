/*
 * Builds the meshes of the rink, goal, lamp and puck from dimensions in the code and returns each
 * as a model. Boards and glass both walk the spans of Outline and skip those that IsGate picks
 * out, which leaves the opening for Gate to fill. Boards, benches and desk gather in shared
 * meshes, and RinkModel has to finish filling these before it calls AddPart, which builds a mesh
 * as it stands. The goal's net, bars and shade draw on two shared hoops of points, which keeps
 * their edges together.
 */
#include "bake/arenas/rink_model.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "bake/arenas/ice_sheet.h"
#include "bake/arenas/outline.h"
#include "bake/arenas/scenery.h"

namespace Bake {
namespace {

constexpr glm::vec4 kWhite(1.0f);
constexpr glm::vec4 kKickPlate = Rgb(0xFFC92E);
constexpr glm::vec4 kSteel = Rgb(0x9FB0C4);
constexpr float kKickHeight = 0.2f;
// The rail takes the top 6 cm of the boards, so carcass, faces and line ends all stop at this
// height, where AddRail takes over.
constexpr float kRailHeight = Rink::kBoardHeight - 0.06f;
constexpr float kThickness = 0.18f;
// Has to stay a multiple of kSpansPerCornerAdvert: 12 spans carry three whole adverts, while 10
// would leave one to begin in one corner and end in the next.
constexpr int kSpansPerCorner = 12;
constexpr int kSpansPerCornerAdvert = 4;

/// The three meshes that a length of boards goes into.
struct Boards {
    MeshBuilder body;
    MeshBuilder adverts;
    MeshBuilder rail;
};

// Glass and AddBoards both give Outline a cut at kGateHalfWidth, so a span should end at each gate
// post and testing its middle is enough. The middle's y is the rink's z, and x > 0 keeps the
// opposite side closed.
bool IsGate(const Span& span) {
    return span.Middle().x > 0 && std::abs(span.Middle().y) < Rink::kGateHalfWidth;
}

// The outer wall lists its points from the top down, against the bottom-up order of the kick
// plate, and so faces away from the ice. The strip between kick plate and rail stays open on the
// ice side until a face fills it.
void AddCarcass(MeshBuilder& body, const Span& span) {
    Sweep(body, span, {{0, 0, Dimmed(kKickPlate, 0.8f)}, {0, kKickHeight, kKickPlate}});
    Sweep(body, span, {{kThickness, kRailHeight, Rgb(0x66758C)}, {kThickness, 0, Rgb(0x1A2230)}});
}

void AddFace(MeshBuilder& mesh, const Span& span, const UvRect& uv = {}) {
    Sweep(mesh, span, {{0, kKickHeight, Rgb(0xE2EAF4)}, {0, kRailHeight, Rgb(0xFAFCFF)}}, uv);
}

// Three strips make the rail: a lip 2 cm over the ice, the top and the back. Its underside is left
// open.
void AddRail(MeshBuilder& rail, const Span& span) {
    Sweep(rail, span,
          {{-0.02f, kRailHeight, Dimmed(kWhite, 0.6f)},
           {-0.02f, Rink::kBoardHeight, kWhite},
           {kThickness, Rink::kBoardHeight, Dimmed(kWhite, 0.9f)},
           {kThickness, kRailHeight, Dimmed(kWhite, 0.4f)}});
}

/// Panes face the ice only, so a camera behind the glass sees just its posts and top edge.
/// The texture's left quarter is solid, for those.
void AddGlass(MeshBuilder& mesh, const Span& span) {
    constexpr UvRect kSolid = {{0.1f, 0.5f}, {0.1f, 0.5f}};
    constexpr float kOffset = 0.07f;
    constexpr float kTop = Rink::kGlassHeight;
    // The picture starts at 0.3 across the texture to keep clear of the solid quarter that kSolid
    // samples.
    Sweep(mesh, span, {{kOffset, Rink::kBoardHeight, kWhite}, {kOffset, kTop, kWhite}},
          {{0.3f, 0.02f}, {0.98f, 0.98f}});
    const glm::vec4 edge = Rgb(0xBFE6F2, 0.5f);
    Sweep(
        mesh, span,
        {{kOffset - 0.015f, kTop - 0.03f, edge}, {kOffset, kTop, edge}, {0.1f, kTop - 0.03f, edge}},
        kSolid);
    // Just the left end gets a post, since the neighbouring span brings the one at the right; a
    // post at both ends would double them.
    mesh.AddTube({span.left.At(kOffset, Rink::kBoardHeight), span.left.At(kOffset, kTop)}, 0.028f,
                 3, kSolid, Rgb(0xB4C4D6, 0.7f));
}

MeshBuilder Glass() {
    constexpr float kPosts[] = {
        Rink::kGateHalfWidth, 3.7f, 6.0f, 8.3f, 10.6f, 12.9f, 15.2f, 17.5f, 19.8f};
    MeshBuilder mesh;
    for (const Span& span : Outline(6, kPosts, 3)) {
        if (!IsGate(span)) AddGlass(mesh, span);
    }
    return mesh;
}

/// The blue and red lines run on up the boards.
void AddLineEnds(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-Rink::kBlueLine, 0.0f, Rink::kBlueLine}) {
            // On this side the middle of the rink is the gate, so there is no board to carry the
            // red line.
            if (z == 0 && side > 0) continue;
            // The panel stands 12 mm in front of the boards so that the two surfaces don't
            // coincide. Its `right` changes sign with the side, which turns both panels towards
            // the ice.
            AddPanel(mesh, {(Rink::kHalfWidth - 0.012f) * side, 0, z}, {0, 0, -0.185f * side},
                     kRailHeight, {}, z == 0 ? Rgb(0xD92B36) : Rgb(0x1B55C8));
        }
    }
}

void AddBoards(Boards& boards, MeshBuilder& screens) {
    constexpr float kCuts[] = {Rink::kGateHalfWidth, 4.4f, 7.4f, 7.9f, 11.4f, 14.9f, 18.4f};
    constexpr float kNarrowestAdvert = 2.9f;
    int advert = 0;
    int cornerSpan = 0;
    for (const Span& span : Outline(kSpansPerCorner, kCuts, 3)) {
        if (IsGate(span)) continue;
        AddCarcass(boards.body, span);
        AddRail(boards.rail, span);
        if (span.IsOnEnd()) {
            AddFace(screens, span.Part(kBezel, 1 - kBezel), AdvertCell(0));
            // The bezels go into the body mesh, so they stay still and dark while the advert
            // between them moves.
            for (const Span& edge : {span.Part(0, kBezel), span.Part(1 - kBezel, 1)}) {
                Sweep(boards.body, edge,
                      {{0, kKickHeight, Rgb(0x0B1424)}, {0, kRailHeight, Rgb(0x0B1424)}});
            }
        } else if (!span.IsOnSide()) {
            // Corner adverts bend over four spans, each showing a quarter of the cell. The sixth
            // corner span, with cornerSpan at 5, has part 1 and shows the cell from 0.25 to 0.5;
            // after every fourth span the next advert begins.
            const UvRect cell = AdvertCell(advert);
            const float part = cornerSpan++ % kSpansPerCornerAdvert;
            AddFace(boards.adverts, span,
                    {cell.At(part / kSpansPerCornerAdvert, 0),
                     cell.At((part + 1) / kSpansPerCornerAdvert, 1)});
            if (cornerSpan % kSpansPerCornerAdvert == 0) ++advert;
        } else if (span.Length() > kNarrowestAdvert) {
            // The cuts decide which side spans qualify: 4.4 to 7.4 is 3.0 long and takes an
            // advert, while 7.4 to 7.9 stays plain.
            AddFace(boards.adverts, span, AdvertCell(advert++));
        } else {
            AddFace(boards.body, span);
        }
    }
    AddLineEnds(boards.body);
}

/// Two leaves, each swung back by `swing` radians about its post.
MeshBuilder Gate(float swing) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec2 hinge(Rink::kHalfWidth, Rink::kGateHalfWidth * side);
        // With no swing, `along` points from the post to the middle of the opening and `outward`
        // away from the ice. At a quarter turn `along` becomes +x, so the leaves open away from
        // the ice.
        const glm::vec2 along(std::sin(swing), -std::cos(swing) * side);
        const glm::vec2 outward(std::cos(swing), std::sin(swing) * side);
        const Station post{hinge, outward};
        // Each leaf stops 12 mm short of the middle, which leaves a 24 mm gap between the closed
        // pair.
        const Station latch{hinge + along * (Rink::kGateHalfWidth - 0.012f), outward};
        // Both leaves have to run from +z to -z when closed. With the ends of one swapped, its
        // faces would point the wrong way.
        const Span leaf = side > 0 ? Span{post, latch} : Span{latch, post};
        AddCarcass(mesh, leaf);
        AddFace(mesh, leaf);
        AddRail(mesh, leaf);
        const float top = Rink::kGlassHeight;
        AddGirder(mesh, {latch.At(0.07f, 1), latch.At(0.07f, top)}, 0.025f, kSteel);
        AddGirder(mesh, {latch.At(0.07f, top), post.At(0.07f, top)}, 0.02f, kSteel);
        AddGirder(mesh, {post.At(0.07f, 1), post.At(0.07f, top)}, 0.03f, kSteel);
    }
    return mesh;
}

// Coordinates are written for the side with positive x, and `side` mirrors them. The mirrored
// corners arrive in the wrong order, which AddBlock sorts out.
void AddBench(Boards& boards, float side, float middle, float width) {
    const auto block = [&](MeshBuilder& mesh, glm::vec3 from, glm::vec3 to, glm::vec4 color) {
        const glm::vec3 flip(side, 1, 1);
        const glm::vec3 shift(0, 0, middle);
        AddBlock(mesh, from * flip + shift, to * flip + shift, color);
    };
    // A width of 11 gives an `end` of 5.65, and the outer faces of the walls lie 5.8 from the
    // middle. Around 7.7 the bench therefore takes up z from 1.9 to 13.5.
    const float end = width / 2 + 0.15f;
    block(boards.body, {14.8f, 0, -end}, {15.1f, 0.42f, end}, Rgb(0x202838));
    block(boards.body, {14.68f, 0.42f, -end}, {15.18f, 0.48f, end}, Rgb(0xC9A56E));
    block(boards.rail, {15.26f, 0.55f, -end}, {15.33f, 1.0f, end}, Dimmed(kWhite, 0.9f));
    for (const float wall : {-end - 0.1f, end + 0.1f}) {
        block(boards.body, {13.18f, 0, wall - 0.05f}, {16.0f, Rink::kBoardHeight, wall + 0.05f},
              Rgb(0xAEBBCE));
    }
}

// The desk ends at z = 1.9 either way, between the two short benches on this side, whose walls
// begin at 2.3.
void AddTimekeepersDesk(MeshBuilder& mesh) {
    AddBlock(mesh, {-13.3f, 0, -1.9f}, {-14.1f, 0.85f, 1.9f}, Rgb(0x39465C));
    for (const float z : {-1.1f, 0.0f, 1.1f}) {
        AddBlock(mesh, {-13.6f, 0.85f, z - 0.28f}, {-13.66f, 1.25f, z + 0.28f}, Rgb(0x5CC8FF));
    }
}

/// A body of revolution about the y axis from (radius, height) pairs, listed from the bottom.
MeshBuilder Turned(int sides, const std::vector<glm::vec2>& profile,
                   const std::vector<glm::vec4>& colors) {
    MeshBuilder mesh;
    // Each pair of neighbouring rings gets a grid of its own, so bands share no vertices. `colors`
    // needs an entry for every ring, and a profile of fewer than two rings gives an empty mesh.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        mesh.AddGrid(sides, 1, [&](int side, int row) {
            // The last column wraps to angle 0 instead of computing a full turn, so that both
            // edges of the seam coincide exactly.
            const float angle = glm::two_pi<float>() * (side % sides) / sides;
            const glm::vec2 ring = profile[i + row];
            return Vertex{
                {ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle)}, {}, colors[i + row]};
        });
    }
    return mesh;
}

constexpr float kPostX = 0.945f;
constexpr float kBarHeight = 1.25f;

/// The back of the net at some height: from the left post round to the right one.
std::vector<glm::vec3> NetHoop(float height, float depth, float rounding) {
    std::vector<glm::vec3> hoop = {{-kPostX, height, 0}};
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i <= 3; ++i) {
            // The left corner turns from -90 to 0 degrees and the right one from 0 to 90. With a
            // depth of 1.1 and a rounding of 0.45, the left arc runs from x = -0.945, z = 0.65 to
            // x = -0.495, z = 1.1.
            const float angle = glm::half_pi<float>() * (i / 3.0f + std::min(side, 0.0f));
            hoop.push_back({(kPostX - rounding) * side + rounding * std::sin(angle), height,
                            depth - rounding + rounding * std::cos(angle)});
        }
    }
    hoop.push_back({kPostX, height, 0});
    return hoop;
}

// `foot` and `top` are paired point by point and must be equally long.
MeshBuilder Net(const std::vector<glm::vec3>& foot, const std::vector<glm::vec3>& top) {
    constexpr float kMeshesPerMetre = 1 / 0.085f;
    std::vector<float> around = {0.0f};
    for (std::size_t i = 1; i < foot.size(); ++i) {
        // The distance is taken halfway between foot and top, so the texture runs on round the
        // corners without a jump and its stretch is shared between the two edges.
        around.push_back(around.back() +
                         glm::distance(foot[i - 1] + top[i - 1], foot[i] + top[i]) / 2);
    }
    const int last = static_cast<int>(foot.size()) - 1;
    MeshBuilder mesh;
    mesh.AddGrid(last, 3, [&](int column, int row) {
        glm::vec3 point = glm::mix(foot[column], top[column], row / 3.0f);
        // Only the inner rows move, so the net stays fixed to the bars at foot and top. Points at
        // the posts have z = 0 and don't move either.
        if (row == 1 || row == 2) point.z *= 0.95f;  // it sags
        return Vertex{point, glm::vec2(around[column], point.y * 1.1f) * kMeshesPerMetre};
    });
    // The roof of the net: row 0 flattens the top hoop onto the goal line and row 1 is the hoop
    // itself.
    mesh.AddGrid(last, 1, [&](int column, int row) {
        const glm::vec3 point = top[column] * glm::vec3(1, 1, row);
        return Vertex{point, glm::vec2(point.x, point.z) * kMeshesPerMetre};
    });
    return mesh;
}

}  // namespace

Engine::ModelFile RinkModel() {
    Boards boards;
    MeshBuilder screens;
    AddBoards(boards, screens);
    for (const float end : {-1.0f, 1.0f}) {
        AddBench(boards, 1, 7.7f * end, 11.0f);
        AddBench(boards, -1, 4.2f * end, 3.2f);
        AddBlock(boards.body, {-0.55f, 2.92f, 30.72f * end}, {0.55f, 3.0f, 31.08f * end},
                 Rgb(0x39465C));
        // The post ends at 2.95, inside the block that spans 2.92 to 3.0, so no gap shows between
        // them.
        AddGirder(boards.body, {{0, 0, 30.9f * end}, {0, 2.95f, 30.9f * end}}, 0.04f,
                  Rgb(0x39465C));
    }
    AddTimekeepersDesk(boards.body);

    Engine::ModelFile model;
    AddPart(model, IceSurface(), "Ice", "ice");
    AddPart(model, IceMarkings(), "Markings", "ice_markings");
    AddPart(model, IceEmblems(), "Emblems", "ice_emblems");
    AddPart(model, boards.body, "Boards", "plain");
    AddPart(model, boards.adverts, "Adverts", "adverts");
    AddPart(model, boards.rail, "Rail", "plain");
    AddPart(model, screens, "EndScreens", "animated_adverts");
    AddPart(model, Glass(), "Glass", "glass");
    // The swing is fixed in the vertices, so each state of the gate is a part of its own. Drawing
    // both at once would show four leaves.
    AddPart(model, Gate(0.0f), "GateClosed", "plain");
    AddPart(model, Gate(glm::half_pi<float>()), "GateOpen", "plain");
    return model;
}

Engine::ModelFile GoalModel() {
    constexpr glm::vec4 kPaint = Rgb(0xF01E28);
    // Depths of 1.1 and 0.5 make the back slope. The strut down its middle repeats these depths
    // and both heights, and has to change with them.
    const std::vector<glm::vec3> foot = NetHoop(0.04f, 1.1f, 0.45f);
    const std::vector<glm::vec3> top = NetHoop(kBarHeight - 0.02f, 0.5f, 0.25f);

    MeshBuilder frame;
    std::vector<glm::vec3> mouth = {{-kPostX, 0, 0},
                                    {-kPostX, kBarHeight - 0.12f, 0},
                                    {-kPostX + 0.01f, kBarHeight - 0.05f, 0},
                                    {-kPostX + 0.05f, kBarHeight - 0.01f, 0},
                                    {-kPostX + 0.12f, kBarHeight, 0}};
    // Mirrors the left half in reverse order, so that the tube goes up one post, over the bar and
    // down the other. The index starts from the old size, and the five points become ten.
    for (std::size_t i = mouth.size(); i-- > 0;) mouth.push_back(mouth[i] * glm::vec3(-1, 1, 1));
    frame.AddTube(mouth, 0.04f, 7, {}, kPaint);
    frame.AddTube(top, 0.018f, 3, {}, kWhite);
    frame.AddTube({{0, 0.04f, 1.1f}, {0, kBarHeight - 0.02f, 0.5f}}, 0.022f, 4, {}, kWhite);
    // The thick bar follows just the curved back; the straight pieces from the posts to it are
    // thinner and painted like the mouth.
    frame.AddTube({foot.begin() + 1, foot.end() - 1}, 0.075f, 5, {}, kWhite);
    frame.AddTube({foot[0], foot[1]}, 0.038f, 5, {}, kPaint);
    frame.AddTube({foot.back(), foot[foot.size() - 2]}, 0.038f, 5, {}, kPaint);

    // The net is white on white, and stands out only against its own shade.
    MeshBuilder shade;
    // Scales the foot hoop about the middle of the mouth: dark from there out to the net, then
    // fading to white at 1.3 times its size. Points with z = 0 stay on the goal line, so no shade
    // spreads in front of the goal.
    shade.AddGrid(static_cast<int>(foot.size()) - 1, 2, [&](int column, int row) {
        const glm::vec3 point = foot[column] * (row == 0 ? 0.0f : row == 1 ? 1.0f : 1.3f);
        return Vertex{{point.x, 0.003f, point.z}, {0, 1}, row == 2 ? kWhite : Rgb(0x8C9DB8)};
    });

    Engine::ModelFile model;
    AddPart(model, frame, "Frame", "goal_frame");
    AddPart(model, Net(foot, top), "Net", "goal_net");
    AddPart(model, shade, "Shade", "ice_markings");
    return model;
}

Engine::ModelFile LampModel() {
    Engine::ModelFile model;
    // A last radius of 0 closes the top, while the first ring leaves the underside open.
    AddPart(model,
            Turned(8, {{0.15f, -0.1f}, {0.14f, 0.14f}, {0.08f, 0.22f}, {0, 0.23f}},
                   {Dimmed(kWhite, 0.6f), kWhite, kWhite, kWhite}),
            "Lamp", "plain");
    return model;
}

Engine::ModelFile PuckModel() {
    constexpr glm::vec4 kRubber = Rgb(0x08090C);
    constexpr glm::vec4 kWorn = Rgb(0x2C3038);
    Engine::ModelFile model;
    // The profile begins and ends at radius 0, which closes both faces. The fourth ring alone is
    // worn, so the bevel lightens towards its upper edge and the top darkens again towards the
    // middle.
    AddPart(model,
            Turned(14, {{0, 0}, {0.035f, 0}, {0.035f, 0.022f}, {0.032f, 0.025f}, {0, 0.025f}},
                   {kRubber, kRubber, kRubber, kWorn, kRubber}),
            "Puck", "puck");
    return model;
}

}  // namespace Bake
