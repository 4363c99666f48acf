/*
 * Serves glyph measurements and pictures from FreeType, in ems so that callers can scale them to
 * any size. Measurements come from a cache per font, filled on first request, and faces are opened
 * just as lazily. Rasterizing asks that cache only which face and index a character has, then
 * renders afresh on each call.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"

namespace Engine::UI {

ENGINE_ENUM(Font).Values({"Body", "Bold", "Heading"});

namespace {

/// In the order of `Font`, with the fallback last.
constexpr std::array kFaceNames = {"fonts/body", "fonts/bold", "fonts/heading", "fonts/fallback"};

struct Glyph {
    FT_Face Face;
    FT_UInt Index;
    float Advance;
    float Top;  ///< above the baseline
};

float InEms(FT_Face face, FT_Pos units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&_library)) throw std::runtime_error("FreeType did not start");
    }
    Faces(const Faces&) = delete;
    ~Faces() { FT_Done_FreeType(_library); }

    // The reference stays good while other characters are added, since an unordered_map does not
    // move its elements; `Kerning` holds two at once.
    const Glyph& Find(Font font, char32_t character) {
        auto& known = _glyphs[static_cast<std::size_t>(font)];
        if (const auto found = known.find(character); found != known.end()) return found->second;

        FT_Face face = Open(static_cast<std::size_t>(font));
        // If the fallback lacks the character as well, the index stays 0, which is the face's
        // missing-glyph sign.
        if (FT_Get_Char_Index(face, character) == 0) face = Open(kFaceNames.size() - 1);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Unscaled metrics are in font units, so the pixel size that `RasterizeGlyph` sets on the
        // face cannot affect what is cached.
        const bool failed = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
        const FT_Glyph_Metrics metrics = failed ? FT_Glyph_Metrics{} : face->glyph->metrics;
        return known[character] = {face, index, InEms(face, metrics.horiAdvance),
                                   InEms(face, metrics.horiBearingY)};
    }

private:
    FT_Face Open(std::size_t which) {
        if (_faces[which]) return _faces[which];
        const auto file = Resources::FindFile(kFaceNames[which], ".font");
        if (!file || FT_New_Face(_library, file->path.c_str(), 0, &_faces[which])) {
            throw std::runtime_error(fmt::format("Cannot open the font {}", kFaceNames[which]));
        }
        return _faces[which];
    }

    FT_Library _library = nullptr;
    std::array<FT_Face, kFaceNames.size()> _faces{};
    // The fallback has no map of its own: its glyphs are kept under the font that was asked for.
    std::array<std::unordered_map<char32_t, Glyph>, kFaceNames.size() - 1> _glyphs;
};

const Glyph& FindGlyph(Font font, char32_t character) {
    return PerApplication<Faces>().Find(font, character);
}

}  // namespace

float Advance(Font font, char32_t character) {
    return FindGlyph(font, character).Advance;
}

float Kerning(Font font, char32_t left, char32_t right) {
    const Glyph& first = FindGlyph(font, left);
    const Glyph& second = FindGlyph(font, right);
    FT_Vector kerning{};
    // Indices from two faces cannot be paired, so a letter beside one from the fallback gets no
    // kerning.
    if (first.Face != second.Face) return 0.0f;
    FT_Get_Kerning(first.Face, first.Index, second.Index, FT_KERNING_UNSCALED, &kerning);
    return InEms(first.Face, kerning.x);
}

float CapHeight(Font font) {
    return FindGlyph(font, U'H').Top;
}

// The heading font has no lower case, so nothing hangs below its lines.
float LineHeight(Font font) {
    return font == Font::Heading ? 1.0f : 1.2f;
}

GlyphPicture RasterizeGlyph(Font font, char32_t character, int pixelsPerEm) {
    const Glyph& glyph = FindGlyph(font, character);
    FT_Set_Pixel_Sizes(glyph.Face, 0, static_cast<FT_UInt>(pixelsPerEm));
    if (FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};

    const FT_GlyphSlot slot = glyph.Face->glyph;
    const auto em = static_cast<float>(pixelsPerEm);
    GlyphPicture picture{
        {static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)},
        static_cast<float>(slot->bitmap_left) / em,
        static_cast<float>(slot->bitmap_top) / em};
    Bitmap& coverage = picture.Coverage;
    for (int y = 0; y < coverage.Height; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width, so each is copied alone
        // to leave out the padding.
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        coverage.Values.insert(coverage.Values.end(), row, row + coverage.Width);
    }
    return picture;
}

}  // namespace Engine::UI
