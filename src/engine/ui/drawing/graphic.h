#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/geometry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Engine::UI {

/// Something drawn in its object's rectangle. Fields may be written at any time: a graphic notices.
class Graphic : public Component {
public:
    Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Replaces the standard one. Its shader gets the picture as `_MainTex`.
    std::shared_ptr<Engine::Material> Material;
    bool BlocksPointer = true;

    RectTransform& Rect() const;

    /// Brings `Polygons` up to date for this rectangle; true if they changed.
    virtual bool Refresh(const Box& rect) = 0;
    /// In the object's own space. They are multiplied by `Tint` when they are drawn.
    const std::vector<Polygon>& Polygons() const { return _polygons; }
    virtual Engine::Color Tint() const { return Color; }
    /// Null for the atlas of shapes and glyphs.
    virtual std::shared_ptr<Texture> Picture() const { return nullptr; }

protected:
    std::vector<Polygon> _polygons;
};

}  // namespace Engine::UI
