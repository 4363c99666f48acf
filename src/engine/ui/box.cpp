/*
 * Registers the box and alignment types and finds the upright bounds of a transformed box.
 */
#include "engine/ui/box.h"

#include "engine/core/type_table.h"

namespace Engine::UI {

ENGINE_TYPE(Box).Named("UIBox").Field("Min", &Box::Min).Field("Max", &Box::Max);

ENGINE_ENUM(Alignment).Values({"TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                               "BottomLeft", "Bottom", "BottomRight"});

Box Box::Transformed(const Matrix4& matrix) const {
    Box result = kNowhere;
    // Under a rotation any corner may lie furthest out, so two opposite ones are not enough.
    for (const Vector2& corner : {Min, Max, Vector2(Min.x, Max.y), Vector2(Max.x, Min.y)}) {
        result = result.Including(matrix * Vector4(corner, 0.0f, 1.0f));
    }
    return result;
}

}  // namespace Engine::UI
