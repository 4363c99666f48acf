/*
 * Tracks presses and shades the widget to match. A press counts fingers, a release notes the time,
 * and `Modify` turns both into a depth that is full while held and fades afterwards.
 */
#include "engine/ui/widgets/control.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"

namespace Engine::UI {

ENGINE_TYPE(Control, Modifier)
    .Field("Interactable", &Control::Interactable)
    .Field("PressedScale", &Control::PressedScale);

namespace {

constexpr Color kPressedTint{0.75f, 0.8f, 0.86f, 1.0f};
constexpr Color kDisabledTint{0.42f, 0.45f, 0.5f, 1.0f};
constexpr float kRecoverySeconds = 0.15f;

}  // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // An enabled group that says no, on this object or any above it, overrides the control's
        // own setting.
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return Interactable;
}

void Control::ShowPress() {
    _releasedAt = Time::RealSinceStart();
}

void Control::OnPointerPress(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++_fingersDown;
    Navigator::Instance().OnPointerPressed(*this);
}

void Control::OnPointerRelease(const PointerEvent&) {
    // A release without a counted press is ignored, as after `OnDisable` has reset the count.
    // Interactability is not asked here, so a press in progress still ends.
    if (_fingersDown == 0) return;
    --_fingersDown;
    _releasedAt = Time::RealSinceStart();
}

void Control::OnEnable() {
    NoteControlChange();
}

void Control::OnDisable() {
    _fingersDown = 0;
    NoteControlChange();
}

void Control::Modify(Appearance& appearance) {
    if (!Interactable) appearance.Tint = appearance.Tint * kDisabledTint;
    const float sinceRelease = _fingersDown > 0 ? 0.0f : Time::RealSinceStart() - _releasedAt;
    if (sinceRelease >= kRecoverySeconds) return;
    // At 0.05 seconds after release the depth is 1 - 0.05 / 0.15 = 0.67, so a PressedScale of 0.96
    // gives a scale of 0.973.
    const float depth = 1.0f - sinceRelease / kRecoverySeconds;
    appearance.Tint = appearance.Tint * Lerp(kWhite, kPressedTint, depth);
    Nudge(appearance, {}, Lerp(1.0f, PressedScale, depth));
}

}  // namespace Engine::UI
