/*
 * Passes taps and drags on to the page owner as requests to go left or right. A drag marks itself
 * as swiped until it ends, which holds back further steps and the click.
 */
#include "shell/layout/swipe_button.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/ui/rect_transform.h"

namespace Shell {

using Engine::UI::PointerEvent;

ENGINE_TYPE(SwipeButton, Engine::Component)
    .Field("ParentScript", &SwipeButton::ParentScript, Engine::kRequired)
    .Field("SingleSwipe", &SwipeButton::SingleSwipe)
    .Field("DecelerationRate", &SwipeButton::DecelerationRate)
    .Field("Inertia", &SwipeButton::Inertia)
    .Field("SwipeThreshhold", &SwipeButton::SwipeThreshhold);

void SwipeButton::Swipe(bool left) const {
    auto* owner = ParentScript->GetComponent<ISwipeableButton>();
    // Checked at the first swipe, not on creation, so a wrong ParentScript shows up only in use.
    if (!owner) throw std::logic_error(ParentScript->Path() + " takes no swipes");
    left ? owner->SwipeObjectLeft(_button) : owner->SwipeObjectRight(_button);
}

void SwipeButton::OnBeginDrag(const PointerEvent& pointer) {
    _inertia = 0.0f;
    _button = pointer.Dragged;
}

void SwipeButton::OnDrag(const PointerEvent& pointer) {
    if (Inertia) _inertia += pointer.Delta.x;
    if (SingleSwipe && _swiped) return;
    if (std::abs(pointer.Delta.x) > SwipeThreshhold) Swipe(pointer.Delta.x > 0);
    // Set even when the step was too short to swipe, so under SingleSwipe the first step alone
    // decides.
    _swiped = true;
}

void SwipeButton::OnPointerClick(const PointerEvent& pointer) {
    if (_swiped) return;
    _button = pointer.Pressed;
    auto& rect = Engine::UI::RectTransform::Of(Object());
    Swipe(rect.ScreenToLocal(pointer.PressPosition).x < rect.Rect().Center().x);
}

void SwipeButton::Update() {
    if (!Inertia) return;
    // At the default rate of 700, a stored movement of 70 runs out in a tenth of a second, with a
    // swipe requested every frame until then.
    _inertia = Engine::MoveTowards(_inertia, 0.0f, Engine::Time::Delta() * DecelerationRate);
    if (_inertia != 0.0f) Swipe(_inertia < 0);
}

}  // namespace Shell
