/*
 * Shapes heads, ears and hair from formulas instead of a sculpted source. Skull turns an angle and
 * a height into a point on a smooth surface interpolated between measured slices, and BuildHead
 * pushes those points about for features, jaw and beard. BuildHair lays its grid over the same
 * Skull, which is why one haircut fits all faces. Points are worked out in metres from the head
 * bone, with y up and the nose towards positive z, and HeadVertex carries them into the rest pose
 * as the last step.
 */
#include "bake/figures/head.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/figures/skeleton.h"

namespace Bake::Figures {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCellWidth = 0.2f;
constexpr float kCellHeight = 0.25f;
constexpr float kCellBottom = -0.06f;
// The top of the skull, and also the height at which the rows of hair come together.
constexpr float kCrown = 0.226f;

/// A level cut through the skull, in metres from the head bone.
struct Slice {
    // Front and Back are distances from the bone's upright axis, forwards and backwards.
    float Y, HalfWidth, Front, Back;
    float Square;  ///< below 2 the front comes to a point, above 2 it is flat
    // The coarsest detail level that keeps this slice; 0 means the finest level only.
    int LastLevel;
};

// Y has to rise from entry to entry, as SliceAt searches by halves. The first and last entries
// stay at all levels, so that each head reaches from neck to crown, and the zero widths of the
// last close it in a point. Level 3 keeps just four slices.
constexpr Slice kSlices[] = {
    {-0.125f, 0.078f, 0.052f, 0.090f, 2.0f, 3},  {-0.070f, 0.059f, 0.048f, 0.074f, 2.0f, 0},
    {-0.034f, 0.056f, 0.052f, 0.068f, 2.0f, 2},  {-0.024f, 0.060f, 0.082f, 0.067f, 1.7f, 0},
    {-0.012f, 0.064f, 0.095f, 0.067f, 1.65f, 3}, {0.008f, 0.069f, 0.096f, 0.068f, 1.8f, 0},
    {0.020f, 0.072f, 0.097f, 0.070f, 2.0f, 0},   {0.028f, 0.073f, 0.097f, 0.072f, 2.0f, 1},
    {0.036f, 0.074f, 0.098f, 0.075f, 2.05f, 0},  {0.050f, 0.076f, 0.098f, 0.081f, 2.1f, 1},
    {0.057f, 0.077f, 0.097f, 0.085f, 2.2f, 0},   {0.066f, 0.078f, 0.096f, 0.089f, 2.3f, 2},
    {0.085f, 0.080f, 0.094f, 0.096f, 2.4f, 0},   {0.104f, 0.080f, 0.093f, 0.100f, 2.4f, 1},
    {0.122f, 0.080f, 0.097f, 0.102f, 2.5f, 3},   {0.150f, 0.079f, 0.094f, 0.101f, 2.4f, 0},
    {0.180f, 0.071f, 0.082f, 0.092f, 2.3f, 1},   {0.205f, 0.053f, 0.058f, 0.070f, 2.1f, 0},
    {0.220f, 0.029f, 0.030f, 0.040f, 2.0f, 0},   {kCrown, 0.0f, 0.0f, 0.0f, 2.0f, 3},
};

/// Degrees from the nose to the back of the head, closest where the features are.
const std::vector<float> kMeridians[kDetailLevels] = {
    {0, 5, 11, 19, 29, 42, 58, 78, 105, 140, 180},
    {0, 12, 36, 70, 120, 180},
    {0, 40, 105, 180},
    {0, 65, 180},
};

Slice SliceAt(float y) {
    // The search leaves out the first and last slices, so there is always one below and one above.
    // Heights beyond the ends are clamped to the end slice. At y = 0.043, halfway between 0.036
    // and 0.050, the half width is 0.075.
    const Slice* above =
        std::ranges::lower_bound(kSlices + 1, std::end(kSlices) - 1, y, {}, &Slice::Y);
    const Slice* below = above - 1;
    const float t = glm::clamp((y - below->Y) / (above->Y - below->Y), 0.0f, 1.0f);
    return {y,
            glm::mix(below->HalfWidth, above->HalfWidth, t),
            glm::mix(below->Front, above->Front, t),
            glm::mix(below->Back, above->Back, t),
            glm::mix(below->Square, above->Square, t),
            0};
}

/// `angle` is in radians from the nose, and grows to the right as someone facing him sees it.
glm::vec3 Skull(float angle, float y) {
    // Each level cut is a superellipse: `reach` stretches the direction until the powers of its
    // two parts add up to 1. With a Square of 2 it is 1 all round, and with 2.4 it is about 1.06
    // at 45 degrees, which fills out the corners. Straight to the side it is 1 for any exponent,
    // so the front and back halves meet without a step.
    const Slice slice = SliceAt(y);
    const glm::vec2 way(-std::sin(angle), std::cos(angle));
    const float square = way.y > 0 ? slice.Square : 2.1f;
    const float reach = std::pow(
        std::pow(std::abs(way.x), square) + std::pow(std::abs(way.y), square), -1.0f / square);
    return {way.x * reach * slice.HalfWidth, y,
            way.y * reach * (way.y > 0 ? slice.Front : slice.Back)};
}

// 1 at no offset, about 0.37 at one width, and close to 0 from two widths on.
float Bell(float offset, float width) {
    return std::exp(-(offset * offset) / (width * width));
}

// Goes from 0 at `from` to 1 at `to`, and may run downwards: Fade(0.112, 0.062, y) is 1 up to
// 0.062 and 0 from 0.112. The two ends must differ.
float Fade(float from, float to, float value) {
    return from < to ? glm::smoothstep(from, to, value) : 1.0f - glm::smoothstep(to, from, value);
}

// 1 at the middle of either eye, since the absolute x folds both sides together. It both hollows
// the surface and darkens it.
float Socket(glm::vec3 p) {
    return Bell(std::abs(p.x) - 0.031f, 0.019f) * Bell(p.y - 0.103f, 0.014f);
}

/// How far the features stand out from the front of the skull.
float Relief(const FaceShape& shape, glm::vec3 p) {
    // The nose's profile by height: it sets in between 0.049 and 0.063, where it stands out most,
    // thins to 0.18 of that towards 0.112, and is gone at 0.135. An average nose so reaches about
    // 24 mm.
    const float bridge = Fade(0.049f, 0.063f, p.y) *
                         glm::mix(0.18f, 1.0f, Fade(0.112f, 0.062f, p.y)) *
                         Fade(0.135f, 0.11f, p.y);
    const float noseWidth = shape.NoseWidth * glm::mix(0.010f, 0.017f, Fade(0.095f, 0.06f, p.y));
    const float nose = 0.024f * shape.NoseLength * bridge * Bell(p.x, noseWidth);
    // Two narrow ridges, one for each lip, with the mouth between them.
    const float lips = 0.0045f * shape.Lips * Bell(p.x, 0.022f) *
                       (Bell(p.y - 0.036f, 0.005f) + Bell(p.y - 0.020f, 0.005f));
    const float chin = 0.006f * shape.Chin * Bell(p.x, 0.028f) * Bell(p.y + 0.010f, 0.012f);
    const float cheeks = 0.005f * Bell(std::abs(p.x) - 0.048f, 0.02f) * Bell(p.y - 0.072f, 0.018f);
    return nose + lips + chin + cheeks - 0.006f * Socket(p);
}

/// Moves a point of the jaw out to the surface of the beard.
glm::vec3 BeardGrowth(Beard beard, glm::vec3 p) {
    if (beard == Beard::None) return glm::vec3(0.0f);
    // A mask that is 1 from 0.025 below the bone up to the bone's height, and fades out towards
    // the cheeks, down the throat and round to the back of the neck.
    const float jaw =
        Fade(0.045f, 0.0f, p.y) * Fade(-0.05f, -0.025f, p.y) * Fade(-0.02f, 0.03f, p.z);
    // Growth is a share of the distance from the axis, so it is largest at the chin: 95 mm out, a
    // long beard adds about 12 mm and a short one about 4 mm.
    const glm::vec3 outward = glm::vec3(p.x, 0, p.z) * (beard == Beard::Long ? 0.13f : 0.04f);
    const float hang =
        beard == Beard::Long ? 0.04f * Fade(0.015f, -0.024f, p.y) * Fade(0.0f, 0.08f, p.z) : 0.0f;
    return jaw * (outward - glm::vec3(0, hang, 0));
}

/// Takes a point of the head's space into the rest pose. The neck follows the chest more the
/// lower it is.
Vertex HeadVertex(glm::vec3 p, glm::vec2 uv, glm::vec4 colour, float neck = 0.0f) {
    // `neck` is the chest's share, from 0 to 1, and the head bone gets the rest, so the weights
    // add up to 1. The joints here are bone numbers, not yet slots in a skin.
    Vertex vertex{RestFrames()[Head].Apply(p), uv, colour};
    vertex.Joints = {Head, neck > 0 ? Spine2 : 0, 0, 0};
    vertex.Weights = {1.0f - neck, neck, 0, 0};
    return vertex;
}

glm::vec2 FaceUv(const UvRect& cell, float angle, glm::vec3 p) {
    // Behind the ears the picture's edge, which is bare skin, is drawn out round the head.
    constexpr float kEdge = 0.48f;
    // The face is projected straight from the front, so x = -0.05 lands a quarter of the cell
    // right of its middle. From about 69 to 106 degrees this gives way to the fixed edge, on the
    // side that the sign of the angle names.
    const float across = glm::mix(-p.x / kCellWidth, std::copysign(kEdge, angle),
                                  Fade(1.2f, 1.85f, std::abs(angle)));
    // The neck and the crown reach close to or past the cell's ends; the clamp keeps them from
    // picking up the cells above and below.
    return cell.At(0.5f + across, glm::clamp((p.y - kCellBottom) / kCellHeight, 0.02f, 0.98f));
}

void AddEars(MeshBuilder& mesh, glm::vec2 uv, glm::vec3 hairColour, int level) {
    // From the root out to the rim and back into the hollow: (out, share of the size, light).
    constexpr glm::vec3 kProfile[] = {
        {0.072f, 0.7f, 0.7f}, {0.090f, 1.0f, 1.0f}, {0.091f, 0.72f, 0.95f}, {0.082f, 0.0f, 0.5f}};
    const int sides = level == 0 ? 8 : 4;
    MeshBuilder ear;
    // The last column wraps round to the angle of the first, which closes the ring exactly. The
    // last profile entry has no size, so the hollow ends in a point.
    ear.AddGrid(sides, 3, [&](int column, int row) {
        const float angle =
            2.0f * kPi * static_cast<float>(column % sides) / static_cast<float>(sides);
        const glm::vec3 ring = kProfile[row];
        const float up = -0.027f * ring.y * std::cos(angle);
        // Leans the top of the ear back. Below, the rear edge is turned outwards, away from the
        // skull.
        const float forward = 0.016f * ring.y * std::sin(angle) - 0.2f * up;
        return HeadVertex({ring.x - 0.45f * forward, 0.088f + up, forward - 0.006f}, uv,
                          {hairColour, ring.z});
    });
    mesh.Append(ear);
    // The other ear is a mirror image across x = 0, made after the points are in the rest pose.
    // That relies on the head bone's rest frame being symmetrical about that plane.
    mesh.Append(ear, glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
}

struct Haircut {
    // A value below 0 also marks hair long enough to hang free of the neck, see HairSurface.
    float Nape;      ///< the height of the hairline behind
    float Sideburn;  ///< and in front of the ear
    float OverEar;
    float Sides;  ///< thickness
    float Top;
    float Quiff;
    float Curl;
};

// Indexed by HairStyle, so the rows keep the order of that enum.
constexpr Haircut kHaircuts[kHairStyleCount] = {
    {0.045f, 0.085f, 0.120f, 0.0055f, 0.007f, 0.000f, 0.000f},
    {0.030f, 0.078f, 0.118f, 0.009f, 0.015f, 0.010f, 0.001f},
    {-0.035f, 0.070f, 0.070f, 0.014f, 0.015f, 0.006f, 0.002f},
    {0.020f, 0.080f, 0.112f, 0.012f, 0.018f, 0.002f, 0.004f},
};

// Takes 0 to 180 degrees from the nose, the same for both sides. The last corner lies at 181 so
// that 180 still finds one after it. At 45 degrees, halfway between 36 and 54, the line is at
// 0.163.
float Hairline(const Haircut& cut, float degrees) {
    const glm::vec2 corners[] = {{0, 0.172f},
                                 {36, 0.176f},
                                 {54, 0.150f},
                                 {72, cut.Sideburn},
                                 {90, cut.OverEar},
                                 {108, glm::mix(cut.OverEar, cut.Nape, 0.45f)},
                                 {135, cut.Nape + 0.006f},
                                 {181, cut.Nape}};
    const glm::vec2* after =
        std::ranges::upper_bound(corners, degrees, {}, [](glm::vec2 c) { return c.x; });
    return glm::mix(after[-1].y, after->y, (degrees - after[-1].x) / (after->x - after[-1].x));
}

/// `rise` runs from 0 at the hairline to 1 at the crown.
glm::vec3 HairSurface(const Haircut& cut, float angle, float rise, bool isRoot) {
    constexpr float kWidest = 0.1f;
    // The sine spends most of the climb early: a rise of 0.5 is already 71 percent of the way up,
    // which sets rows closer in height where the skull flattens out.
    const float y =
        glm::mix(Hairline(cut, glm::degrees(std::abs(angle))), kCrown, std::sin(rise * kPi / 2.0f));
    const glm::vec3 scalp = Skull(angle, y);
    // The root row lies slightly inside the skull, so the edge of the hair sinks into the head.
    if (isRoot) return scalp * glm::vec3(0.98f, 1.0f, 0.98f);

    // Long hair hangs from the widest part of the skull instead of following the neck.
    glm::vec3 p = glm::mix(scalp, Skull(angle, std::max(y, kWidest)), cut.Nape < 0 ? 0.85f : 0.15f);
    // Only the outline was borrowed from the wider part; the point goes back to its own height.
    p.y = y;
    // Quiff and curl vary with the angle, so they have to vanish at the crown, where all columns
    // share one point.
    const float open = Fade(1.0f, 0.85f, rise);
    const float quiff = cut.Quiff * Bell(angle + 0.25f, 0.7f) * Bell(rise - 0.2f, 0.35f) * open;
    // Seven whole waves go round the head, so the curl joins up at the back, where the angle jumps
    // from pi to -pi.
    const float curl = cut.Curl * std::sin(7.0f * angle + 23.0f * rise) * open;
    const float thickness = glm::mix(cut.Sides, cut.Top, Fade(0.12f, 0.2f, y)) + quiff + curl;
    // Up to a height of 0.12 hair thickens straight outwards. Above that it grows away from a
    // fixed point on the axis, and so turns upwards until it stands upright at the crown.
    return p + thickness * glm::normalize(p - glm::vec3(0, std::min(y, 0.12f), 0));
}

}  // namespace

// Rows count from the bottom of the atlas, where row 0 holds the hair. Face 1 with a short beard
// is column 1, row 2: from (0.25, 0.5) to (0.5, 0.75).
UvRect FaceCell(int face, Beard beard) {
    const glm::vec2 corner(face, kBeardCount - static_cast<int>(beard));
    return {corner / 4.0f, (corner + 1.0f) / 4.0f};
}

MeshBuilder BuildHead(const FaceShape& shape, int face, Beard beard, glm::vec3 hairColour,
                      int level) {
    std::vector<float> heights;
    for (const Slice& slice : kSlices) {
        if (slice.LastLevel >= level) heights.push_back(slice.Y);
    }
    const std::vector<float>& meridians = kMeridians[level];
    const int half = static_cast<int>(meridians.size()) - 1;
    const UvRect cell = FaceCell(face, beard);

    MeshBuilder mesh;
    mesh.AddGrid(2 * half, static_cast<int>(heights.size()) - 1, [&](int column, int row) {
        // Columns run from -180 degrees through the nose, at column `half`, to 180. The finest
        // level has 11 meridians and so 20 columns of faces, the coarsest only 4.
        const float angle =
            glm::radians(meridians[std::abs(column - half)]) * (column < half ? -1.0f : 1.0f);
        // All masks below, and the texture coordinates, go by this unshaped point. The steps
        // therefore do not feed into each other, and the picture stays on its features whatever
        // the jaw, nose or beard.
        const glm::vec3 plain = Skull(angle, heights[row]);
        const float front = Fade(0.0f, 0.04f, plain.z);
        glm::vec3 p = plain + BeardGrowth(beard, plain);
        p.z += front * Relief(shape, plain);
        // The jawline climbs from the chin to the ear.
        p.y += 0.024f * Bell(plain.y + 0.016f, 0.034f) * Fade(0.25f, 1.4f, std::abs(angle));
        p.x *= glm::mix(1.0f, shape.Jaw, Bell(plain.y - 0.005f, 0.04f));
        const float throat = Fade(-0.012f, -0.034f, plain.y);
        // Baked shade: 0.72 under the chin and about 0.88 in the eye sockets.
        const float light = 1.0f - 0.28f * throat - 0.12f * front * Socket(plain);
        return HeadVertex(p, FaceUv(cell, angle, plain), {hairColour, light},
                          Fade(-0.03f, -0.125f, plain.y));
    });
    if (level <= 1) AddEars(mesh, cell.At(0.02f, 0.55f), hairColour, level);
    return mesh;
}

MeshBuilder BuildHair(HairStyle style, glm::vec3 hairColour, int level) {
    constexpr int kColumns[kDetailLevels] = {20, 10, 6, 4};
    constexpr int kRows[kDetailLevels] = {7, 2, 1, 1};
    const Haircut& cut = kHaircuts[static_cast<int>(style)];
    // Stays a little inside the atlas's bottom row, clear of the faces above.
    const UvRect strands{{0.01f, 0.01f}, {0.99f, 0.24f}};
    // The coarser levels are only seen under a helmet, so they are a fringe round the back.
    const float span = level == 0 ? 2.0f * kPi : 1.2f * kPi;
    const float height = level == 0 ? 1.0f : 0.36f;
    const int rootRows = level == 0 ? 1 : 0;

    MeshBuilder mesh;
    mesh.AddGrid(kColumns[level], kRows[level] + rootRows, [&](int column, int row) {
        const float u = static_cast<float>(column) / static_cast<float>(kColumns[level]);
        const float rise = height * static_cast<float>(std::max(row - rootRows, 0)) /
                           static_cast<float>(kRows[level]);
        // Centred on the back of the head. The finest level goes all the way round and meets at
        // the nose, while the others cover 216 degrees and stop 72 short of it on either side. The
        // remainder brings angles into the range from -pi to pi, which Hairline relies on.
        const float angle = std::remainder(kPi + (u - 0.5f) * span, 2.0f * kPi);
        const bool isRoot = row < rootRows;
        // The lowest outer row is lifted a little, so that it does not start level with the root
        // row.
        const glm::vec3 p = HairSurface(cut, angle, isRoot ? 0.0f : std::max(rise, 0.035f), isRoot);
        return HeadVertex(p, strands.At(u, rise), {hairColour, glm::mix(0.8f, 1.0f, rise)});
    });
    return mesh;
}

}  // namespace Bake::Figures
