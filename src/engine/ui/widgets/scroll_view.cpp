/*
 * Drag, wheel, ShowInView and coasting all write the content's Position and hold it to its limits
 * through Overshoot, which measures against Range. LateUpdate then compares the result with the
 * position of the frame before, raises OnScrolled if it differs, whatever moved it, and refreshes
 * the thumb. While _finger is set, the drag places the content and LateUpdate only tracks its
 * speed; once it is cleared, Coast carries on with that speed.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"

namespace Engine::UI {

ENGINE_ENUM(ScrollView::MovementType).Values({"Unrestricted", "Elastic", "Clamped"});

ENGINE_TYPE(ScrollView, Component)
    .Field("Content", &ScrollView::Content, kRequired)
    .Field("Horizontal", &ScrollView::Horizontal)
    .Field("Vertical", &ScrollView::Vertical)
    .Field("Movement", &ScrollView::Movement)
    .Field("Inertia", &ScrollView::Inertia)
    .Field("OnScrolled", &ScrollView::OnScrolled)
    .Field("thumb", &ScrollView::_thumb);

namespace {

// Rates are the reciprocals of time constants, in 1/s.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14.0f;
constexpr float kVelocityTrackingRate = 20.0f;

constexpr float kRestSpeed = 4.0f;
constexpr float kRestDistance = 0.1f;
/// How much of a pull beyond the end the content follows.
constexpr float kStretch = 0.35f;
constexpr float kUnitsPerNotch = 110.0f;

}  // namespace

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*Content->Object().Parent());
}

Box ScrollView::Range() const {
    Content->Refresh();
    const Box view = Viewport().Rect();
    // What the anchors add to Position. With a viewport from 0 to 400, content 1000 high, its
    // pivot at the top and a base of 400, highest is 0 - 400 + 1000 = 600 and lowest is 0:
    // Position 0 shows the top, 600 the bottom.
    const Vector2 base = Vector2(Content->Object().LocalPosition()) - Content->Position;
    // Content smaller than the viewport is padded about its pivot, so it has one place to be.
    const Vector2 size = glm::max(Content->Rect().Size(), view.Size());
    const Vector2 highest = view.Min - base + size * Content->Pivot();
    return {highest - (size - view.Size()), highest};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Box range = Range();
    const auto scrolls = glm::greaterThan(range.Size(), Vector2(0.0f));
    // An axis with no room to scroll divides by zero, and the mask drops that result for 0 across
    // and 1 up, the left and the top.
    return glm::mix(Vector2(0.0f, 1.0f), (range.Max - Content->Position) / range.Size(), scrolls);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Vector2 target = Range().At(1.0f - position);
    Content->Position = glm::mix(Content->Position, target, glm::bvec2(Horizontal, Vertical));
    Velocity = {};
}

void ScrollView::ShowInView(RectTransform& target) {
    RectTransform& view = Viewport();
    const Box shown = view.Rect();
    const Box local = target.Rect();
    const Box wanted = Box{view.ScreenToLocal(target.LocalToScreen(local.Min)),
                           view.ScreenToLocal(target.LocalToScreen(local.Min))}
                           .Including(view.ScreenToLocal(target.LocalToScreen(local.Max)));
    // Up past the bottom edge, down past the top one; the top wins where it does not fit.
    Vector2 shift = glm::max(Vector2(0.0f), shown.Min - wanted.Min);
    shift = glm::mix(shift, shown.Max - wanted.Max, glm::greaterThan(wanted.Max, shown.Max));
    const Vector2 position = Content->Position + shift * Axes();
    Content->Position = position - Overshoot(position);
    Velocity = {};
}

// How far a position lies outside the range, with its sign: for 0 to 600, 650 gives 50 and -20
// gives -20. Subtracting it clamps the position. It is zero on an axis that doesn't scroll.
Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (Movement == MovementType::Unrestricted) return {};
    const Box range = Range();
    return (position - glm::clamp(position, range.Min, range.Max)) * Axes();
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    _finger = pointer.FingerId;
    // The grip is taken where the finger was before this event's Delta, so that first movement
    // still counts in OnDrag.
    _grip = Content->Position - Viewport().ScreenToLocal(pointer.Position - pointer.Delta) * Axes();
    Velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (_finger != pointer.FingerId) return;
    const Vector2 wanted = _grip + Viewport().ScreenToLocal(pointer.Position) * Axes();
    const float give = Movement == MovementType::Elastic ? kStretch : 0.0f;
    // An elastic view keeps 35 of 100 units pulled past the end, a clamped one none.
    Content->Position = wanted - Overshoot(wanted) * (1.0f - give);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (_finger == pointer.FingerId) _finger.reset();
}

void ScrollView::OnWheel(Vector2 notches) {
    // A view that only scrolls sideways takes both wheel directions, so an ordinary wheel works
    // there too.
    const Vector2 step = Vertical ? -notches : Vector2(notches.y - notches.x, 0.0f);
    const Vector2 wanted = Content->Position + step * Axes() * kUnitsPerNotch;
    Content->Position = wanted - Overshoot(wanted);
    Velocity = {};
}

void ScrollView::OnDisable() {
    _finger.reset();
    Velocity = {};
}

void ScrollView::LateUpdate() {
    // Unscaled, so that lists still scroll while the time scale is 0.
    const float elapsed = Time::UnscaledDelta();
    if (!_finger) {
        Coast(elapsed);
    } else if (Inertia && elapsed > 0.0f) {
        const Vector2 latest = (Content->Position - _lastPosition) / elapsed;
        Velocity = Lerp(Velocity, latest, elapsed * kVelocityTrackingRate);
    }
    if (std::exchange(_lastPosition, Content->Position) != Content->Position) {
        OnScrolled(NormalizedPosition());
    }
    ShowThumb();
}

void ScrollView::Coast(float elapsed) {
    Content->Position += Velocity * elapsed;
    const Vector2 overshoot = Overshoot(Content->Position);
    const bool springs = Movement == MovementType::Elastic && Length(overshoot) > kRestDistance;
    // At 60 frames a second the spring takes back about a fifth of the overshoot each frame; the
    // exponential keeps the pace the same at other rates. A clamped view, or a rest within
    // kRestDistance, goes to the end at once.
    Content->Position -= overshoot * (springs ? 1.0f - std::exp(-kSpringRate * elapsed) : 1.0f);

    const float rate = overshoot == Vector2(0.0f) ? kFrictionRate : 2.0f * kSpringRate;
    Velocity *= std::exp(-rate * elapsed);
    if (Length(Velocity) < kRestSpeed) Velocity = {};
}

void ScrollView::ShowThumb() {
    if (!_thumb) return;
    const float shown = Viewport().Rect().Height() / Content->Rect().Height();
    _thumb->Object().SetActive(Vertical && shown < 1.0f);
    if (!_thumb->Object().IsActiveSelf()) return;
    // With 0.4 of the content shown, the thumb spans 0.6 to 1 at the top and 0 to 0.4 at the
    // bottom. The clamp keeps it on its bar during an elastic pull.
    const float bottom = Clamp01(NormalizedPosition().y) * (1.0f - shown);
    _thumb->SetAnchors({0.0f, bottom}, {1.0f, bottom + shown});
}

}  // namespace Engine::UI
