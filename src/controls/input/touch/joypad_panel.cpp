/*
 * Turns a thumb on the screen, a pad or named axes into a direction, a sprint flag and, in button
 * mode, actions. ProcessTouch records the thumb, UpdatePhysicalJoypad reads the physical input,
 * and UpdateState works out the thumb's push and redraws the joypad. They share the output fields,
 * and while a thumb is down UpdateState overwrites what the physical input put there. In button
 * mode the thumb and the pad's buttons act as one press, so each checks the other before raising
 * an edge.
 */
#include "controls/input/touch/joypad_panel.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/ui/drawing/image.h"

namespace WexmoorGameControls {

using Engine::Vector2;
using Remapper = PhysicalControllerRemapper;

ENGINE_TYPE(JoypadPanel, Engine::Component)
    .Field("ControlsSprint", &JoypadPanel::ControlsSprint)
    .Field("PhysicalHorizAxis", &JoypadPanel::PhysicalHorizAxis)
    .Field("PhysicalVertAxis", &JoypadPanel::PhysicalVertAxis)
    .Field("PhysicalSprintButton", &JoypadPanel::PhysicalSprintButton)
    .Field("PhysicalRemappedStick", &JoypadPanel::PhysicalRemappedStick)
    .Field("PhysicalRemappedSprintTriggers", &JoypadPanel::PhysicalRemappedSprintTriggers)
    .Field("JoypadSurround", &JoypadPanel::JoypadSurround, Engine::kRequired)
    .Field("JoypadNupsee", &JoypadPanel::JoypadNupsee, Engine::kRequired)
    .Field("SprintColor", &JoypadPanel::SprintColor)
    .Field("ButtonModeAvailable", &JoypadPanel::ButtonModeAvailable)
    .Field("ButtonModeImage", &JoypadPanel::ButtonModeImage)
    .Field("ButtonModePressedColor", &JoypadPanel::ButtonModePressedColor)
    .Field("ButtonModeButtonDownOnActiviation", &JoypadPanel::ButtonModeButtonDownOnActiviation)
    .Field("ButtonModeButtonUpOnDeactiviation", &JoypadPanel::ButtonModeButtonUpOnDeactiviation)
    .Field("ButtonModePhysicalRemappedButtons", &JoypadPanel::ButtonModePhysicalRemappedButtons)
    .Field("ButtonModePhysicalRemappedTriggers", &JoypadPanel::ButtonModePhysicalRemappedTriggers)
    .Field("ButtonModeActions", &JoypadPanel::ButtonModeActions);

namespace {

/// How far behind the thumb the base is dragged, in widths of the ring.
constexpr float kReach = 0.5f * 1.2f;
// In radii of the nub's travel.
constexpr float kSprintBeyond = 2.0f;
// A sprinting nub is drawn outside its usual travel, at one and a half radii from the base.
constexpr float kSprintingNub = 1.5f;

bool AnyPulled(const std::vector<ControllerTrigger>& triggers) {
    return std::ranges::any_of(
        triggers, [](ControllerTrigger trigger) { return Remapper::GetTrigger(trigger) > 0.0f; });
}

}  // namespace

void JoypadPanel::SetEnabled(bool enabled) {
    // Enabling a joypad that is already on must not drop the thumb that is using it.
    if (!WouldChange(enabled)) return;
    Switch(enabled);
    ResetState();
}

void JoypadPanel::ResetState() {
    _isTouched = _isInButtonMode = _outputSprintPressed = _outputPhysicalButtonModePressed = false;
    _outputValue = {};
    _physicalButtonModeHeldTime = 0.0f;
}

bool JoypadPanel::EnableButtonMode(IControlAction& actionHandler) {
    if (!ButtonModeAvailable) return false;
    // The mode has to be on before the edge, because TriggerEdge does nothing outside button mode.
    ShowMode(true);
    if (ButtonModeButtonDownOnActiviation && _isTouched)
        TriggerEdge(Trigger::ButtonDown, 0.0f, actionHandler);
    return true;
}

bool JoypadPanel::DisableButtonMode(IControlAction& actionHandler) {
    if (!ButtonModeAvailable) return false;
    // For the same reason the release comes before the mode is switched off, which also clears the
    // pad's press.
    if (ButtonModeButtonUpOnDeactiviation && IsButtonModePressed())
        TriggerEdge(Trigger::ButtonUp, 0.0f, actionHandler);
    ShowMode(false);
    return true;
}

void JoypadPanel::UpdatePhysicalJoypad(float elapsed, bool remapPhysicalControls,
                                       IControlAction& actionHandler) {
    if (!Enabled()) return;
    if (remapPhysicalControls) {
        ReadController(elapsed, actionHandler);
    } else if (!PhysicalHorizAxis.empty() && !PhysicalVertAxis.empty()) {
        ReadNamedAxes();
    }
    // The test is exact, so the slightest push of a stick sets both times back to zero.
    const bool isIdle = _outputValue == Vector2();
    _elapsedSincePressed = isIdle ? _elapsedSincePressed + elapsed : 0.0f;
    _elapsedSincePhysicalJoypadInput = isIdle ? _elapsedSincePhysicalJoypadInput + elapsed : 0.0f;
}

bool JoypadPanel::ProcessTouch(const TouchUpdate& touchUpdate, IControlAction& actionHandler,
                               const TouchInitialPosition* initialTouchPositionInfo) {
    if (!Enabled()) return false;
    const bool isMove = touchUpdate.Phase == WexmoorTouch::kTouchMove;
    if (!_isTouched) {
        if (touchUpdate.Phase == WexmoorTouch::kTouchDown)
            return TryPress(touchUpdate.Position(), touchUpdate, actionHandler);
        // A thumb that was already down when the joypad came on takes it as soon as it moves.
        return isMove && initialTouchPositionInfo &&
               TryPress(initialTouchPositionInfo->Position, touchUpdate, actionHandler);
    }

    // One finger owns the joypad until it is lifted, and updates from others are refused.
    if (touchUpdate.PointerID != _touchID) return false;
    if (isMove) _currentTouchPosition = touchUpdate.Position();
    if (!touchUpdate.IsEnd()) return isMove;
    // If a pad's button still holds the action, its own release will raise ButtonUp.
    if (!_outputPhysicalButtonModePressed) TriggerEdge(Trigger::ButtonUp, _heldTime, actionHandler);
    _isTouched = _outputSprintPressed = false;
    return true;
}

void JoypadPanel::UpdateState(float elapsed, IControlAction& actionHandler) {
    if (!Enabled()) return;
    if (_isTouched) {
        // The held actions need the time before and after this frame to tell which thresholds were
        // passed in it.
        const float previous = std::exchange(_heldTime, _heldTime + elapsed);
        FollowThumb();
        if (_isInButtonMode)
            TriggerHeldActions(ButtonModeActions, nullptr, previous, _heldTime, actionHandler);
        _elapsedSincePressed = 0.0f;
    } else {
        _elapsedSincePressed += elapsed;
        JoypadNupsee->Rect().Position = {};
    }
    if (_isInButtonMode && ButtonModeImage)
        ButtonModeImage->Color = _isTouched ? ButtonModePressedColor : Engine::kWhite;
    JoypadSurround->Color = _outputSprintPressed ? SprintColor : Engine::kWhite;
    FadeFor(_elapsedSincePressed);
}

Engine::UI::RectTransform& JoypadPanel::Area() const {
    return Engine::UI::RectTransform::Of(Object());
}

void JoypadPanel::ReadController(float elapsed, IControlAction& actionHandler) {
    _outputValue = Remapper::GetStick(PhysicalRemappedStick, false, true);
    // In button mode the triggers may stand for the action, so they don't sprint.
    _outputSprintPressed = !_isInButtonMode && AnyPulled(PhysicalRemappedSprintTriggers);
    if (_isInButtonMode) ReadControllerAsButton(elapsed, actionHandler);
}

void JoypadPanel::ReadControllerAsButton(float elapsed, IControlAction& actionHandler) {
    const bool isPressed =
        std::ranges::any_of(ButtonModePhysicalRemappedButtons, &Remapper::GetButton) ||
        AnyPulled(ButtonModePhysicalRemappedTriggers);
    const bool wasPressed = std::exchange(_outputPhysicalButtonModePressed, isPressed);
    float& heldTime = _physicalButtonModeHeldTime;
    // Time counts from the frame after the press: with frames of 0.02 s it is 0 at the press and
    // 0.02 one frame later.
    if (isPressed && wasPressed) {
        const float previous = std::exchange(heldTime, heldTime + elapsed);
        TriggerHeldActions(ButtonModeActions, nullptr, previous, heldTime, actionHandler);
        return;
    }
    heldTime = 0.0f;
    // While a thumb is down the action is already pressed, so the pad's button raises no edge of
    // its own.
    if (isPressed != wasPressed && !_isTouched) {
        TriggerEdge(isPressed ? Trigger::ButtonDown : Trigger::ButtonUp, 0.0f, actionHandler);
    }
}

void JoypadPanel::ReadNamedAxes() {
    const auto read = _tutorialMatch ? &Engine::Input::RawAxis : &Engine::Input::Axis;
    // Two keys held together give (1, 1), which is cut to about (0.71, 0.71) so that diagonals are
    // no faster.
    _outputValue =
        Engine::ClampLength(Vector2(read(PhysicalHorizAxis), read(PhysicalVertAxis)), 1.0f);
    // The sprint button is read as an axis too. Without a name for it the flag keeps its value.
    if (!PhysicalSprintButton.empty()) _outputSprintPressed = read(PhysicalSprintButton) > 0.0f;
}

bool JoypadPanel::TryPress(Vector2 origin, const TouchUpdate& touchUpdate,
                           IControlAction& actionHandler) {
    // A press outside the area is refused before any state changes, so the caller can offer it
    // elsewhere.
    if (!Area().ContainsScreenPoint(origin)) return false;
    _isTouched = true;
    _touchID = touchUpdate.PointerID;
    _currentTouchPosition = touchUpdate.Position();
    // The joypad is centred where the thumb lands, as far as the edges of the area allow.
    _base = LimitToCanvas(Area().ScreenToLocal(origin));
    _heldTime = 0.0f;
    if (!_outputPhysicalButtonModePressed) TriggerEdge(Trigger::ButtonDown, 0.0f, actionHandler);
    return true;
}

void JoypadPanel::FollowThumb() {
    Engine::UI::RectTransform& ring = JoypadSurround->Rect();
    Engine::UI::RectTransform& nub = JoypadNupsee->Rect();
    const float ringWidth = ring.Rect().Width();
    const Vector2 thumb = Area().ScreenToLocal(_currentTouchPosition);
    // The base trails the thumb at 0.6 ring widths. With a ring 200 wide the reach is 120, so a
    // thumb 150 to the right pulls the base 30 along. A joypad that controls sprint keeps its
    // base, since sprinting depends on the distance from it.
    if (!ControlsSprint && Engine::Distance(_base, thumb) > kReach * ringWidth) {
        _base = LimitToCanvas(thumb - Engine::Normalized(thumb - _base) * kReach * ringWidth);
    }

    // Dividing by the ring's scale brings the push into the units in which the nub is placed.
    const Vector2 push = (thumb - _base) / Vector2(ring.Object().LocalScale());
    const Vector2 direction = Engine::Normalized(push);
    // The radius is how far the nub can travel before its edge meets the ring's. At scale 1, a
    // ring of 200 and a nub of 80 give 60: a push of 30 has strength 0.5, and one beyond 120
    // sprints with the nub drawn at 90. The nub must be narrower than the ring, or there is no
    // travel to divide by.
    const float radius = 0.5f * (ringWidth * nub.Object().LocalScale().x - nub.Rect().Width());
    const float strength = Engine::Clamp01(Engine::Length(push) / radius);
    _outputSprintPressed = ControlsSprint && Engine::Length(push) > kSprintBeyond * radius;
    _outputValue = direction * strength;

    ring.Position = _base;
    nub.Position = direction * radius * (_outputSprintPressed ? kSprintingNub : strength);
    if (ButtonModeImage) ButtonModeImage->Rect().Position = _base;
}

Vector2 JoypadPanel::LimitToCanvas(Vector2 base) const {
    const Vector2 half = JoypadSurround->Rect().Rect().Size() / 2.0f;
    // In an area of 600 by 400 with a ring of 200, a base at (30, 390) moves to (100, 300), which
    // keeps the whole ring inside. Where the area is smaller than the ring the upper limit wins,
    // because it is applied last.
    return glm::min(glm::max(base, half), Area().Rect().Size() - half);
}

void JoypadPanel::ShowMode(bool buttonMode) {
    _isInButtonMode = buttonMode;
    // Forgetting the pad's press makes a button that is still held count as a new press on the
    // next read in button mode.
    _outputPhysicalButtonModePressed = false;
    _physicalButtonModeHeldTime = 0.0f;
    JoypadSurround->Object().SetActive(!buttonMode);
    JoypadNupsee->Object().SetActive(!buttonMode);
    // The image is optional, unlike the ring and the nub, which are required fields.
    if (!ButtonModeImage) return;
    ButtonModeImage->Color = _isTouched ? ButtonModePressedColor : Engine::kWhite;
    ButtonModeImage->Object().SetActive(buttonMode);
}

void JoypadPanel::TriggerEdge(Trigger trigger, float heldTime,
                              IControlAction& actionHandler) const {
    if (_isInButtonMode)
        TriggerAction(ButtonModeActions, nullptr, trigger, heldTime, heldTime, actionHandler);
}

}  // namespace WexmoorGameControls
