#include "sdk/core/types/jx_image.h"

#include <cstring>

#include "engine/render/assets/texture.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Types {

Engine::UI::Sprite JXImage::CreateSprite() const {
    int32_t width = 0, height = 0;
    const auto rgba =
        JXIntArray(Native::jxImage_getData(_ptr, &width, &height), false).GetUnsafeBuffer();
    Engine::Image image(width, height);
    if (rgba.empty() || rgba.size() != image.Pixels().size()) return {};
    std::memcpy(static_cast<void*>(image.Pixels().data()), rgba.data(), rgba.size_bytes());

    auto texture = std::make_shared<Engine::Texture>(std::move(image));
    texture->HasMipMaps = false;
    return Engine::UI::Sprite(std::move(texture));
}

}  // namespace Tolvane::Types
