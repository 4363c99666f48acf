#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/content/formats/distance_field.h"
#include "engine/ui/box.h"
#include "engine/ui/text/font.h"

namespace Engine {
class Texture;
}

/// One texture holds the baked shapes and icons and, below them, every glyph drawn so far, all as
/// distance fields. So an interface without pictures is a single draw call at any size.
namespace Engine::UI {

inline constexpr int kGlyphTexelsPerEm = 64;

/// Lengths are in texels.
struct Shape {
    Vector2 Corner{};  ///< the top left of its margin
    Vector2 Size{};    ///< without the margin
    Vector4 Border{};  ///< left, bottom, right, top

    /// With the margin.
    Box Uv() const;
};

struct Glyph {
    Box Area;  ///< ems from the pen
    Box Uv;
};

/// Null if there is none of that name.
const Shape* FindShape(std::string_view name);
/// A place that is wholly inside a shape.
Box SolidUv();
/// Nothing for a blank.
std::optional<Glyph> FindGlyph(Font font, char32_t character);
/// Changes when the atlas was full and has dropped its glyphs: whoever kept some asks again.
int GlyphGeneration();
const std::shared_ptr<Texture>& AtlasTexture();

}  // namespace Engine::UI
