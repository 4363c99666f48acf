/*
 * Runs a button as a small state machine fed from two sides: ProcessTouch moves it on touch
 * records, and UpdateState moves it as time passes. Without gestures on the panel it goes from
 * Pressed to PressReleased and back to NotPressed. With gestures it waits in PrePressed, where the
 * finger is not yet claimed, and leaves through PressPreReleased, which keeps it down for a few
 * updates. EnterState raises the press and release actions for these changes, and the pictures are
 * redrawn from the state alone.
 */
#include "controls/input/touch/virtual_button.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"

namespace WexmoorGameControls {

ENGINE_TYPE(VirtualButton, Engine::Component)
    .Field("NormalImage", &VirtualButton::NormalImage)
    .Field("PressedImage", &VirtualButton::PressedImage)
    .Field("NormalColor", &VirtualButton::NormalColor)
    .Field("PressedColor", &VirtualButton::PressedColor)
    .Field("ButtonActions", &VirtualButton::ButtonActions)
    .Field("TargetGraphic", &VirtualButton::TargetGraphic);

namespace {

constexpr std::int64_t kMinTimeOnButton = 66;  // milliseconds
// The square of 15 reference units, compared with a squared length.
constexpr float kMaxSqrPressMovement = 225.0f;
constexpr int kReleaseCoolDownUpdates = 2;

std::int64_t GameMilliseconds() {
    return static_cast<std::int64_t>(Engine::Time::Now() * 1000.0f);
}

}  // namespace

VirtualButton::TouchResult VirtualButton::ProcessTouch(const TouchUpdate& touchUpdate,
                                                       ActionButtonPanel* buttonPanel,
                                                       IControlAction& actionHandler,
                                                       bool panelAlsoHasGestures) {
    if (touchUpdate.Phase == WexmoorTouch::kTouchDown) {
        if (!Contains(touchUpdate)) return {};
        _touchID = touchUpdate.PointerID;
        _touchScaledStartPosition = ToReferenceUnits(touchUpdate.Position());
        _touchDownTime = touchUpdate.Time;
        const State pressed = panelAlsoHasGestures ? State::PrePressed : State::Pressed;
        // A pre-press reports the touch as not taken, which leaves the finger free to become a
        // swipe.
        return {!panelAlsoHasGestures, EnterState(pressed, buttonPanel, actionHandler)};
    }

    const bool isTouched = _currentState == State::PrePressed || _currentState == State::Pressed;
    if (!isTouched || touchUpdate.PointerID != _touchID) return {};
    if (touchUpdate.IsEnd()) {
        // A tap that ends before the wait is over goes straight from PrePressed to
        // PressPreReleased, and EnterState raises its ButtonDown then.
        const State released =
            panelAlsoHasGestures ? State::PressPreReleased : State::PressReleased;
        return {true, EnterState(released, buttonPanel, actionHandler)};
    }
    if (touchUpdate.Phase != WexmoorTouch::kTouchMove) return {};
    if (_currentState == State::PrePressed && CancelsPrePress(touchUpdate))
        _currentState = State::NotPressed;
    return {_currentState == State::Pressed};
}

bool VirtualButton::UpdateState(float elapsed, ActionButtonPanel* buttonPanel,
                                IControlAction& actionHandler) {
    switch (_currentState) {
        case State::NotPressed: _elapsedSincePressed += elapsed; return false;
        case State::PrePressed:
            _elapsedSincePressed += elapsed;
            // A pre-press begun at 1000 ms of game time becomes a press in the first update at or
            // after 1066 ms.
            return GameMilliseconds() >= _touchPrePressEndTime &&
                   EnterState(State::Pressed, buttonPanel, actionHandler);
        case State::Pressed: {
            _elapsedSincePressed = 0.0f;
            const float previous = std::exchange(_heldTime, _heldTime + elapsed);
            // Both ends of this frame's stretch of held time are passed on, such as 0.48 and 0.52.
            return TriggerHeldActions(ButtonActions, buttonPanel, previous, _heldTime,
                                      actionHandler);
        }
        case State::PressPreReleased:
            _elapsedSincePressed = 0.0f;
            // Starting from 2, the count goes 1, 0, -1, so the release comes in the third update.
            return --_releaseCoolDown < 0 &&
                   EnterState(State::NotPressed, buttonPanel, actionHandler);
        case State::PressReleased: return EnterState(State::NotPressed, buttonPanel, actionHandler);
    }
    return false;
}

void VirtualButton::ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler) {
    // PressReleased does not count as down: its ButtonUp was raised on entry and must not be
    // raised twice.
    if (actionHandler && IsDown()) {
        TriggerAction(ButtonActions, buttonPanel, Trigger::ButtonUp, _heldTime, _heldTime,
                      *actionHandler);
    }
    // The held time may stay as it is, since EnterState zeroes it when the next press begins.
    _currentState = State::NotPressed;
}

void VirtualButton::Redraw() {
    if (!TargetGraphic) TargetGraphic = Object().GetComponent<Engine::UI::Image>();
    if (!TargetGraphic) return;
    // PrePressed still shows the normal picture, so a swipe that starts on the button does not
    // make it flash.
    TargetGraphic->Sprite = IsDown() ? PressedImage : NormalImage;
    TargetGraphic->Color = IsDown() ? PressedColor : NormalColor;
}

bool VirtualButton::Contains(const TouchUpdate& touchUpdate) const {
    return Engine::UI::RectTransform::Of(Object()).ContainsScreenPoint(touchUpdate.Position());
}

bool VirtualButton::CancelsPrePress(const TouchUpdate& move) const {
    const Engine::Vector2 travel = ToReferenceUnits(move.Position()) - _touchScaledStartPosition;
    // Both times are the touch's own stamps, not game time. Leaving the rectangle cancels only
    // within the first 66 ms, while moving too far cancels at any time in the pre-press.
    const bool leftEarly = move.Time - _touchDownTime < kMinTimeOnButton && !Contains(move);
    return Engine::SqrLength(travel) > kMaxSqrPressMovement || leftEarly;
}

bool VirtualButton::EnterState(State newState, ActionButtonPanel* buttonPanel,
                               IControlAction& actionHandler) {
    if (newState == _currentState) return false;
    const State oldState = std::exchange(_currentState, newState);

    bool raised = false;
    // On a panel with gestures the release is raised on leaving PressPreReleased, otherwise on
    // entering PressReleased. One press passes through only one of the two.
    if (oldState == State::PressPreReleased || newState == State::PressReleased) {
        raised |= TriggerAction(ButtonActions, buttonPanel, Trigger::ButtonUp, _heldTime, _heldTime,
                                actionHandler);
    }
    // The first test covers the quick tap that never enters Pressed. A change from PrePressed to
    // Pressed meets both tests but raises once.
    if (oldState == State::PrePressed || newState == State::Pressed) {
        raised |= TriggerAction(ButtonActions, buttonPanel, Trigger::ButtonDown, 0.0f, 0.0f,
                                actionHandler);
    }

    if (newState == State::PrePressed)
        _touchPrePressEndTime = GameMilliseconds() + kMinTimeOnButton;
    if (newState == State::PressPreReleased) {
        _releaseCoolDown = kReleaseCoolDownUpdates;
    } else if (newState != State::PressReleased) {
        // Both release states keep the held time, because the ButtonUp raised on leaving
        // PressPreReleased still needs it.
        _heldTime = 0.0f;
    }
    return raised;
}

}  // namespace WexmoorGameControls
