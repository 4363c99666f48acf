/*
 * Registers the fields that graphics share and looks up the rectangle of the graphic's own object
 * at each call.
 */
#include "engine/ui/drawing/graphic.h"

#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"

namespace Engine::UI {

ENGINE_TYPE(Graphic, Component)
    .Field("Color", &Graphic::Color)
    .Field("Material", &Graphic::Material)
    .Field("BlocksPointer", &Graphic::BlocksPointer);

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(Object());
}

}  // namespace Engine::UI
