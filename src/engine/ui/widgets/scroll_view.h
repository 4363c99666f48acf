#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

/// Moves `Content` inside that rectangle's parent, the viewport, by drag, inertia and wheel.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    bool Inertia = true;
    Vector2 Velocity{};         ///< units a second
    Event<Vector2> OnScrolled;  ///< with the normalised position

    RectTransform& Viewport() const;
    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Scrolls as little as it takes to show all of something in the content.
    void ShowInView(RectTransform& target);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(Vector2 notches) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class>
    friend struct TypeTable;

    /// The values of the content's `Position` that keep the viewport covered.
    Box Range() const;
    Vector2 Axes() const { return {Horizontal, Vertical}; }
    Vector2 Overshoot(Vector2 position) const;
    void Coast(float elapsed);
    void ShowThumb();

    Ref<RectTransform> _thumb;  ///< of the vertical scroll bar, if there is one
    std::optional<int> _finger;
    Vector2 _grip{};  ///< from the finger to the content's `Position`
    Vector2 _lastPosition{};
};

}  // namespace Engine::UI
