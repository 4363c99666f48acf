/*
 * Each modifier folds its effect into the Appearance it is handed, on top of what is already
 * there. Entrance and Pulse work theirs out afresh from real time at each call and move the branch
 * through Nudge. Only Entrance keeps state: the moment it was enabled.
 */
#include "engine/ui/modifier.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

ENGINE_TYPE(Modifier, Component);

ENGINE_TYPE(CanvasGroup, Modifier)
    .Field("Alpha", &CanvasGroup::Alpha)
    .Field("Interactable", &CanvasGroup::Interactable)
    .Field("BlocksPointer", &CanvasGroup::BlocksPointer);

ENGINE_TYPE(Mask, Modifier);

ENGINE_TYPE(Entrance, Modifier)
    .Field("From", &Entrance::From)
    .Field("FromScale", &Entrance::FromScale)
    .Field("Duration", &Entrance::Duration);

ENGINE_TYPE(Pulse, Modifier)
    .Field("Sway", &Pulse::Sway)
    .Field("Swell", &Pulse::Swell)
    .Field("Period", &Pulse::Period);

void Modifier::Nudge(Appearance& appearance, Vector2 offset, float scale) const {
    const Vector2 center = RectTransform::Of(Object()).Rect().Center();
    // Scaling is about the origin, so this puts the centre back: at scale 1.1 a centre at 100
    // lands on 110, and the shift takes off 10.
    const Vector3 shift(offset + center * (1.0f - scale), 0.0f);
    appearance.ToCanvas = glm::scale(glm::translate(appearance.ToCanvas, shift), Vector3(scale));
}

void CanvasGroup::Modify(Appearance& appearance) {
    appearance.Tint.a *= Clamp01(Alpha);
    // Once false, it stays false for later groups.
    appearance.BlocksPointer &= BlocksPointer;
}

void Mask::Modify(Appearance& appearance) {
    const Box area = RectTransform::Of(Object()).Rect().Transformed(appearance.ToCanvas);
    appearance.Clip = appearance.Clip.Intersection(area);
}

void Entrance::OnEnable() {
    _shownAt = Time::RealSinceStart();
}

void Entrance::Modify(Appearance& appearance) {
    const float elapsed = Time::RealSinceStart() - _shownAt;
    // Also keeps a Duration of 0 from the division below.
    if (elapsed >= Duration) return;
    const float left = 1.0f - elapsed / Duration;
    // Halfway, 0.5 squares to 0.25: alpha is at 0.75 and a quarter of From remains.
    const float eased = left * left;
    appearance.Tint.a *= 1.0f - eased;
    Nudge(appearance, From * eased, Lerp(1.0f, FromScale, eased));
}

void Pulse::Modify(Appearance& appearance) {
    const float wave = std::sin(2.0f * kPi * Time::RealSinceStart() / Period);
    // Sway swings both ways, while a Swell of 0.1 runs from 1.0 to 1.1.
    Nudge(appearance, Sway * wave, 1.0f + Swell * (0.5f + 0.5f * wave));
}

}  // namespace Engine::UI
