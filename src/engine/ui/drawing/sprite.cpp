/*
 * Turns the names and maps found in content into sprites. A name with a '#' is looked up in a
 * sheet of pictures; another is tried as a shape, then offered to the listeners of
 * OnAtlasRequested and at last loaded as a texture. A name that leads nowhere gives an empty
 * sprite, which only ParseSprite reports as a failure.
 */
#include "engine/ui/drawing/sprite.h"

#include <map>

#include "engine/content/asset.h"
#include "engine/content/reading/value_reader.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {

/// Pictures side by side in one texture, such as the flags: "ui/flags#se" is the cell "se" of the
/// sheet "ui/flags". The baker makes them.
struct PictureSheet : Asset {
    std::shared_ptr<Texture> Picture;
    std::map<std::string, Box, std::less<>> Cells;  ///< texture coordinates
};

ENGINE_TYPE(PictureSheet, Asset)
    .Field("Picture", &PictureSheet::Picture)
    .Field("Cells", &PictureSheet::Cells);

namespace {

Sprite FindInSheet(std::string_view sheetName, std::string_view cellName) {
    const auto sheet = Resources::Load<PictureSheet>(sheetName);
    if (!sheet) return {};
    const auto cell = sheet->Cells.find(cellName);
    // The sprite shares ownership of the picture, so it does not need the sheet to stay loaded.
    return cell == sheet->Cells.end() ? Sprite{} : Sprite(sheet->Picture, cell->second);
}

void ParseSprite(Sprite& sprite, const Node& node) {
    // Resetting first gives the fields that a map does not mention their defaults. A null node
    // leaves the sprite empty without a failure.
    sprite = {};
    if (node.IsMap()) {
        ReadFields(sprite, node);
    } else if (!node.IsNull() && !(sprite = Sprite::Find(node.Text()))) {
        node.Fail(fmt::format("there is no shape, icon or texture \"{}\"", node.Text()));
    }
}

std::shared_ptr<Texture> RequestAtlas(std::string_view name) {
    // The outer optional tells an answer of null from no answer: after a null one no resource is
    // loaded. The receiver writes to this local, so it must not be called once the event has
    // returned.
    std::optional<std::shared_ptr<Texture>> answer;
    OnAtlasRequested()(name, [&](std::shared_ptr<Texture> atlas) { answer = std::move(atlas); });
    return answer ? *answer : Resources::Load<Texture>(name);
}

}  // namespace

ENGINE_TYPE(Sprite)
    .Field("Shape", &Sprite::Shape)
    .Field("Texture", &Sprite::Texture)
    .Field("Uv", &Sprite::Uv)
    .Field("Border", &Sprite::Border)
    .Parse(&ParseSprite);

Sprite Sprite::Find(std::string_view name) {
    if (const std::size_t hash = name.find('#'); hash != name.npos)
        return FindInSheet(name.substr(0, hash), name.substr(hash + 1));
    // A shape hides a texture of the same name. Its sprite keeps only the name, and whoever draws
    // it looks up the coordinates.
    if (!FindShape(name)) return Sprite(RequestAtlas(name));
    Sprite sprite;
    sprite.Shape = name;
    return sprite;
}

Event<std::string_view, const AtlasReceiver&>& OnAtlasRequested() {
    return PerApplication<Event<std::string_view, const AtlasReceiver&>>();
}

}  // namespace Engine::UI
