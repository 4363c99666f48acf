/*
 * Turns anchors, size, margin and pivot into a rectangle in the parent's space and writes the
 * pivot's place to the object's transform. Placement works the rectangle out, drawing on the
 * rectangles above it, and Apply writes the result or takes up a move that code made. The world
 * and screen conversions refresh the chain of ancestors first, since they read transforms that may
 * be out of date.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_canvas.h"

namespace Engine::UI {

ENGINE_TYPE(RectTransform, Component)
    .Field("Anchor", &RectTransform::_anchor)
    .Field("Position", &RectTransform::Position)
    .Field("Size", &RectTransform::Size)
    .Field("Margin", &RectTransform::Margin)
    .Field("AnchorMin", &RectTransform::_anchorMin)
    .Field("AnchorMax", &RectTransform::_anchorMax)
    .Field("Pivot", &RectTransform::_pivot)
    .Field("appliedPosition", &RectTransform::_appliedPosition);

namespace {

/// The canvas that makes this object cover the screen, if there is one.
const Canvas* ScreenCanvasOf(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->CoversScreen() ? canvas : nullptr;
}

// Null means that callers take world space for screen pixels.
const Camera* CameraOf(const SceneObject& object) {
    const WorldCanvas* canvas = object.GetComponentInParent<WorldCanvas>();
    return canvas ? canvas->PointerCamera() : nullptr;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

Box RectTransform::Anchors() const {
    // Settled at first use, so that a size animated down to 0 does not begin to stretch.
    if (!_anchorMin || !_anchorMax) {
        const Vector2 point = AlignmentPoint(_anchor);
        // Judged per axis: with a Size of (0, 120), x gets anchors 0 and 1, while y keeps the
        // alignment's point for both.
        const glm::bvec2 stretches = glm::equal(Size, Vector2(0.0f));
        if (!_anchorMin) _anchorMin = glm::mix(point, Vector2(0.0f), stretches);
        if (!_anchorMax) _anchorMax = glm::mix(point, Vector2(1.0f), stretches);
    }
    return {*_anchorMin, *_anchorMax};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The anchors are fixed before Size changes, because equal offsets give a Size of 0, which
    // unsettled anchors would read as a stretch.
    SetAnchors(AnchorMin(), AnchorMax());
    Size = max - min;
    Position = min + Size * Pivot();
}

Box RectTransform::Rect() const {
    const Vector2 size = Placement().Size();
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

RectTransform* RectTransform::Above() const {
    SceneObject* parent = Object().Parent();
    if (!parent) return nullptr;
    if (auto* rect = parent->GetComponent<RectTransform>()) return rect;
    // Inside a canvas a bare parent is given a rectangle here, so even a const query can add a
    // component.
    return parent->GetComponentInParent<Canvas>() ? &Of(*parent) : nullptr;
}

bool RectTransform::IsPlacedByLayout() const {
    // A layout's hold lapses once it is disabled or the object moves to another parent.
    return _placedBy && _placedBy->IsEnabled() && &_placedBy->Object() == Object().Parent();
}

Box RectTransform::Placement() const {
    if (IsPlacedByLayout()) return {_placed.Min + Position, _placed.Max + Position};
    if (const Canvas* canvas = ScreenCanvasOf(Object())) {
        return {{}, Screen::Size() / canvas->ScaleFactor()};
    }

    const RectTransform* above = Above();
    const Box parent = above ? above->Rect() : Box{};
    const Box anchors = Anchors();
    // The margin counts only on an axis whose anchors differ.
    const Vector2 stretches(glm::notEqual(anchors.Min, anchors.Max));
    const Box frame = Box{parent.At(anchors.Min), parent.At(anchors.Max)}.Inset(
        Margin * Vector4(stretches, stretches));
    const Vector2 size(_fitted[0].value_or(frame.Width() + Size.x),
                       _fitted[1].value_or(frame.Height() + Size.y));
    // With a parent from -200 to 200, anchors and pivot at 1, Position -40 and Size 96, x runs
    // from 64 to 160.
    const Vector2 corner = frame.At(Pivot()) + Position - size * Pivot();
    return {corner, corner + size};
}

void RectTransform::Apply() {
    SceneObject& object = Object();
    const Vector3 current = object.LocalPosition();
    Vector2 origin = Placement().At(Pivot());
    if (const Canvas* canvas = ScreenCanvasOf(object)) {
        const Vector3 scale(canvas->ScaleFactor());
        if (object.LocalScale() != scale) object.SetLocalScale(scale);
        origin *= scale.x;
    } else if (Vector2(current) != _appliedPosition && !IsPlacedByLayout()) {
        // The object is no longer where it was last put, so Position takes the difference: moved
        // from 100 to 130, it grows by 30, and the next Placement agrees.
        Position += Vector2(current) - origin;
        origin = current;
    }
    _appliedPosition = origin;
    if (origin != Vector2(current)) object.SetLocalPosition({origin, current.z});
}

void RectTransform::Refresh() {
    // Ancestors go first, as world positions build on their transforms.
    if (RectTransform* above = Above()) above->Refresh();
    Apply();
}

Vector3 RectTransform::WorldPosition() {
    Refresh();
    return Object().Position();
}

void RectTransform::SetWorldPosition(Vector3 position) {
    Refresh();
    Object().SetPosition(position);
    // Turns the move into Position at once; under a layout or on a screen canvas, it puts the
    // object back instead.
    Apply();
}

Vector3 RectTransform::WorldCenter() {
    Refresh();
    return Object().TransformPoint({Rect().Center(), 0.0f});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) {
    Refresh();
    const SceneObject& object = Object();
    const Camera* camera = CameraOf(object);
    if (!camera) return object.InverseTransformPoint({screenPoint, 0.0f});

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 normal = object.Forward();
    const float distance = Dot(object.Position() - ray.origin, normal) / Dot(ray.direction, normal);
    // Negated so that NaN is refused too; the infinite point lies outside a finite rectangle, so a
    // plane behind the ray is not hit.
    if (!(distance > 0.0f)) return Vector2(kInfinity);
    return object.InverseTransformPoint(ray.PointAt(distance));
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) {
    Refresh();
    const Vector3 world = Object().TransformPoint({localPoint, 0.0f});
    const Camera* camera = CameraOf(Object());
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    return Rect().Contains(ScreenToLocal(screenPoint));
}

}  // namespace Engine::UI
