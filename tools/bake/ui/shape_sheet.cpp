// Makes one sheet of distance fields from the interface's icons and shapes, and an index of it.

#include <fmt/format.h>

#include "bake/picture/svg.h"
#include "bake/recipe.h"
#include "engine/content/files.h"
#include "engine/content/formats/distance_field.h"
#include "engine/content/formats/image.h"
#include "engine/content/formats/shelf_packer.h"
#include "engine/text/strings.h"

namespace Bake {
namespace {

using Engine::kFieldReach;

// Pixels of the finished sheet. One unit of a drawing takes one of these pixels.
constexpr int kSheetWidth = 2048;
constexpr int kMaxSheetHeight = 768;
// Drawings are rendered at three times the sheet's scale, which gives the distance fields finer
// edges to measure from.
constexpr int kOversampling = 3;

struct Drawing {
    std::string Name;
    std::string Svg;
    // Without the margin of kFieldReach on each side.
    glm::ivec2 Size{};
    glm::ivec2 Corner{};  ///< of its margin, in the sheet
};

/// An attribute of the document's first tag.
std::string Attribute(const std::string& svg, std::string_view name, std::string fallback = "") {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(key);
    // A match after the first '>' belongs to an inner element, so it counts as missing. A failed
    // search gives npos, which lies beyond that '>' too.
    if (start > svg.find('>')) return fallback;
    const std::size_t first = start + key.size();
    return svg.substr(first, svg.find('"', first) - first);
}

// Searches subfolders as well, but a drawing's name is only the file's stem.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder) {
    std::vector<Drawing> drawings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string svg = Engine::ReadTextFile(entry.path());
        const auto width = Engine::ParseInteger(Attribute(svg, "width"));
        const auto height = Engine::ParseInteger(Attribute(svg, "height"));
        if (!width || !height)
            throw std::runtime_error(entry.path().string() + ": needs a whole width and height");
        drawings.push_back({entry.path().stem(), svg, {*width, *height}});
    }
    // Tallest first, then by name: the heights are swapped between the two sides and the names are
    // not. Similar heights then share a shelf and waste less room. The names also settle ties, as
    // directory iteration has no fixed order.
    std::ranges::sort(drawings, [](const Drawing& a, const Drawing& b) {
        return std::tie(b.Size.y, a.Name) < std::tie(a.Size.y, b.Name);
    });
    return drawings;
}

// Cuts one drawing out of the large render and makes its field. Only alpha is read, so the colours
// in the SVG do not matter.
Engine::Bitmap FieldOf(const Drawing& drawing, const Picture& sheet) {
    // Steps over the margin to the drawing itself, matching the translate and scale that
    // BakeShapes wrote for it.
    const glm::ivec2 first = (drawing.Corner + kFieldReach) * kOversampling;
    Engine::Bitmap coverage{drawing.Size.x * kOversampling, drawing.Size.y * kOversampling};
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const float alpha = sheet.At(first.x + x, first.y + y).a;
            // Values are appended row by row, so y has to stay the outer loop. An alpha of 0.5
            // becomes 128.
            coverage.Values.push_back(static_cast<std::uint8_t>(std::lround(alpha * 255.0f)));
        }
    }
    return Engine::MakeDistanceField(coverage, kOversampling);
}

// Works in two passes: the first places each drawing and gathers the SVG and the index, the second
// cuts the fields from one shared render. The render has to wait until all are placed, since its
// height comes from the rows used.
void BakeShapes(Oven& oven) {
    std::vector<Drawing> drawings = ReadDrawings(oven.Source("ui"));
    Engine::ShelfPacker packer(kSheetWidth, kMaxSheetHeight);
    std::string elements;
    std::string index = "type: ShapeSheet\nPicture: ui/shape_fields\nShapes:\n";
    for (Drawing& drawing : drawings) {
        const auto corner =
            packer.Place(drawing.Size.x + 2 * kFieldReach, drawing.Size.y + 2 * kFieldReach);
        if (!corner) throw std::runtime_error("The sheet has no room for " + drawing.Name);
        drawing.Corner = *corner;
        // The scale stands outside the translate, so the offset is in sheet pixels and gets
        // multiplied by three along with the drawing.
        elements += fmt::format("<g transform=\"scale({}) translate({} {})\">{}</g>", kOversampling,
                                corner->x + kFieldReach, corner->y + kFieldReach, drawing.Svg);
        const std::string border = Attribute(drawing.Svg, "data-border", "0 0 0 0");
        // Corner is that of the margin while Size leaves the margin out, so a reader of the index
        // must add kFieldReach to reach the drawing. The border "4 4 4 4" is written as "4, 4, 4,
        // 4" to form a YAML list.
        index += fmt::format("  {}: {{Corner: [{}, {}], Size: [{}, {}], Border: [{}]}}\n",
                             drawing.Name, corner->x, corner->y, drawing.Size.x, drawing.Size.y,
                             Engine::ReplaceAll(border, " ", ", "));
    }

    const Picture drawn = RenderSvg(
        SvgDocument(kSheetWidth * kOversampling, packer.RowsUsed() * kOversampling, elements));
    Engine::Image sheet(kSheetWidth, packer.RowsUsed());
    // Pasted at the margin's corner, because the field spreads beyond the drawing's edge into the
    // margin.
    for (const Drawing& drawing : drawings) {
        sheet.Paste(Engine::ToWhiteImage(FieldOf(drawing, drawn)), drawing.Corner.x,
                    drawing.Corner.y);
    }
    sheet.SavePng(oven.Output("ui/shape_fields.png"));
    oven.Write("ui/shape_sheet.yaml", index);
}

const Recipe kShapes("ui-shapes",
                     {"tools/bake/ui/shape_sheet.cpp", "content/sources/ui",
                      "src/engine/content/formats/distance_field.cpp"},
                     &BakeShapes);

}  // namespace
}  // namespace Bake
