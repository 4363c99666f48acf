#pragma once

#include <string>

#include "bake/picture/picture.h"

namespace Engine {
class Node;
}

namespace Bake::Figures {

struct SkinPictures {
    /// Laid out as `FaceCell` says. Where alpha is below 1 hair grows, and the colour is its shade.
    Picture Colour;
    Picture Normals;
};

/// Paints a group's faces from `drawing`, the definitions in face.svg.
SkinPictures PaintSkin(const std::string& drawing, const Engine::Node& group);

}  // namespace Bake::Figures
