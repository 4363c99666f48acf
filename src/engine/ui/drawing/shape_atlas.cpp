/*
 * Serves shapes and glyphs from a single texture. The baked sheet is pasted at the top, and each
 * glyph is rasterised at its first request, turned into a distance field and packed below. When a
 * glyph finds no room, the atlas starts again with the shapes alone and Generation goes up, so
 * glyphs handed out earlier no longer match the texture. The sheet and the atlas are each held
 * once per application.
 */
#include "engine/ui/drawing/shape_atlas.h"

#include "engine/content/formats/shelf_packer.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"

namespace Engine::UI {

/// What the baker makes of content/sources/ui.
struct ShapeSheet : Asset {
    std::shared_ptr<Texture> Picture;
    std::map<std::string, Shape, std::less<>> Shapes;
};

ENGINE_TYPE(Shape)
    .Named("SheetShape")
    .Field("Corner", &Shape::Corner)
    .Field("Size", &Shape::Size)
    .Field("Border", &Shape::Border);

ENGINE_TYPE(ShapeSheet, Asset)
    .Field("Picture", &ShapeSheet::Picture)
    .Field("Shapes", &ShapeSheet::Shapes);

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1536;
constexpr int kGlyphOversampling = 3;

// Corners are counted in texels from the top, but texture coordinates from the bottom. A 256 texel
// square at the corner (0, 0) starts at a height of 1536 - 256 = 1280, so its Uv runs from (0,
// 0.833) to (0.125, 1).
Box UvOf(Vector2 topLeft, Vector2 size) {
    const Vector2 atlas(kAtlasWidth, kAtlasHeight);
    const Vector2 bottomLeft(topLeft.x, atlas.y - topLeft.y - size.y);
    return {bottomLeft / atlas, (bottomLeft + size) / atlas};
}

struct LoadedSheet {
    std::shared_ptr<ShapeSheet> Sheet = Resources::Require<ShapeSheet>("ui/shape_sheet");
};

const ShapeSheet& Sheet() {
    return *PerApplication<LoadedSheet>().Sheet;
}

class Atlas {
public:
    Atlas() { Empty(); }

    const std::shared_ptr<Texture> Pixels = std::make_shared<Texture>();
    int Generation = 0;

    // Blanks are remembered as well, as an empty optional, so they are not rasterised again at
    // each request.
    std::optional<Glyph> Find(Font font, char32_t character) {
        const auto found = _glyphs.find({font, character});
        if (found != _glyphs.end()) return found->second;
        const auto glyph =
            Add(RasterizeGlyph(font, character, kGlyphTexelsPerEm * kGlyphOversampling));
        // The map is indexed only after Add has returned, because Add may have cleared it.
        return _glyphs[{font, character}] = glyph;
    }

private:
    // The texture object stays the same and only its pixels are replaced, so holders of the
    // pointer need not fetch it again. Shapes return to the same place, which keeps their
    // coordinates valid across generations.
    void Empty() {
        // The sheet is decoded again only if the glyphs ever fill the atlas.
        const Engine::Image shapes = Sheet().Picture->TakePixels();
        Engine::Image image(kAtlasWidth, kAtlasHeight);
        image.Paste(shapes, 0, 0);
        Pixels->HasMipMaps = false;
        // The device holds the only copy; a new glyph goes there alone.
        Pixels->KeepsPixels = false;
        Pixels->IsAlphaOnly = true;
        Pixels->Wrap = TextureWrap::Clamp;
        Pixels->Anisotropy = 1;
        Pixels->SetPixels(std::move(image));
        // Packing starts below the sheet's last row, so glyphs cannot overwrite shapes.
        _packer = ShelfPacker(kAtlasWidth, kAtlasHeight, shapes.Height());
        _glyphs.clear();
        ++Generation;
    }

    std::optional<Glyph> Add(const GlyphPicture& picture) {
        if (picture.Coverage.Values.empty()) return std::nullopt;
        const Bitmap field = MakeDistanceField(picture.Coverage, kGlyphOversampling);
        auto corner = _packer.Place(field.Width, field.Height);
        if (!corner) {
            Empty();
            // A field too large even for the emptied atlas makes value() throw.
            corner = _packer.Place(field.Width, field.Height).value();
        }
        Pixels->UpdateRegion(ToWhiteImage(field), corner->x, corner->y);

        const Vector2 texels(field.Width, field.Height);
        const Vector2 size = texels / static_cast<float>(kGlyphTexelsPerEm);
        // The field reaches beyond the outline on every side, so the area grows by the same
        // margin, here in ems. A field 32 texels wide covers half an em.
        const float margin = static_cast<float>(kFieldReach) / kGlyphTexelsPerEm;
        const Vector2 min(picture.Left - margin, picture.Top + margin - size.y);
        return Glyph{{min, min + size}, UvOf(*corner, texels)};
    }

    ShelfPacker _packer{0, 0};
    std::map<std::pair<Font, char32_t>, std::optional<Glyph>> _glyphs;
};

}  // namespace

Box Shape::Uv() const {
    return UvOf(Corner, Size + Vector2(2 * kFieldReach));
}

const Shape* FindShape(std::string_view name) {
    const auto found = Sheet().Shapes.find(name);
    return found == Sheet().Shapes.end() ? nullptr : &found->second;
}

// The box has no size, so whatever is drawn with it samples one point. The sheet must hold a shape
// named "disc", or at() throws.
Box SolidUv() {
    const Vector2 middle = Sheet().Shapes.at("disc").Uv().Center();
    return {middle, middle};
}

std::optional<Glyph> FindGlyph(Font font, char32_t character) {
    return PerApplication<Atlas>().Find(font, character);
}

int GlyphGeneration() {
    return PerApplication<Atlas>().Generation;
}

const std::shared_ptr<Texture>& AtlasTexture() {
    return PerApplication<Atlas>().Pixels;
}

}  // namespace Engine::UI
