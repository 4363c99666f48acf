/*
 * Keeps the latest record of up to eight fingers and places an image at each. ProcessTouch fills,
 * refreshes and empties the slots; Update reads them, packs the held ones into the first images
 * and hides the rest.
 */
#include "controls/diagnostics/debug_visualise_touches.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"

namespace WexmoorGameControls {

ENGINE_TYPE(DebugVisualiseTouches, Engine::Component)
    .Field("TouchImages", &DebugVisualiseTouches::TouchImages);

namespace {

constexpr std::array<Engine::Color, 6> kImageColours{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}}};

}  // namespace

void DebugVisualiseTouches::ProcessTouch(const TouchUpdate& touchUpdate) {
    // A press takes the first free slot, other phases the slot with their pointer. A ninth finger
    // finds none, so its press and later updates are dropped.
    const auto slot = std::ranges::find_if(_debugTouches, [&touchUpdate](const auto& held) {
        return touchUpdate.Phase == WexmoorTouch::kTouchDown
                   ? !held
                   : held && held->PointerID == touchUpdate.PointerID;
    });
    if (slot == _debugTouches.end()) return;
    *slot = touchUpdate.IsEnd() ? std::nullopt : std::optional(touchUpdate);
}

void DebugVisualiseTouches::Update() {
    std::size_t used = 0;
    for (std::size_t slot = 0; slot < _debugTouches.size() && used < TouchImages.size(); ++slot) {
        if (!_debugTouches[slot]) continue;
        Engine::UI::Image& image = *TouchImages[used++];
        image.Rect().Position =
            Engine::UI::RectTransform::Of(Object()).ScreenToLocal(_debugTouches[slot]->Position());
        // The colour follows the slot, not the image: with slots 0 and 2 held, images 0 and 1 turn
        // red and blue.
        image.Color = kImageColours[slot % kImageColours.size()];
    }
    for (std::size_t i = 0; i < TouchImages.size(); ++i)
        TouchImages[i]->Object().SetActive(i < used);
}

}  // namespace WexmoorGameControls
