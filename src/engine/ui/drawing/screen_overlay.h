#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/drawing/canvas_mesh.h"

namespace Engine::UI {

/// Draws all the screen canvases as one mesh.
class ScreenOverlay : public Overlay {
public:
    static ScreenOverlay& Instance();

    ScreenOverlay();
    ~ScreenOverlay() override;

    /// The mesh of what is shown now.
    const CanvasMesh& Prepare();

    int OverlayOrder() const override { return 0; }
    void Draw(OverlayPass& pass) override;

private:
    std::vector<ShownGraphic> _graphics;
    CanvasMesh _mesh;
};

}  // namespace Engine::UI
