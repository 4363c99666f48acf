/*
 * Carries out the switching, hiding and fading of a control on its own object; where there is no
 * canvas or canvas group, that step is skipped without an error.
 */
#include "controls/input/fading_control.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/modifier.h"

namespace WexmoorGameControls {

void FadingControl::SetCanvasVisiblity(bool visible) {
    if (auto* canvas = Object().GetComponent<Engine::UI::Canvas>()) canvas->SetEnabled(visible);
}

void FadingControl::Switch(bool on) {
    _switchedOn = on;
    Object().SetActive(on);
}

void FadingControl::FadeFor(float idleSeconds) {
    if (auto* group = Object().GetComponent<Engine::UI::CanvasGroup>())
        group->Alpha = _fade.AlphaAfter(idleSeconds);
}

}  // namespace WexmoorGameControls
