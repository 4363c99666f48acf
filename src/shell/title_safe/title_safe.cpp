/*
 * Measures how far the safe area lies inside the screen and shifts the edges of a UI rectangle by
 * that much. Each constraint takes the inset of one screen edge and adds it to an anchor, as a
 * fraction of the screen, or to an offset, in canvas units. Both enumerations are cast to indices
 * into `kEdges`, so their order must match that table.
 */
#include "shell/title_safe/title_safe.h"

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace WexmoorTitleSafe {
namespace {

using Engine::Vector2;

struct Library {
    Library() {
        // A failed setup is only logged; the size and padding are still asked for afterwards.
        if (const int error = Engine::WexmoorTitleSafe_Setup(); error != 0) {
            Engine::Log::Warning("Failed to configure WexmoorTitleSafe; returned error {}.", error);
        }
    }
};

/// Left, right, top and bottom, the order of both enumerations.
constexpr int kEdgeCount = 4;
// Axis 0 is horizontal and 1 vertical, with y growing upwards, so the top is a maximum.
constexpr struct {
    int axis;
    bool isMax;
} kEdges[kEdgeCount] = {{0, false}, {0, true}, {1, true}, {1, false}};

}  // namespace

ENGINE_ENUM(TitleSafeConstraint::ConstraintSource)
    .Values({"LeftPad", "RightPad", "TopPad", "BottomPad"});
ENGINE_ENUM(TitleSafeConstraint::ConstraintTarget)
    .Values({"LeftAnchor", "RightAnchor", "TopAnchor", "BottomAnchor", "LeftPosition",
             "RightPosition", "TopPosition", "BottomPosition"});
ENGINE_TYPE(TitleSafeConstraint::Constraint)
    .Field("Source", &TitleSafeConstraint::Constraint::Source)
    .Field("Target", &TitleSafeConstraint::Constraint::Target);
ENGINE_TYPE(TitleSafeConstraint, Engine::Component)
    .Field("Constraints", &TitleSafeConstraint::Constraints);

Engine::Rect TitleSafeManager::FullScreenRegion() {
    Engine::PerApplication<Library>();
    Engine::Rect region;
    Engine::WexmoorTitleSafe_GetFullScreenSize(&region.width, &region.height);
    return region;
}

Engine::Rect TitleSafeManager::TitleSafeRegion() {
    const Engine::Rect full = FullScreenRegion();
    Engine::Screen::Padding pad;
    Engine::WexmoorTitleSafe_GetTitleSafePadding(&pad.left, &pad.right, &pad.top, &pad.bottom);
    // The origin is the bottom left corner. A 1920 by 1080 screen with 100 on the left and 40
    // below gives {100, 40, 1820, 1040}.
    return {pad.left, pad.bottom, full.width - pad.left - pad.right,
            full.height - pad.top - pad.bottom};
}

void TitleSafeConstraint::OnStart() {
    const Engine::Rect full = TitleSafeManager::FullScreenRegion();
    const Engine::Rect safe = TitleSafeManager::TitleSafeRegion();
    const auto* scaler = Object().GetComponentInParent<Engine::UI::CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->ScaleFactor() : 1.0f;

    auto& rect = Engine::UI::RectTransform::Of(Object());
    Vector2 anchors[] = {rect.AnchorMin(), rect.AnchorMax()};
    Vector2 offsets[] = {rect.OffsetMin(), rect.OffsetMax()};
    for (const Constraint& constraint : Constraints) {
        const auto source = kEdges[static_cast<int>(constraint.Source)];
        // The remainder maps both halves of the enumeration to the same edges: `RightAnchor` is 1
        // and `RightPosition` is 5, and both give 1.
        const auto target = kEdges[static_cast<int>(constraint.Target) % kEdgeCount];
        // Positive at the left and bottom, negative at the right and top, so adding it moves an
        // edge inwards.
        const float pixels =
            (source.isMax ? safe.Max() - full.Max() : safe.Min() - full.Min())[source.axis];
        if (constraint.Target < ConstraintTarget::LeftPosition) {
            anchors[target.isMax][target.axis] += pixels / full.Size()[source.axis];
        } else {
            offsets[target.isMax][target.axis] += pixels / pixelsPerUnit;
        }
    }
    // Written back once, so several constraints on one edge add up.
    rect.SetAnchors(anchors[0], anchors[1]);
    rect.SetOffsets(offsets[0], offsets[1]);
}

}  // namespace WexmoorTitleSafe
