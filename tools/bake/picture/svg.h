#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/picture/picture.h"

namespace Bake {

/// Rasterises a whole SVG document, lettering included ("Bebas Neue", "Roboto Condensed",
/// "Roboto"). A width or height of 0 is taken from the document. Throws if it is not valid SVG.
/// May be called from several threads; each call starts rsvg-convert, so draw sheets, not cells.
Picture RenderSvg(std::string_view document, int width = 0, int height = 0);
Picture RenderSvgFile(const std::filesystem::path& file, int width = 0, int height = 0);

/// Wraps elements in an `<svg>` of that many pixels.
std::string SvgDocument(int width, int height, std::string_view elements);

/// Makes text safe to stand between tags.
std::string EscapeXml(std::string_view text);

}  // namespace Bake
