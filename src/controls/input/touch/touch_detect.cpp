/*
 * Listens to the shared touch action while enabled and raises TriggerEvent for a touch that goes
 * down inside the object's rectangle.
 */
#include "controls/input/touch/touch_detect.h"

#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/ui/rect_transform.h"

namespace WexmoorGameControls {

ENGINE_TYPE(TouchDetect, Engine::Component).Field("TriggerEvent", &TouchDetect::TriggerEvent);

void TouchDetect::OnEnable() {
    GameControls::TouchUpdateAction().Add(this, &TouchDetect::OnTouchUpdateAction);
}

void TouchDetect::OnDisable() {
    GameControls::TouchUpdateAction().Remove(this);
}

void TouchDetect::OnTouchUpdateAction(const WexmoorTouch::TouchUpdate& touchUpdate) {
    // Later phases are ignored, so a finger that slides in from outside raises nothing.
    if (touchUpdate.Phase != WexmoorTouch::kTouchDown) return;
    if (Engine::UI::RectTransform::Of(Object()).ContainsScreenPoint(touchUpdate.Position()))
        TriggerEvent();
}

}  // namespace WexmoorGameControls
