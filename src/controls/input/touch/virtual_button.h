#pragma once

#include <vector>

#include "controls/input/control_action.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"

namespace Engine::UI {
class Image;
}

namespace WexmoorGameControls {

/// An on-screen button that follows one finger. On a panel that also has gestures it waits a moment
/// before it takes the finger, which may yet turn out to be swiping.
class VirtualButton : public Engine::Component {
public:
    using Action = ButtonAction;
    enum class State { NotPressed, PrePressed, Pressed, PressPreReleased, PressReleased };

    struct TouchResult {
        bool IsTaken = false;
        bool TriggeredAction = false;
    };

    Engine::UI::Sprite NormalImage;
    Engine::UI::Sprite PressedImage;
    Engine::Color NormalColor = Engine::kWhite;
    Engine::Color PressedColor = Engine::kWhite;
    std::vector<Action> ButtonActions;
    Engine::Ref<Engine::UI::Image> TargetGraphic;  ///< the image on its own object if there is none

    TouchResult ProcessTouch(const TouchUpdate& touchUpdate, ActionButtonPanel* buttonPanel,
                             IControlAction& actionHandler, bool panelAlsoHasGestures);
    /// True if it raised an action.
    bool UpdateState(float elapsed, ActionButtonPanel* buttonPanel, IControlAction& actionHandler);
    /// With a handler, a button that is down raises its release.
    void ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler);
    float GetTimeSincePressed() const { return _elapsedSincePressed; }

private:
    void OnEnable() override { Redraw(); }
    void Update() override { Redraw(); }
    void Redraw();

    bool IsDown() const {
        return _currentState == State::Pressed || _currentState == State::PressPreReleased;
    }
    bool Contains(const TouchUpdate& touchUpdate) const;
    bool CancelsPrePress(const TouchUpdate& move) const;
    bool EnterState(State newState, ActionButtonPanel* buttonPanel, IControlAction& actionHandler);

    State _currentState = State::NotPressed;
    int _touchID = -1;
    Engine::Vector2 _touchScaledStartPosition{};
    std::int64_t _touchDownTime = 0;         ///< the touch's own stamp
    std::int64_t _touchPrePressEndTime = 0;  ///< milliseconds of game time
    float _heldTime = 0.0f;
    float _elapsedSincePressed = 0.0f;
    int _releaseCoolDown = 0;
};

}  // namespace WexmoorGameControls
