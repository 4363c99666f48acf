// Puts the pictures of each folder in content/sources/sheets on one sheet in full colour, with an
// index of their cells: the interface shows content/sources/sheets/flags/se.svg as "ui/flags#se".

#include <fmt/format.h>

#include <algorithm>

#include "bake/picture/svg.h"
#include "bake/recipe.h"
#include "engine/content/files.h"
#include "engine/text/strings.h"

namespace Bake {
namespace {

constexpr int kScale = 3;   ///< pixels to a unit of the drawings
constexpr int kGutter = 4;  ///< pixels around each cell, so that neighbours never bleed in
constexpr int kColumns = 8;

/// A whole number attribute of the document's first tag.
int SizeOf(const std::string& svg, std::string_view name, const std::filesystem::path& file) {
    const std::string key = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(key);
    const auto value =
        start < svg.find('>')
            ? Engine::ParseInteger(svg.substr(
                  start + key.size(), svg.find('"', start + key.size()) - start - key.size()))
            : std::nullopt;
    if (!value) throw std::runtime_error(file.string() + ": needs a whole width and height");
    return *value;
}

void BakeSheet(Oven& oven, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    if (files.empty()) return;
    std::ranges::sort(files);

    const std::string first = Engine::ReadTextFile(files.front());
    const int drawnWidth = SizeOf(first, "width", files.front());
    const int drawnHeight = SizeOf(first, "height", files.front());
    const int cellWidth = drawnWidth * kScale + 2 * kGutter;
    const int cellHeight = drawnHeight * kScale + 2 * kGutter;
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    const int width = std::min(static_cast<int>(files.size()), kColumns) * cellWidth;
    const int height = rows * cellHeight;

    const std::string name = folder.filename().string();
    std::string elements;
    std::string index = fmt::format("type: PictureSheet\nPicture: ui/{}_sheet\nCells:\n", name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string svg = Engine::ReadTextFile(files[i]);
        if (SizeOf(svg, "width", files[i]) != drawnWidth ||
            SizeOf(svg, "height", files[i]) != drawnHeight) {
            throw std::runtime_error(files[i].string() + ": a sheet's pictures share one size");
        }
        const int left = static_cast<int>(i) % kColumns * cellWidth + kGutter;
        const int top = static_cast<int>(i) / kColumns * cellHeight + kGutter;
        elements += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", left,
                                top, kScale, svg);
        // Texture coordinates run up from the bottom, and stay half a texel inside the cell.
        const float u0 = (left + 0.5f) / width;
        const float u1 = (left + drawnWidth * kScale - 0.5f) / width;
        const float v0 = 1.0f - (top + drawnHeight * kScale - 0.5f) / height;
        const float v1 = 1.0f - (top + 0.5f) / height;
        index += fmt::format("  \"{}\": {{Min: [{:.6f}, {:.6f}], Max: [{:.6f}, {:.6f}]}}\n",
                             files[i].stem().string(), u0, v0, u1, v1);
    }
    RenderSvg(SvgDocument(width, height, elements))
        .Save(oven.Output(fmt::format("ui/{}_sheet.png", name)));
    oven.Write(fmt::format("ui/{}.yaml", name), index);
}

void BakeSheets(Oven& oven) {
    for (const auto& entry : std::filesystem::directory_iterator(oven.Source("sheets"))) {
        if (entry.is_directory()) BakeSheet(oven, entry.path());
    }
}

const Recipe kSheets("picture sheets",
                     {"tools/bake/ui/picture_sheets.cpp", "content/sources/sheets"}, &BakeSheets);

}  // namespace
}  // namespace Bake
