/*
 * Each Submit lists the graphics under the object, updates the mesh from them and draws it through
 * the object's matrix. The bounds come from the rectangle alone, at zero depth, so graphics
 * reaching outside it don't widen them.
 */
#include "engine/ui/world_canvas.h"

#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

ENGINE_TYPE(WorldCanvas, Renderer).Field("EventCamera", &WorldCanvas::EventCamera);

const Camera* WorldCanvas::PointerCamera() const {
    return EventCamera ? EventCamera.Get() : Camera::Main();
}

Bounds WorldCanvas::WorldBounds() const {
    const Box rect = RectTransform::Of(Object()).Rect();
    return Bounds::FromMinMax({rect.Min, 0.0f}, {rect.Max, 0.0f})
        .Transformed(Object().LocalToWorld());
}

void WorldCanvas::Submit(DrawList& list) {
    ListWorldGraphics(Object(), _graphics);
    _mesh.Update(_graphics);
    _mesh.Submit(list, Object().LocalToWorld());
}

}  // namespace Engine::UI
