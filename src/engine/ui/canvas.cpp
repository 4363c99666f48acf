/*
 * Keeps a per-application list of the enabled canvases and, in the frame's layout phase, arranges
 * the tree of each outermost one. Nested canvases are in the list too and are filtered out when it
 * is read, so a change of parent needs no update here. The scalers work out how many pixels make a
 * unit.
 */
#include "engine/ui/canvas.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/world_canvas.h"

namespace Engine::UI {

ENGINE_TYPE(Canvas, Component).Field("SortOrder", &Canvas::SortOrder);

ENGINE_ENUM(CanvasScaler::ScaleMode).Values({"ConstantPixelSize", "ScaleWithScreenSize"});

ENGINE_TYPE(CanvasScaler, Component)
    .Field("Mode", &CanvasScaler::Mode)
    .Field("ReferenceResolution", &CanvasScaler::ReferenceResolution)
    .Field("PixelsPerUnit", &CanvasScaler::PixelsPerUnit);

namespace {

struct EnabledCanvases : std::vector<Canvas*> {};

const FrameSystem kLayOut(FramePhase::Layout, &ForceUpdateCanvases);

}  // namespace

bool Canvas::IsOutermost() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

bool Canvas::CoversScreen() const {
    return IsOutermost() && !Object().GetComponent<WorldCanvas>();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::OnEnable() {
    auto& canvases = PerApplication<EnabledCanvases>();
    // Sorted by `Serial`, not by the order of enabling; the search relies on the list staying so.
    canvases.insert(std::ranges::upper_bound(canvases, Serial(), {}, &Canvas::Serial), this);
}

void Canvas::OnDisable() {
    std::erase(PerApplication<EnabledCanvases>(), this);
}

float CanvasScaler::ScaleFactor() const {
    if (Mode == ScaleMode::ConstantPixelSize) return PixelsPerUnit;
    const Vector2 ratio = Screen::Size() / ReferenceResolution;
    // A 2560 by 1080 screen against 1920 by 1080 gives 1.33 and 1. Taking 1 makes the canvas 2560
    // units wide; 1.33 would leave it only 810 high.
    return std::min(ratio.x, ratio.y);
}

ScratchVector<Canvas*> OutermostCanvases() {
    ScratchVector<Canvas*> canvases;
    std::ranges::copy_if(PerApplication<EnabledCanvases>(), std::back_inserter(canvases),
                         &Canvas::IsOutermost);
    return canvases;
}

void ForceUpdateCanvases() {
    // This is a separate list, so layout code may enable or disable canvases without upsetting the
    // loop.
    for (Canvas* canvas : OutermostCanvases()) {
        Guarded(*canvas, [canvas] { ArrangeTree(canvas->Object()); });
    }
}

}  // namespace Engine::UI
