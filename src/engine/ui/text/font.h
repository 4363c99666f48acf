#pragma once

#include "engine/content/formats/distance_field.h"

namespace Engine::UI {

enum class Font { Body, Bold, Heading };

/// A glyph's picture. Its place is in ems from the pen, to the picture's top left corner.
struct GlyphPicture {
    Bitmap Coverage;
    float Left = 0.0f;
    float Top = 0.0f;
};

/// Lengths are in ems. A character that the font lacks comes from the fallback font.
float Advance(Font font, char32_t character);
float Kerning(Font font, char32_t left, char32_t right);
float CapHeight(Font font);
float LineHeight(Font font);

GlyphPicture RasterizeGlyph(Font font, char32_t character, int pixelsPerEm);

}  // namespace Engine::UI
