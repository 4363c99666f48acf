/*
 * Scrolls a scroll view's content until a given item stands in the wanted place. CenterOnItem
 * works through the normalised position and normally stops at the content's ends, while
 * MoveToHeight shifts the content itself and may pass them. Both measure in the viewport's space.
 */
#include "shell/layout/scroll_rect_ensure_visible.h"

#include "engine/core/type_table.h"
#include "engine/ui/canvas.h"

namespace Shell {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollView;

namespace {

/// The rectangle's centre.
Engine::Vector3 GetRectTransformWorldPoint(RectTransform& rect) {
    return rect.WorldCenter();
}

Engine::Vector3 GetWorldPointInRectTransform(RectTransform& rect, Engine::Vector3 worldPoint) {
    rect.Refresh();
    return rect.Object().InverseTransformPoint(worldPoint);
}

}  // namespace

ENGINE_TYPE(ScrollRectEnsureVisible, Engine::Component)
    .Field("MaskTransform", &ScrollRectEnsureVisible::MaskTransform);

ScrollView& ScrollRectEnsureVisible::View() const {
    auto* view = Object().GetComponent<ScrollView>();
    if (!view) throw std::logic_error("there is no scroll view on " + Object().Path());
    return *view;
}

void ScrollRectEnsureVisible::CenterOnItem(RectTransform& target, bool abortIfNonScrolling) {
    ScrollView& view = View();
    RectTransform& viewport = view.Viewport();
    // How far the content can travel; zero or less on an axis where it all fits.
    const Vector2 range = view.Content->Rect().Size() - viewport.Rect().Size();
    if (abortIfNonScrolling && view.Vertical && range.y <= 0) return;

    const auto centreOf = [&](RectTransform& rect) {
        return Vector2(GetWorldPointInRectTransform(viewport, GetRectTransformWorldPoint(rect)));
    };
    const Vector2 distance = centreOf(MaskTransform ? *MaskTransform : viewport) - centreOf(target);
    Vector2 position = view.NormalizedPosition();
    // With 200 units of travel, a target 50 to the right of the centre gives a distance of -50 and
    // moves the position up by 0.25.
    if (view.Horizontal && range.x > 0) position.x -= distance.x / range.x;
    if (view.Vertical && range.y > 0) position.y -= distance.y / range.y;
    const bool isFree = view.Movement == ScrollView::MovementType::Unrestricted;
    view.SetNormalizedPosition(isFree ? position : glm::clamp(position, 0.0f, 1.0f));
}

void ScrollRectEnsureVisible::MoveToHeight(RectTransform& target, float fraction) {
    ScrollView& view = View();
    view.Content->SetPivot({view.Content->Pivot().x, fraction});
    // The pivot has just changed, so the layout is brought up to date before the heights are
    // measured.
    Engine::UI::ForceUpdateCanvases();
    const float wanted = view.Viewport().Rect().At(Vector2(fraction)).y;
    const float now = GetWorldPointInRectTransform(view.Viewport(), target.WorldPosition()).y;
    view.Content->Position.y += wanted - now;
    // Otherwise leftover scrolling speed would carry the item away again.
    view.Velocity = {};
}

}  // namespace Shell
