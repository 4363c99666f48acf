/*
 * Writes two texture sheets as SVG text and renders them to pictures. Small helpers each return
 * one element, Banner, Poster and ClipFrame join these into a drawing, and Cell puts the drawing
 * in its place in the grid. Both sheets begin with the marks, because the drawings refer to them
 * by id.
 */
#include "bake/arenas/advert_sheets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/picture/svg.h"
#include "engine/content/reading/node.h"

namespace Bake {
namespace {

// The texts are read by position, so their order in the list matters. `ink` and `ground` are
// fills, and `mark` is the id of a drawing among the marks.
struct Advert {
    explicit Advert(const Engine::Node& node)
        : name(node[0].Text()),
          line(node[1].Text()),
          ink(node[2].Text()),
          ground(node[3].Text()),
          mark(node[4].Text()) {}

    std::string name, line, ink, ground, mark;
};

/// Roughly, in sizes of the headline font.
float HeadlineWidth(std::string_view text) {
    float width = 0.0f;
    for (const char letter : text) {
        const bool isNarrow = std::string_view("I'! ").find(letter) != std::string_view::npos;
        // "SWIM" comes to 0.41 + 0.56 + 0.19 + 0.56 = 1.72, or about 158 pixels at size 92.
        width += letter == 'M' || letter == 'W' ? 0.56f : isNarrow ? 0.19f : 0.41f;
    }
    return width;
}

std::string Headline(float x, float y, float size, std::string_view text) {
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-family="Bebas Neue">{}</text>)",
                       x, y, size, EscapeXml(text));
}

std::string SmallPrint(float x, float y, float size, std::string_view text) {
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-family="Roboto Condensed" )"
                       R"(letter-spacing="1.5">{}</text>)",
                       x, y, size, EscapeXml(text));
}

std::string Mark(float x, float y, float scale, std::string_view id) {
    return fmt::format(R"svg(<use href="#{}" transform="translate({} {}) scale({})"/>)svg", id, x,
                       y, scale);
}

std::string Ground(std::string_view fill) {
    return fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", fill);
}

/// A drawing clipped to its place in a sheet.
std::string Cell(int index, int columns, int width, int height, std::string_view ink,
                 std::string_view drawing) {
    // Integer arithmetic fills the rows from left to right: with two columns of 512 by 128, index
    // 3 lands at 512, 128. Fill, weight and anchor pass down to what is inside, which is why the x
    // of a text is its middle.
    return fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" fill="{}" font-weight="bold" )"
                       R"(text-anchor="middle">{}</svg>)",
                       index % columns * width, index / columns * height, width, height, ink,
                       drawing);
}

std::string Banner(const Advert& advert) {
    const float width = HeadlineWidth(advert.name);
    // A long name shrinks to fit 350 pixels: a width of 5 gives size 70.
    const float size = std::min(advert.line.empty() ? 118.0f : 92.0f, 350 / width);
    // The wider of the two lines decides how far left the mark has to stand.
    const float textWidth = std::max(width * size, advert.line.size() * 13.0f);
    // Right of the cell's own middle at 256, which leaves room for the mark.
    constexpr float kMiddle = 304;
    return Ground(advert.ground) + Mark(kMiddle - textWidth / 2 - 56, 64, 0.86f, advert.mark) +
           Headline(kMiddle, (advert.line.empty() ? 64 : 50) + size * 0.35f, size, advert.name) +
           SmallPrint(kMiddle, 110, 21, advert.line);
}

std::string Poster(const Advert& advert) {
    return Ground(advert.ground) + Mark(128, 32, 0.46f, advert.mark) +
           Headline(128, 98, 48, advert.name) + SmallPrint(128, 118, 15, advert.line);
}

/// Each word zooms in over racing chevrons and holds.
std::string ClipFrame(int frame) {
    static constexpr std::pair<const char*, const char*> kCards[] = {{"LIGHTS", "#16306B"},
                                                                     {"SKATES", "#0E8AA8"},
                                                                     {"STICKS", "#6A35B8"},
                                                                     {"GAME ON", "#D8232F"},
                                                                     {"GAME ON", "#1B4FC0"}};
    constexpr int kFramesPerCard = 12;
    // Five cards of twelve frames allow frames 0 to 59, which is the range that VideoSheet passes.
    const auto& [word, ground] = kCards[frame / kFramesPerCard];
    std::string svg = Ground(ground) + R"(<g opacity=".18">)";
    // The chevrons move 16 pixels a frame and start over after eight frames, when they have moved
    // by their spacing of 128, so no jump shows. The copy at -1 fills the gap that opens on the
    // left.
    for (int i = -1; i < 3; ++i) svg += Mark(i * 128.0f + frame % 8 * 16, 64, 1.7f, "chevrons");
    // Each card starts at size 15.6, is at about 47 one frame later and then settles just under
    // 78.
    const float size = 78 * (1 - 0.8f * std::exp(-0.7f * (frame % kFramesPerCard)));
    return svg + "</g>" + Headline(128, 64 + size * 0.35f, size, word);
}

}  // namespace

Picture AdvertSheet(const Engine::Node& adverts, std::string_view marks) {
    std::string svg(marks);
    int index = 0;
    for (const Engine::Node& node : adverts.Items()) {
        // An item that is a single text names a mark to be drawn alone, without ground or
        // headline.
        svg += node.IsScalar() ? Cell(index, 2, 512, 128, "none", Mark(0, 0, 1, node.Text()))
                               : Cell(index, 2, 512, 128, Advert(node).ink, Banner(Advert(node)));
        ++index;
    }
    // There is room for 16 items, two across and eight down.
    Picture sheet = RenderSvg(SvgDocument(1024, 1024, svg));
    sheet.BleedColour();
    return sheet;
}

Picture VideoSheet(const Engine::Node& adverts, std::string_view marks) {
    constexpr int kAdverts = 4;
    constexpr int kFrames = 64;
    std::string svg(marks);
    for (int i = 0; i < kAdverts; ++i) {
        const Advert advert(adverts[i]);
        svg += Cell(i, 8, 256, 128, advert.ink, Poster(advert));
    }
    // The clip takes cells 4 to 63, so it starts in the middle of the first row.
    for (int i = kAdverts; i < kFrames; ++i)
        svg += Cell(i, 8, 256, 128, "#fff", ClipFrame(i - kAdverts));
    return RenderSvg(SvgDocument(2048, 1024, svg));
}

}  // namespace Bake
