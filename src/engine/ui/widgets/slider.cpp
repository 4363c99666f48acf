/*
 * A press or drag is turned from a screen point into a fraction of the track and then into a
 * value, and SetValue raises the event if that differs. The fill and handle follow in LateUpdate,
 * through their anchors.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/core/type_table.h"

namespace Engine::UI {

ENGINE_TYPE(Slider, Control)
    .Field("MinValue", &Slider::MinValue)
    .Field("MaxValue", &Slider::MaxValue)
    .Field("WholeNumbers", &Slider::WholeNumbers)
    .Field("Value", &Slider::_value)
    .Field("OnValueChanged", &Slider::OnValueChanged)
    .Field("track", &Slider::_track, kRequired)
    .Field("fill", &Slider::_fill)
    .Field("handle", &Slider::_handle)
    .Method("SetValue", &Slider::SetValue);

void Slider::SetValue(float value) {
    // Rounding comes before the clamp, so the limits win: with a MaxValue of 2.5, 2.6 rounds to 3
    // and ends as 2.5.
    value = Clamp(WholeNumbers ? Round(value) : value, MinValue, MaxValue);
    if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void Slider::OnPointerPress(const PointerEvent& pointer) {
    Control::OnPointerPress(pointer);
    MoveTo(pointer.Position);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    MoveTo(pointer.Position);
}

void Slider::LateUpdate() {
    const float fraction = InverseLerp(MinValue, MaxValue, _value);
    if (_fill) _fill->SetAnchors({0.0f, 0.0f}, {fraction, 1.0f});
    if (_handle) _handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::MoveTo(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    const Box track = _track->Rect();
    const float x = _track->ScreenToLocal(screenPoint).x;
    // On a track from -100 to 100, x = 50 is 0.75 of the way, or 7.5 between 0 and 10.
    SetValue(Lerp(MinValue, MaxValue, InverseLerp(track.Min.x, track.Max.x, x)));
}

}  // namespace Engine::UI
