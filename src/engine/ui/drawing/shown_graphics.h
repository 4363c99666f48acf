#pragma once

#include <vector>

#include "engine/ui/modifier.h"

namespace Engine::UI {

class Graphic;

/// An active, enabled graphic with all that it inherits from the objects above it.
struct ShownGraphic {
    Graphic* Source;
    Box Rect;
    Appearance Look;  ///< its tint includes the graphic's own colour

    Box Bounds() const { return Rect.Transformed(Look.ToCanvas); }
    bool IsVisible() const { return Look.Tint.a > 0.5f / 255.0f && !Look.Clip.IsEmpty(); }
};

/// Both list from back to front, replacing what `graphics` held.
void ListScreenGraphics(std::vector<ShownGraphic>& graphics);
void ListWorldGraphics(SceneObject& canvas, std::vector<ShownGraphic>& graphics);

}  // namespace Engine::UI
