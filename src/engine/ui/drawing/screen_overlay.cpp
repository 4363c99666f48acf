/*
 * Registers one overlay with Graphics for as long as the object lives. Each Draw lists the
 * screen's graphics afresh, updates the mesh from that list and then draws its batches in order.
 */
#include "engine/ui/drawing/screen_overlay.h"

#include "engine/core/per_application.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"

namespace Engine::UI {
namespace {

// Asking for the instance is enough, since its constructor does the registering.
const FrameSystem kAddOverlay(FramePhase::Launch, [] { ScreenOverlay::Instance(); });

}  // namespace

ScreenOverlay& ScreenOverlay::Instance() {
    return PerApplication<ScreenOverlay>();
}

ScreenOverlay::ScreenOverlay() {
    Graphics::AddOverlay(*this);
}

ScreenOverlay::~ScreenOverlay() {
    Graphics::RemoveOverlay(*this);
}

const CanvasMesh& ScreenOverlay::Prepare() {
    // The list is a member so that its storage is reused from one call to the next.
    ListScreenGraphics(_graphics);
    _mesh.Update(_graphics);
    return _mesh;
}

void ScreenOverlay::Draw(OverlayPass& pass) {
    Prepare();
    for (std::size_t batch = 0; batch < _mesh.BatchCount(); ++batch) {
        const DrawItem item = _mesh.Item(batch);
        pass.Draw(*item.mesh, *item.material, item.properties, item.range);
    }
}

}  // namespace Engine::UI
