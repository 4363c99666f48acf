#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bake/model/mesh_builder.h"

/// Scenery is drawn unlit, so these pieces carry their light in their vertex colours.
namespace Bake {

constexpr glm::vec4 Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {(hex >> 16) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

inline glm::vec4 Dimmed(glm::vec4 color, float light) {
    return {glm::vec3(color) * light, color.a};
}

/// A rectangle of a square sheet, in pixels from its top left corner.
constexpr UvRect SheetRect(float x, float y, float width, float height, float side = 1024.0f) {
    return {{x / side, 1.0f - (y + height) / side}, {(x + width) / side, 1.0f - y / side}};
}

/// Where things are in content/sources/arenas/dressing.svg.
namespace Dressing {
constexpr UvRect kEmblem = SheetRect(0, 0, 512, 512);
constexpr UvRect kName = SheetRect(520, 4, 496, 120);
constexpr UvRect kSlogan = SheetRect(520, 132, 496, 120);
constexpr UvRect kIceSponsors[] = {SheetRect(16, 528, 352, 96), SheetRect(400, 528, 352, 96)};
constexpr UvRect kPlain = SheetRect(896, 576, 0, 0);
/// These three span the sheet and repeat sideways.
constexpr UvRect kSeats = SheetRect(0, 660, 1024, 56);
constexpr UvRect kStairs = SheetRect(0, 740, 1024, 24);
constexpr UvRect kWall = SheetRect(0, 788, 1024, 230);

constexpr UvRect Banner(int index) {
    return SheetRect(516 + 128.0f * (index % 4), 260, 120, 248);
}
}  // namespace Dressing

/// One of the sixteen cells of an advert sheet, counted along the rows.
constexpr UvRect AdvertCell(int index) {
    return SheetRect(512.0f * (index % 2) + 1, 128.0f * (index / 2 % 8) + 3, 510, 122);
}

/// The dark edge of an animated board, as a share of its width. Each one scrolls on its own.
constexpr float kBezel = 0.012f;

/// A strip that repeats sideways, so many times.
inline UvRect Repeated(UvRect strip, float times) {
    strip.Max.x = times;
    return strip;
}

/// A box between two opposite corners, without its underside if it stands on the floor.
void AddBlock(MeshBuilder& mesh, glm::vec3 from, glm::vec3 to, glm::vec4 color);
void AddGirder(MeshBuilder& mesh, const std::vector<glm::vec3>& path, float radius,
               glm::vec4 color);
/// An upright picture; `right` is half its width as seen from the front.
void AddPanel(MeshBuilder& mesh, glm::vec3 bottom, glm::vec3 right, float height, const UvRect& uv,
              glm::vec4 color = glm::vec4(1.0f));
/// Adds a node that shows the mesh in one of content/presentation/arenas/materials.
void AddPart(Engine::ModelFile& model, const MeshBuilder& mesh, std::string name,
             std::string_view material);
/// Marks all that the mesh holds as hanging overhead, where the shaders hide it from high cameras.
void HangOverhead(MeshBuilder& mesh);

}  // namespace Bake
