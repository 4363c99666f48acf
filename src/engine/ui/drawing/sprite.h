#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/box.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {

/// What an `Image` shows: one of the interface's shapes and icons (white, and sharp at any size),
/// or a part of a texture. In content:
///
///     Sprite: pause                 # content/sources/ui/icons/pause.svg
///     Sprite: logos/harbour         # a whole texture
///     Sprite: {Texture: sheets/flags, Uv: {Min: [0, 0], Max: [0.25, 0.5]}}
///     Sprite: "ui/flags#se"         # a cell of a sheet of pictures
struct Sprite {
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Engine::Texture> texture, Box uv = {{0, 0}, {1, 1}})
        : Texture(std::move(texture)), Uv(uv) {}
    /// The shape, or else the texture or the cell of a sheet, of that name. Empty if there is none.
    static Sprite Find(std::string_view name);

    std::string Shape;
    std::shared_ptr<Engine::Texture> Texture;
    Box Uv{{0, 0}, {1, 1}};
    Vector4 Border{};  ///< a texture's texels that do not stretch: left, bottom, right, top

    explicit operator bool() const { return Texture || !Shape.empty(); }
    bool operator==(const Sprite&) const = default;
};

using AtlasReceiver = std::function<void(std::shared_ptr<Texture>)>;
/// Lets the game supply, inside the call, the texture that a sprite names. Where nobody answers,
/// the name is that of a resource.
Event<std::string_view, const AtlasReceiver&>& OnAtlasRequested();

}  // namespace Engine::UI
