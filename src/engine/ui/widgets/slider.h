#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {

/// A number picked from left to right.
class Slider : public Control, public DragHandler {
public:
    Slider() { PressedScale = 1.0f; }

    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    Event<float> OnValueChanged;  ///< raised on every change, by a finger or by code

    float Value() const { return _value; }
    void SetValue(float value);

    void OnPointerPress(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void LateUpdate() override;

private:
    template <class>
    friend struct TypeTable;

    void MoveTo(Vector2 screenPoint);

    float _value = 0.0f;
    Ref<RectTransform> _track;  ///< the parent of the other two
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace Engine::UI
