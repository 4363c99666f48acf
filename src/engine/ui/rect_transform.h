#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace Engine::UI {

/// Gives an object a rectangle, placed by anchors in the rectangle of its parent. The object's
/// origin is the rectangle's pivot. A part of an interface that has none fills its parent.
///
///     RectTransform: {Anchor: TopRight, Position: [-40, -40], Size: [96, 96]}
///     RectTransform: {Anchor: Bottom, Size: [0, 120], Margin: [40, 0, 40, 0]}
///
/// `Anchor` sets both anchors and the pivot (default `Center`). An axis whose `Size` is 0 stretches
/// across the parent, less the `Margin` (left, bottom, right, top). `AnchorMin`, `AnchorMax` and
/// `Pivot` can also be given outright.
class RectTransform : public Component {
public:
    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 Position{};  ///< of the pivot, from its place between the anchors
    Vector2 Size{};      ///< added to the distance between the anchors
    Vector4 Margin{};

    Vector2 AnchorMin() const { return Anchors().Min; }
    Vector2 AnchorMax() const { return Anchors().Max; }
    Vector2 Pivot() const { return _pivot.value_or(AlignmentPoint(_anchor)); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    /// From the anchors to the corners, before the margin.
    Vector2 OffsetMin() const { return Position - Size * Pivot(); }
    Vector2 OffsetMax() const { return Position + Size * (1.0f - Pivot()); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space, so without its scale.
    Box Rect() const;
    /// On a screen canvas, world space is the screen in pixels from its bottom left.
    Vector3 WorldPosition();
    void SetWorldPosition(Vector3 position);
    Vector3 WorldCenter();
    Vector2 ScreenToLocal(Vector2 screenPoint);
    Vector2 LocalToScreen(Vector2 localPoint);
    bool ContainsScreenPoint(Vector2 screenPoint);

    /// Brings the transforms of the object and its ancestors in line with their rectangles, as
    /// every frame does after the updates. If code has moved an object, `Position` follows instead.
    void Refresh();

private:
    template <class>
    friend struct TypeTable;

    friend class Layout;
    friend void ArrangeTree(SceneObject& root);

    Box Anchors() const;
    /// The parent's rectangle; none outside an interface.
    RectTransform* Above() const;
    bool IsPlacedByLayout() const;
    /// The rectangle in the parent's space.
    Box Placement() const;
    void Apply();

    Alignment _anchor = Alignment::Center;
    mutable std::optional<Vector2> _anchorMin, _anchorMax;
    std::optional<Vector2> _pivot;
    Vector2 _appliedPosition{};

    Ref<Component> _placedBy;
    Box _placed;
    std::optional<float> _fitted[2];
};

}  // namespace Engine::UI
