/*
 * Paints an atlas of faces, with a column for each face and a row for each beard, and derives
 * normals to go with it. Two drawings are rendered in the same layout: the bare skin, and the
 * hair, of which just the alpha is used, as thickness. Pixel by pixel they are combined with
 * streaks of noise into a colour and a height, and the heights then become the normals.
 */
#include "bake/figures/skin_pictures.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/figures/head.h"
#include "bake/picture/svg.h"
#include "engine/content/reading/node.h"

namespace Bake::Figures {
namespace {

constexpr int kAtlas = 1024;
constexpr int kCell = kAtlas / 4;

/// Places `content`, drawn in millimetres with the head bone at the origin, in a face's cell.
std::string InCell(int face, int beard, const std::string& content) {
    // The view of 200 by 250 is stretched to a square of 256 pixels, so a millimetre is 1.28
    // pixels across and 1.024 down.
    return fmt::format(
        R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="-100 -190 200 250" preserveAspectRatio="none">{}</svg>)",
        face * kCell, beard * kCell, kCell, kCell, content);
}

std::string BothSides(const std::string& half) {
    // The second copy is flipped about x = 0, so a part is placed for one side and its tilt is
    // mirrored too.
    return fmt::format(R"svg({0}<g transform="scale(-1 1)">{0}</g>)svg", half);
}

std::string SkinLayer(const Engine::Node& group, const Engine::Node& face) {
    const std::string eye = fmt::format(
        R"svg(<use href="#eye" color="{}" transform="translate(31 -103) scale(1 {})"/>)svg",
        face["iris"].Text(), face["eyes"].Float());
    const std::string nose = fmt::format(R"svg(<use href="#nose" transform="scale({} 1)"/>)svg",
                                         face["nose"][1].Float());
    return fmt::format(
        R"svg(<use href="#skin" color="{}"/>{}<use href="#mouth" color="{}" transform="translate(0 -28) scale(1 {})"/>)svg",
        group["skin"].Text(), BothSides(R"(<use href="#cheek"/>)" + nose + eye),
        group["lips"].Text(), face["lips"].Float());
}

std::string HairLayer(const Engine::Node& face, int beard) {
    const std::string brow = fmt::format(
        R"svg(<use href="#brow" transform="translate(32 -119) rotate({}) scale(1 {})"/>)svg",
        face["brows"][0].Float(), face["brows"][1].Float());
    return BothSides(brow + fmt::format(R"(<use href="#beard-{}"/>)", beard));
}

// Hashes a pair of numbers to a value from 0 to 1. The same pair gives the same value, so the
// streaks do not change between bakes.
float Scatter(int x, int y) {
    auto bits =
        static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    return static_cast<float>((bits ^ (bits >> 13)) & 0xFFFFu) / 65535.0f;
}

/// Streaks from 0 to 1 that run down the picture, `width` pixels wide and `length` long.
float Strands(int x, int y, int width, int length) {
    const auto strand = [&](int column) {
        // Each column has its own phase of up to 7 steps, so neighbours do not change at the same
        // height. Row 0 supplies the phase, hence the rows from 1 on below.
        const float along =
            static_cast<float>(y) / static_cast<float>(length) + 7.0f * Scatter(column, 0);
        const int step = static_cast<int>(along);
        return glm::mix(Scatter(column, step + 1), Scatter(column, step + 2),
                        along - static_cast<float>(step));
    };
    // At x = 7 and width 3, column 2 blends a third of the way into column 3. At width 1 the
    // weight is 0.
    return glm::mix(strand(x / width), strand(x / width + 1),
                    static_cast<float>(x % width) / static_cast<float>(width));
}

Picture NormalsOf(const Picture& colour) {
    constexpr float kSteepness = 2.0f;
    const Picture height = colour.Reduced(2);
    Picture normals(height.Width(), height.Height());
    normals.Paint([&](int x, int y, Pixel& pixel) {
        const auto at = [&](int dx, int dy) {
            // The width bounds y as well, so the picture must be square.
            const int last = height.Width() - 1;
            return height.At(glm::clamp(x + dx, 0, last), glm::clamp(y + dy, 0, last)).r;
        };
        // A rise of 0.1 from left to right gives x = -0.2, about -0.196 when normalised, stored as
        // 0.402. The differences in y run the other way because y counts down the picture.
        const glm::vec3 normal(kSteepness * (at(-1, 0) - at(1, 0)),
                               kSteepness * (at(0, 1) - at(0, -1)), 1.0f);
        pixel = {glm::normalize(normal) * 0.5f + 0.5f, 1.0f};
    });
    return normals;
}

}  // namespace

SkinPictures PaintSkin(const std::string& drawing, const Engine::Node& group) {
    std::string skin = drawing;
    std::string hair = drawing;
    for (int face = 0; face < kFaceCount; ++face) {
        for (int beard = 0; beard < kBeardCount; ++beard) {
            skin += InCell(face, beard, SkinLayer(group, group["faces"][face]));
            hair += InCell(face, beard, HairLayer(group["faces"][face], beard));
        }
    }
    Picture colour = RenderSvg(SvgDocument(kAtlas, kAtlas, skin));
    const Picture growth = RenderSvg(SvgDocument(kAtlas, kAtlas, hair));

    Picture height(kAtlas, kAtlas);
    colour.Paint([&](int x, int y, Pixel& pixel) {
        const bool isScalp = y >= kBeardCount * kCell;
        const float strands =
            isScalp ? 0.5f * (Strands(x, y, 3, 90) + Strands(x, y, 11, 160)) : Strands(x, y, 1, 7);
        // The product thick * (1 - thick) below is 0 at both ends, so bare skin stays bare and
        // full growth stays full. At 0.5 the cover runs from 0.225 to 0.775 with the strand.
        const float thick = isScalp ? 1.0f : growth.At(x, y).a;
        // Thin growth breaks up into single hairs.
        const float cover =
            glm::clamp(thick + (strands - 0.5f) * 2.2f * thick * (1.0f - thick), 0.0f, 1.0f);
        // Must come before the pixel is overwritten, as it reads the green of the painted skin.
        height.At(x, y) = {glm::vec3(0.25f * pixel.g * (1.0f - cover) + 0.4f * strands * cover),
                           1.0f};
        pixel = {glm::mix(glm::vec3(pixel), glm::vec3(0.5f + 0.5f * strands),
                          glm::smoothstep(0.7f, 1.0f, cover)),
                 1.0f - cover};
    });
    return {std::move(colour), NormalsOf(height)};
}

}  // namespace Bake::Figures
