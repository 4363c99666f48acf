#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Shell {

class ISwipeableButton {
public:
    virtual void SwipeObjectLeft(Engine::SceneObject* button) = 0;
    virtual void SwipeObjectRight(Engine::SceneObject* button) = 0;

protected:
    ~ISwipeableButton() = default;
};

/// Turns pages. A tap on its left half, or a drag to the right, asks for the page to the left.
class SwipeButton : public Engine::Component,
                    public Engine::UI::PressHandler,
                    public Engine::UI::DragHandler {
public:
    Engine::Ref<Engine::SceneObject> ParentScript;  ///< holds the `ISwipeableButton`
    bool SingleSwipe = true;                        ///< only a drag's first step counts
    float DecelerationRate = 700.0f;                ///< pixels a second
    bool Inertia = false;
    float SwipeThreshhold = 2.0f;  ///< pixels in one step

    void OnBeginDrag(const Engine::UI::PointerEvent& pointer) override;
    void OnDrag(const Engine::UI::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::UI::PointerEvent&) override { _swiped = false; }
    void OnPointerClick(const Engine::UI::PointerEvent& pointer) override;

private:
    void Update() override;
    void Swipe(bool left) const;

    Engine::Ref<Engine::SceneObject> _button;
    float _inertia = 0.0f;
    bool _swiped = false;
};

}  // namespace Shell
