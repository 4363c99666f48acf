/*
 * Draws text in the scene from public fields that may change at any time. `WorldBounds` and
 * `Submit` both go through `Refresh`, which compares those fields with a snapshot and rebuilds the
 * mesh when they differ. `Extent` lays the text out anew and leaves the mesh alone.
 */
#include "engine/ui/text/world_text.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/shape_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace Engine::UI {

ENGINE_TYPE(TextStyle)
    .Field("Font", &TextStyle::Font)
    .Field("Size", &TextStyle::Size)
    .Field("MinSize", &TextStyle::MinSize)
    .Field("Align", &TextStyle::Align)
    .Field("Wrap", &TextStyle::Wrap)
    .Field("RichText", &TextStyle::RichText)
    .Field("LetterSpacing", &TextStyle::LetterSpacing)
    .Field("LineSpacing", &TextStyle::LineSpacing)
    .Field("Outline", &TextStyle::Outline)
    .Field("OutlineColor", &TextStyle::OutlineColor)
    .Field("Shadow", &TextStyle::Shadow);

ENGINE_TYPE(WorldText, Renderer)
    .Field("Value", &WorldText::Value)
    .Field("Color", &WorldText::Color)
    .Field("Style", &WorldText::Style)
    .Field("Room", &WorldText::Room);

namespace {

TextLayout LayOut(const WorldText& text) {
    const auto isOpen = glm::equal(text.Room, Vector2(0.0f));
    // A zero side of the room becomes infinite. With a bool vector `mix` selects instead of
    // blending, which matters because 0 times infinity is not a number.
    return TextLayout(text.Value, text.Style, glm::mix(text.Room, Vector2(kInfinity), isOpen));
}

}  // namespace

Vector2 WorldText::Extent() const {
    return LayOut(*this).Extent();
}

Bounds WorldText::WorldBounds() const {
    Refresh();
    return _mesh.GetMesh().GetBounds().Transformed(Object().LocalToWorld());
}

void WorldText::Submit(DrawList& list) {
    Refresh();
    _mesh.Submit(list, Object().LocalToWorld());
}

void WorldText::Refresh() const {
    // Adding this text's glyphs may fill the atlas and drop those it has just added.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second pass returns at once unless drawing changed the generation. If it changes
        // again, the snapshot stays outdated and the next call retries.
        Built wanted{Value, Color, Style, Room, GlyphGeneration()};
        if (wanted == _built) return;
        _built = std::move(wanted);
        std::vector<Polygon> polygons;
        LayOut(*this).Draw({-Room / 2.0f, Room / 2.0f}, Color, polygons);
        _mesh.Update(polygons);
    }
}

}  // namespace Engine::UI
