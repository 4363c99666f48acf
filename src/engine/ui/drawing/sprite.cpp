#include "engine/ui/drawing/sprite.h"

#include "engine/content/reading/value_reader.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {
namespace {

void ParseSprite(Sprite& sprite, const Node& node) {
    sprite = {};
    if (node.IsMap()) {
        ReadFields(sprite, node);
    } else if (!node.IsNull() && !(sprite = Sprite::Find(node.Text()))) {
        node.Fail(fmt::format("there is no shape, icon or texture \"{}\"", node.Text()));
    }
}

std::shared_ptr<Texture> RequestAtlas(std::string_view name) {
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
    if (!FindShape(name)) return Sprite(RequestAtlas(name));
    Sprite sprite;
    sprite.Shape = name;
    return sprite;
}

Event<std::string_view, const AtlasReceiver&>& OnAtlasRequested() {
    return PerApplication<Event<std::string_view, const AtlasReceiver&>>();
}

}  // namespace Engine::UI
