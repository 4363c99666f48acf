#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/ui/drawing/canvas_mesh.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

/// Puts the `Canvas` beside it into the scene, flat in its object's x-y plane and read from -z.
/// The object's rectangle gives its size in units, and the object's scale the size of a unit.
class WorldCanvas : public Renderer {
public:
    /// The camera that fingers point through; the main camera if there is none.
    Ref<Camera> EventCamera;

    const Camera* PointerCamera() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::vector<ShownGraphic> _graphics;
    CanvasMesh _mesh;
};

}  // namespace Engine::UI
