/*
 * Builds the meshes of an arena and of a jumbotron from their designs. Architect works outwards
 * from the boards: each tier and wall starts at the Place where the one before it ended, and the
 * roof rests on the last. Geometry gathers in one MeshBuilder for each part of the finished model,
 * so that parts can have materials of their own. Most surfaces come from sweeping a short profile
 * of offsets and heights along the spans of the rink's outline.
 */
#include "bake/arenas/arena_model.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "bake/arenas/outline.h"
#include "bake/arenas/scenery.h"
#include "bake/dice.h"

namespace Bake {
namespace {

constexpr glm::vec4 kWhite(1.0f);
constexpr glm::vec4 kConcrete = Rgb(0x39435A);
constexpr glm::vec4 kRubberFloor = Rgb(0x1B2230);
constexpr glm::vec4 kFascia = Rgb(0x121B2E);
constexpr glm::vec4 kBlack = Rgb(0x020308);

constexpr float kRowDepth = 0.85f;
// Two rows nearer the ice than the back of the bays, so the third row starts exactly at that back.
constexpr float kFrontRow = Rink::kBayDepth - 2 * kRowDepth;
constexpr float kSeatWidth = 0.68f;
constexpr float kSpectatorHeight = 1.68f;
constexpr float kAisleHalfWidth = 0.5f;
constexpr float kTunnelHalfWidth = 1.8f;
constexpr float kTunnelHeight = 3.0f;
constexpr float kWallHeight = 3.6f;
constexpr float kRibbonHeight = 1.0f;
/// The show lights of content/presentation/arenas/ hang from the rig at these places.
constexpr float kRigHeight = 12.0f;
constexpr float kRigX = 8.0f;
constexpr float kRigZ = 24.0f;

/// Metres behind the boards and above the ice.
struct Place {
    float offset;
    float height;
};

// The tunnel lies on the side of positive x, around the middle of the rink. The y of an outline
// point is the z of the model.
bool IsAtTunnel(const Span& span) {
    return span.Middle().x > 0 && std::abs(span.Middle().y) < kTunnelHalfWidth;
}

// The team bays are on the side of positive x and the sin bins opposite, each side with its own
// end.
bool IsAtBay(const Span& span) {
    const glm::vec2 middle = span.Middle();
    return std::abs(middle.y) < (middle.x > 0 ? Rink::kTeamBayEnd : Rink::kSinBinBayEnd);
}

/// Stairs run up from every joint of the straights but the middle ones, and from mid-corner.
bool HasAisle(const Station& station) {
    // For a direction of length one this is 0 on the straights and 0.5 at 45 degrees. At 22.5
    // degrees it is 0.35, so that joint gets no stairs.
    const float diagonal = std::abs(station.outward.x * station.outward.y);
    return (diagonal < 0.01f || diagonal > 0.49f) &&
           std::abs(station.point.y) > 2 * kTunnelHalfWidth;
}

class Architect {
public:
    explicit Architect(const ArenaDesign& design) : _design(design) {}

    // Meant for one call, since the meshes gather geometry and are not emptied first.
    Engine::ModelFile Build() {
        Place place = {kFrontRow, 0.3f};
        AddFloor(place.height);
        for (std::size_t tier = 0; tier < _design.Tiers.size(); ++tier) {
            // The lowest tier climbs more gently than those above it. A design without tiers skips
            // the loop, and the roof then rests on the front row's place.
            place = AddTier(place, _design.Tiers[tier], tier == 0 ? 0.42f : 0.58f);
            place = AddWall(place, tier + 1 < _design.Tiers.size());
        }
        AddTunnel(place.offset);
        AddRoof(place);
        AddRig();
        AddBanners();

        for (MeshBuilder* mesh : {&_roof, &_lamps, &_pennants, &_drapes}) HangOverhead(*mesh);

        Engine::ModelFile model;
        AddPart(model, _stands, "Stands", "dressing");
        AddPart(model, _roof, "Roof", "dressing");
        AddPart(model, _crowd, "Crowd", "crowd");
        AddPart(model, _primary, "Primary", "plain");
        AddPart(model, _secondary, "Secondary", "plain");
        AddPart(model, _ribbon, "Ribbon", "animated_adverts");
        AddPart(model, _strips, "Strips", "light_strip");
        AddPart(model, _lamps, "Lamps", "plain");
        AddPart(model, _pennants, "Pennants", "plain");
        AddPart(model, _drapes, "Drapes", "plain");
        return model;
    }

private:
    /// The house lights are on the ice; what spills over fades up the stands.
    glm::vec4 Spill(float offset, glm::vec4 color = kWhite) const {
        // With a Gloom of 0.8, an offset of 6.5 metres gives about 0.51, and far up the stands it
        // nears 0.8. Alpha passes through unchanged, which AddSpectators relies on.
        const float dark = _design.Gloom * (1.0f - std::exp(-offset / 6.5f));
        const glm::vec3 night = glm::mix(glm::vec3(1.0f), glm::vec3(0.0f, 0.03f, 0.12f), dark);
        return {glm::vec3(color) * night, color.a};
    }

    void Plain(MeshBuilder& mesh, const Span& span, std::initializer_list<Level> section) {
        Sweep(mesh, span, section, Dressing::kPlain);
    }

    // Lays the floor behind the boards and raises the front at its back edge: 1.6 metres high at a
    // bay, up to the first row elsewhere.
    void AddFloor(float frontHeight) {
        for (const Span& span : _outline) {
            const bool isBay = IsAtBay(span);
            const float back = isBay ? Rink::kBayDepth : kFrontRow;
            Plain(_stands, span, {{0.0f, -0.004f, kRubberFloor}, {back, -0.004f, kRubberFloor}});
            // The tunnel's mouth stays open, so nothing may stand across it.
            if (IsAtTunnel(span)) continue;
            const float top = isBay ? 1.6f : frontHeight;
            Plain(_stands, span, {{back, 0, kFascia}, {back, top, kConcrete}});
            if (!isBay) continue;
            Sweep(_primary, span, {{back - 0.02f, top, kWhite}, {back + 0.1f, top + 0.1f, kWhite}});
            // Three centimetres in front of the wall, or the two would fight for the same depth.
            // From 0.8 the panel reaches 1.56, just below the wall's top at 1.6.
            const glm::vec3 foot = span.Along(0.5f).At(back - 0.03f, 0.8f);
            const glm::vec3 right = glm::normalize(span.right.At(0, 0) - span.left.At(0, 0));
            AddPanel(_stands, foot, right * 1.6f, 0.76f,
                     std::abs(foot.z) > Rink::kSinBinBayEnd ? Dressing::kSlogan : Dressing::kName);
        }
        // Side walls close the bays at both ends, where the first rows of the stands come nearer
        // to the ice than the bay's back.
        for (const float end : {-1.0f, 1.0f}) {
            for (const glm::vec2& bay :
                 {glm::vec2(1, Rink::kTeamBayEnd), {-1, Rink::kSinBinBayEnd}}) {
                AddBlock(_stands, {(Rink::kHalfWidth + kFrontRow) * bay.x, 0, bay.y * end - 0.05f},
                         {(Rink::kHalfWidth + Rink::kBayDepth) * bay.x, 1.6f, bay.y * end + 0.05f},
                         kConcrete);
            }
        }
    }

    void AddSpectators(const Span& span, Place row) {
        const float offset = row.offset + kRowDepth * 0.55f;
        const float length = span.Length(offset);
        // Part takes fractions of the span, so half an aisle in metres is divided by the length at
        // this offset. A span of 5 metres with an aisle at each end keeps 0.1 to 0.9.
        const Span seated = span.Part(HasAisle(span.left) ? kAisleHalfWidth / length : 0.0f,
                                      HasAisle(span.right) ? 1 - kAisleHalfWidth / length : 1.0f);
        // The shader makes up a spectator for each whole number of u.
        const float first = static_cast<float>(_dice.Below(900));
        const float seats = std::round(seated.Length(offset) / kSeatWidth);
        // Alpha carries the attendance to the crowd's vertices.
        const glm::vec4 light = Spill(offset, {1, 1, 1, _design.Attendance});
        // They lean back a little, or a high camera would see them edge on.
        Sweep(_crowd, seated,
              {{offset - 0.25f, row.height, Dimmed(light, 0.6f)},
               {offset + 0.3f, row.height + kSpectatorHeight, light}},
              {{first, 0}, {first + seats, 1}});
    }

    // Returns the place behind the last row. Ten rows of 0.42 from a height of 0.3 end 8.5 metres
    // further out and 4.5 high.
    Place AddTier(Place front, int rows, float rise) {
        const Place back = {front.offset + rows * kRowDepth, front.height + rows * rise};
        for (int i = 0; i < rows; ++i) {
            const Place row = {front.offset + i * kRowDepth, front.height + i * rise};
            const float riser = row.offset + kRowDepth;
            for (const Span& span : _outline) {
                // In the lowest tier this leaves out the first two rows at a bay. The third starts
                // at the bay's back, and the centimetre keeps a rounding error from dropping it
                // too.
                if (IsAtBay(span) && row.offset < Rink::kBayDepth - 0.01f) continue;
                // Rows below the tunnel's ceiling would block it. In the lowest tier the first row
                // to pass over it is the eighth, at 3.24 metres.
                if (IsAtTunnel(span) && row.height < kTunnelHeight) continue;
                Plain(_stands, span,
                      {{row.offset, row.height, Spill(riser, Dimmed(kConcrete, 0.7f))},
                       {riser - 0.2f, row.height, Spill(riser, Dimmed(kConcrete, 0.3f))}});
                // One repeat of the picture covers 16 seats. A whole number of seats keeps the
                // last one in a span from being cut.
                const float seats = std::round(span.Length(riser) / kSeatWidth);
                // The seats lean from this row's floor back to the height of the next, and so also
                // close the step between the two. The floor above runs 0.2 metres in under them,
                // which leaves no gap.
                Sweep(_stands, span,
                      {{riser - 0.4f, row.height, Spill(riser, Dimmed(kWhite, 0.4f))},
                       {riser, row.height + rise, Spill(riser, Dimmed(kWhite, 0.85f))}},
                      Repeated(Dressing::kSeats, seats / 16));
                AddSpectators(span, row);
            }
        }
        // Each joint is the left end of one span and the right end of its neighbour, so asking
        // only the left gives each aisle one flight.
        for (const Span& span : _outline) {
            if (HasAisle(span.left)) AddStairs(span.left, front, back, rows);
        }
        return back;
    }

    void AddStairs(const Station& station, Place foot, Place head, int rows) {
        // Next to a bay the stairs start at the bay's back, not at the front row. In a tier 8.5
        // metres deep the skipped 1.7 are a fifth of the way, so a climb from 0.3 to 4.5 starts at
        // 1.14.
        if (std::abs(station.point.y) <= Rink::kTeamBayEnd && foot.offset < Rink::kBayDepth) {
            const float skipped = (Rink::kBayDepth - foot.offset) / (head.offset - foot.offset);
            foot = {Rink::kBayDepth, glm::mix(foot.height, head.height, skipped)};
        }
        const glm::vec3 right =
            glm::vec3(station.outward.y, 0, -station.outward.x) * kAisleHalfWidth;
        // A straight ramp three centimetres above the tier, with the stairs in its picture. It is
        // cut in four so that the light can follow the curve of Spill.
        _stands.AddGrid(1, 4, [&](int side, int step) {
            const float up = step / 4.0f;
            const float offset = glm::mix(foot.offset, head.offset, up);
            const glm::vec3 middle =
                station.At(offset, glm::mix(foot.height, head.height, up) + 0.03f);
            return Vertex{middle + right * (2.0f * side - 1),
                          Dressing::kStairs.At(up * rows / 16.0f, side), Spill(offset)};
        });
    }

    /// A walkway and its wall, crowned by the ribbon board. Returns where building goes on.
    Place AddWall(Place foot, bool carriesTier) {
        const float wall = foot.offset + 1.3f;
        const float top = foot.height + kWallHeight;
        // Below another tier the face comes forward over the walkway, to 0.9 metres in front of
        // the last row's back, so the next tier overhangs this one. The topmost wall keeps its
        // face close.
        const float face = wall - (carriesTier ? 2.2f : 0.3f);
        const float crown = top + kRibbonHeight + 0.7f;
        // The wall's picture runs on from span to span, and a whole number of times round.
        float perimeter = 0.0f;
        for (const Span& span : _outline) perimeter += span.Length(wall);
        // Sheets are about four times as wide as the wall is high. A perimeter of 200 metres gives
        // 13.9, rounded to 14, or 0.07 a metre, and the last sheet ends where the first began.
        const float sheetsPerMetre = std::round(perimeter / (4 * kWallHeight)) / perimeter;
        UvRect picture = Repeated(Dressing::kWall, 0);
        for (const Span& span : _outline) {
            const glm::vec4 floor = Spill(wall, kConcrete);
            Plain(_stands, span, {{foot.offset, foot.height, floor}, {wall, foot.height, floor}});
            picture.Min.x = picture.Max.x;
            picture.Max.x += span.Length(wall) * sheetsPerMetre;
            Sweep(_stands, span,
                  {{wall, foot.height, Dimmed(kWhite, 0.5f)}, {wall, top, Dimmed(kWhite, 0.8f)}},
                  picture);
            // The underside of the overhang and the board behind the bands, which lie 0.1 metres
            // in front of it.
            Plain(_stands, span,
                  {{wall, top, kBlack}, {face + 0.1f, top, kFascia}, {face + 0.1f, crown, kBlack}});
            // Heights count from `top`. The bands stack without gaps: the strip to 0.18, the
            // ribbon to 1.18, the secondary colour to 1.3 and the primary to 1.7, which is the
            // crown. A change to one has to move the others.
            const auto band = [&](MeshBuilder& mesh, float from, float to, const UvRect& uv) {
                const glm::vec4 light = Dimmed(kWhite, 0.75f);
                Sweep(mesh, span, {{face, top + from, light}, {face, top + to, light}}, uv);
            };
            band(_strips, 0, 0.18f, {{0, 0}, {std::round(span.Length(face) / 7 + 0.4f), 1}});
            band(_secondary, kRibbonHeight + 0.18f, kRibbonHeight + 0.3f, {});
            band(_primary, kRibbonHeight + 0.3f, kRibbonHeight + 0.7f, {});
            // Panels are about 4.4 times as wide as high: a face of 10 metres gets two. The
            // shortest span still gets one.
            const float panels =
                std::max(1.0f, std::round(span.Length(face) / (4.4f * kRibbonHeight)));
            for (float i = 0; i < panels; ++i) {
                Sweep(_ribbon, span.Part((i + kBezel) / panels, (i + 1 - kBezel) / panels),
                      {{face, top + 0.18f, kWhite}, {face, top + 0.18f + kRibbonHeight, kWhite}},
                      AdvertCell(0));
            }
        }
        // The next tier, or the roof, starts at the front edge of the crown and not at the wall
        // behind it.
        return {face, crown};
    }

    void AddTunnel(float outerWall) {
        const float mouth = Rink::kHalfWidth + Rink::kBayDepth;
        // At most 7 metres long, and cut short where the stands end, or it would stick out behind
        // them.
        const float end = std::min(mouth + 7.0f, Rink::kHalfWidth + outerWall);
        for (const float side : {-1.0f, 1.0f}) {
            AddBlock(_stands, {mouth, 0, (kTunnelHalfWidth - 0.2f) * side},
                     {end, kTunnelHeight, kTunnelHalfWidth * side}, kFascia);
            AddBlock(_primary, {mouth - 0.1f, 0, (kTunnelHalfWidth - 0.25f) * side},
                     {mouth, kTunnelHeight, (kTunnelHalfWidth + 0.05f) * side}, kWhite);
        }
        AddBlock(_stands, {mouth - 0.12f, kTunnelHeight - 0.5f, -kTunnelHalfWidth},
                 {end, kTunnelHeight + 0.3f, kTunnelHalfWidth}, kFascia);
        AddPanel(_stands, {mouth - 0.14f, kTunnelHeight - 0.48f, 0}, {0, 0, -1.6f}, 0.76f,
                 Dressing::kName);
        // A span made by hand across the mouth, facing outwards, so that the same sweep can lay
        // the floor and close the passage in black 3 metres in.
        const Span passage = {{{mouth, kTunnelHalfWidth}, {1, 0}},
                              {{mouth, -kTunnelHalfWidth}, {1, 0}}};
        Plain(_stands, passage,
              {{0, -0.004f, kRubberFloor}, {3, -0.004f, kBlack}, {3, kTunnelHeight, kBlack}});
    }

    // `across` runs from -1 at one side wall to 1 at the other. Halfway out, at 0.5, a gable keeps
    // half of its rise and a vault three quarters.
    float RoofHeight(float across, float eaves) const {
        const float curve = _design.Roof == RoofShape::Gable   ? 1 - std::abs(across)
                            : _design.Roof == RoofShape::Vault ? 1 - across * across
                                                               : 0.0f;
        return eaves + _design.RoofRise * curve;
    }

    void AddRoof(Place wall) {
        constexpr int kBays = 8;
        // The colour needs one leading character, as in "#39435A", and then hexadecimal digits. An
        // empty text makes substr throw.
        const glm::vec4 paint = Rgb(std::stoul(_design.RoofColour.substr(1), nullptr, 16));
        // The roof clears the last wall by 2.5 metres. Over low stands the eaves stay at 11, one
        // metre below the rig.
        const float eaves = std::max(wall.height + 2.5f, kRigHeight - 1.0f);
        const glm::vec2 half = glm::vec2(Rink::kHalfWidth, Rink::kHalfLength) + wall.offset;
        // `bay` counts joints from 0 to kBays, from wall to wall, and `drop` lowers the point
        // below the roof.
        const auto at = [&](int bay, float z, float drop = 0.0f) {
            const float across = 2.0f * bay / kBays - 1;
            return glm::vec3(across * half.x, RoofHeight(across, eaves) - drop, z);
        };
        // The walls go up to the ridge all the way round, which closes the ends under a gable or a
        // vault.
        for (const Span& span : _outline) {
            Plain(_stands, span,
                  {{wall.offset, wall.height, Dimmed(paint, 0.4f)},
                   {wall.offset, eaves + _design.RoofRise, Dimmed(paint, 0.08f)}});
        }
        // Row 1 lies over the middle of the rink and glows more than the two ends, and the edges
        // along the side walls are darker still.
        _roof.AddGrid(kBays, 2, [&](int bay, int row) {
            const float glow = (row == 1 ? 0.22f : 0.1f) * (bay == 0 || bay == kBays ? 0.6f : 1.0f);
            return Vertex{at(bay, half.y * (1 - row)), Dressing::kPlain.Min, Dimmed(paint, glow)};
        });
        // Five trusses, 12 metres apart, the outer two over the ends of the rig.
        for (float z = -kRigZ; z <= kRigZ; z += kRigZ / 2) {
            std::vector<glm::vec3> rafter, tie;
            for (int bay = 0; bay <= kBays; ++bay) {
                rafter.push_back(at(bay, z, 0.2f));
                tie.push_back(at(bay, z, 2.2f));
            }
            AddGirder(_roof, rafter, 0.25f, Dimmed(paint, 0.7f));
            AddGirder(_roof, tie, 0.2f, paint);
            for (int bay = 0; bay < kBays; ++bay) {
                // The braces zigzag: an even bay goes from the rafter down to the tie, an odd one
                // from that tie up to the next rafter.
                AddGirder(_roof, {(bay % 2 ? tie : rafter)[bay], (bay % 2 ? rafter : tie)[bay + 1]},
                          0.12f, Dimmed(paint, 0.8f));
            }
            // Thin rods hang the rig from the roof. Each ends at the roof's height above its own
            // x.
            for (const float x : {-kRigX, kRigX}) {
                AddGirder(_roof, {{x, kRigHeight, z}, {x, RoofHeight(x / half.x, eaves), z}}, 0.04f,
                          kConcrete);
            }
        }
    }

    void AddRig() {
        for (const float side : {-1.0f, 1.0f}) {
            const float y = kRigHeight + 0.3f;
            AddGirder(_roof, {{kRigX * side, y, -kRigZ}, {kRigX * side, y, kRigZ}}, 0.25f,
                      kConcrete);
            AddGirder(_roof, {{-kRigX, y, kRigZ * side}, {kRigX, y, kRigZ * side}}, 0.25f,
                      kConcrete);
            for (float z = -kRigZ; z <= kRigZ; z += 4) {
                const glm::vec3 at(kRigX * side, kRigHeight, z);
                _roof.AddTube({at + glm::vec3(0, 0.25f, 0), at - glm::vec3(0, 0.1f, 0)}, 0.36f, 5,
                              Dressing::kPlain, kFascia);
                // A shallow cone with its point down: rim 0 puts all its points in the middle, rim
                // 1 on a circle of 0.33 metres, a little higher. Side 5 meets side 0 again and
                // closes it.
                _lamps.AddGrid(5, 1, [&](int side, int rim) {
                    const float angle = glm::two_pi<float>() * side / 5;
                    const glm::vec3 out(std::cos(angle), 0.5f, std::sin(angle));
                    return Vertex{at - glm::vec3(0, 0.26f, 0) + out * (0.33f * rim)};
                });
            }
        }
    }

    /// Honours hang over both ends. The club's own arena flies pennants, a rival's long drapes.
    void AddBanners() {
        constexpr float kTop = kRigHeight + 0.1f;
        for (const float end : {-1.0f, 1.0f}) {
            for (int i = 0; i < _design.Banners; ++i) {
                // Centred on the rink, two metres apart: three banners hang at -2, 0 and 2.
                const float x = (i - (_design.Banners - 1) / 2.0f) * 2.0f;
                // The sign of `end` turns the panel round, so the two ends face opposite ways.
                AddPanel(_roof, {x, kTop - 3.1f, kRigZ * end}, {0.75f * end, 0, 0}, 3.1f,
                         Dressing::Banner(i), Dimmed(kWhite, 0.8f));
            }
            // Starts two metres in, so the flags hang midway between the lamps. Both kinds are
            // built for every arena, in meshes of their own, so that one can be shown without the
            // other.
            for (float z = -kRigZ + 2; z < kRigZ; z += 4) {
                const glm::vec3 top(kRigX * end, kTop, z);
                const glm::vec3 right(0, 0, -0.7f * end);
                const glm::vec3 tip = top - glm::vec3(0, 2.4f, 0);
                // The tip is given twice, which makes the quad a triangle.
                _pennants.AddQuad({tip, top - right, top + right, tip}, {}, Dimmed(kWhite, 0.8f));
                // Drapes hang only from 10 metres outwards, at eight of the twelve places on a
                // side.
                if (std::abs(z) < 10) continue;
                AddPanel(_drapes, top - glm::vec3(0, 3.5f, 0), right * 0.7f, 3.5f, {},
                         Dimmed(kWhite, 0.6f));
            }
        }
    }

    // The straights are cut where the tunnel and the bays end, so no span lies half inside one,
    // and IsAtTunnel and IsAtBay can go by its middle.
    static constexpr float kSideCuts[] = {kTunnelHalfWidth, Rink::kSinBinBayEnd, Rink::kTeamBayEnd};

    // A reference, so the design has to outlive the Architect. ArenaModel keeps to this by
    // building within a single expression.
    const ArenaDesign& _design;
    const std::vector<Span> _outline = Outline(4, kSideCuts);
    Dice _dice{3};
    MeshBuilder _stands, _roof, _crowd, _primary, _secondary, _ribbon, _strips, _lamps, _pennants,
        _drapes;
};

}  // namespace

Engine::ModelFile ArenaModel(const ArenaDesign& design) {
    return Architect(design).Build();
}

Engine::ModelFile JumbotronModel(const JumbotronDesign& design) {
    constexpr float kBottom = 8.6f;
    constexpr float kRingHeight = 0.55f;
    const float step = glm::two_pi<float>() / design.Sides;
    // The sine gives half the width of a side, so a screen is about half as high as its side is
    // wide: four sides at a radius of 3 are 4.24 wide, with screens 2.23 high.
    const float screenHeight = design.Radius * std::sin(step / 2) * 1.05f;
    const float wide = design.Radius * design.Flare;
    // The first ring goes below the screens and the second above them, and each lifts what is over
    // it by its height.
    const float low = kBottom + 0.5f + (design.Rings > 0 ? kRingHeight : 0.0f);
    const float high = low + screenHeight + 0.3f;
    const float top = high + (design.Rings > 1 ? kRingHeight : 0.0f);

    MeshBuilder body, screens, rings;
    for (int side = 0; side < design.Sides; ++side) {
        // Every corner stands at the origin and differs only in direction, so the offsets in the
        // sweeps below are distances from the middle. `turn` counts in sides, and the halves put
        // the middle of side 0 straight along z.
        const auto corner = [&](float turn) {
            return Station{{0, 0}, {std::sin(turn * step), std::cos(turn * step)}};
        };
        // Taken from right to left, so that it faces away from the middle.
        const Span face = {corner(side + 0.5f), corner(side - 0.5f)};
        // The profile runs from the middle of the underside round to the middle of the top, which
        // closes the body. A Flare above 1 makes the screens lean out, facing down towards the
        // ice.
        Sweep(body, face,
              {{0, kBottom, kFascia},
               {design.Radius * 0.7f, kBottom, kConcrete},
               {design.Radius, kBottom + 0.5f, kFascia},
               {design.Radius, low, kFascia},
               {wide, high, kConcrete},
               {wide, top + 0.25f, kFascia},
               {0, top + 0.8f, kBlack}},
              Dressing::kPlain);
        Sweep(screens, face.Part(0.035f, 0.965f),
              {{design.Radius + 0.1f, low + 0.15f, kWhite}, {wide + 0.06f, high - 0.15f, kWhite}},
              SheetRect(1, 2, 126, 124));
        const auto ring = [&](float radius, float from, float height) {
            Sweep(rings, face,
                  {{radius + 0.08f, from, kWhite}, {radius + 0.08f, from + height, kWhite}});
        };
        // Without rings a thin line of light, 0.08 metres high, still runs below the screens.
        ring(design.Radius, kBottom + 0.5f, design.Rings > 0 ? kRingHeight * 0.8f : 0.08f);
        if (design.Rings > 1) ring(wide, high + 0.1f, kRingHeight);
        const glm::vec3 hook = face.left.At(wide * 0.6f, top);
        // Every second corner gets a cable, so a model with four sides hangs from two.
        if (side % 2 == 0) AddGirder(body, {hook, hook + glm::vec3(0, 22, 0)}, 0.04f, kConcrete);
    }

    Engine::ModelFile model;
    for (MeshBuilder* mesh : {&body, &screens, &rings}) HangOverhead(*mesh);
    AddPart(model, body, "Body", "plain");
    AddPart(model, screens, "Screens", "video");
    AddPart(model, rings, "Rings", "light_strip");
    return model;
}

}  // namespace Bake
