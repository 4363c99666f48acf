#pragma once

#include <vector>

#include "controls/input/fading_control.h"
#include "controls/input/physical/physical_controller_remapper.h"
#include "engine/math/color.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace WexmoorGameControls {

/// Where a finger that is still down began.
struct TouchInitialPosition {
    int PointerID = 0;
    Engine::Vector2 Position{};
};

/// A floating stick: its base appears under a thumb anywhere in its object's rectangle, whose pivot
/// must be the bottom left corner. A pad's stick or two named axes drive the same value. In button
/// mode it is one large button instead.
class JoypadPanel : public FadingControl {
public:
    using Action = ButtonAction;

    bool ControlsSprint = false;  ///< the base stays put, and a push far beyond the rim sprints
    std::string PhysicalHorizAxis;
    std::string PhysicalVertAxis;
    std::string PhysicalSprintButton;
    ControllerStick PhysicalRemappedStick = ControllerStick::LeftStick;
    std::vector<ControllerTrigger> PhysicalRemappedSprintTriggers;
    Engine::Ref<Engine::UI::Image> JoypadSurround;
    Engine::Ref<Engine::UI::Image> JoypadNupsee;  ///< the nub, a child of the surround
    Engine::Color SprintColor = Engine::kWhite;

    bool ButtonModeAvailable = false;
    Engine::Ref<Engine::UI::Image> ButtonModeImage;
    Engine::Color ButtonModePressedColor = Engine::kWhite;
    bool ButtonModeButtonDownOnActiviation = false;
    bool ButtonModeButtonUpOnDeactiviation = false;
    std::vector<ControllerButton> ButtonModePhysicalRemappedButtons;
    std::vector<ControllerTrigger> ButtonModePhysicalRemappedTriggers;
    std::vector<Action> ButtonModeActions;

    void SetEnabled(bool enabled);
    /// Raises nothing, and leaves the pictures as they are.
    void ResetState();
    /// Both are false if it has no button mode.
    bool EnableButtonMode(IControlAction& actionHandler);
    bool DisableButtonMode(IControlAction& actionHandler);
    /// The tutorial wants the named axes without their easing.
    void SetTutorialMatch(Engine::Component* currentMatch) { _tutorialMatch = currentMatch; }

    // The hub calls these every frame, in this order.
    void UpdatePhysicalJoypad(float elapsed, bool remapPhysicalControls,
                              IControlAction& actionHandler);
    bool ProcessTouch(const TouchUpdate& touchUpdate, IControlAction& actionHandler,
                      const TouchInitialPosition* initialTouchPositionInfo);
    void UpdateState(float elapsed, IControlAction& actionHandler);

    Engine::Vector2 GetValue() const { return _isInButtonMode ? Engine::Vector2() : _outputValue; }
    bool IsSprintPressed() const { return !_isInButtonMode && _outputSprintPressed; }
    bool IsInButtonMode() const { return _isInButtonMode; }
    bool IsButtonModePressed() const {
        return _isInButtonMode && (_isTouched || _outputPhysicalButtonModePressed);
    }
    /// Both steps of a frame add to this one, so it runs twice as fast as the other.
    float ElapsedSincePressed() const { return _elapsedSincePressed; }
    float ElapsedSincePhysicalJoypadInput() const { return _elapsedSincePhysicalJoypadInput; }
    void ZeroTimeSincePressed() { _elapsedSincePressed = 0.0f; }

private:
    Engine::UI::RectTransform& Area() const;
    void ReadController(float elapsed, IControlAction& actionHandler);
    void ReadControllerAsButton(float elapsed, IControlAction& actionHandler);
    void ReadNamedAxes();
    bool TryPress(Engine::Vector2 origin, const TouchUpdate& touchUpdate,
                  IControlAction& actionHandler);
    void FollowThumb();
    Engine::Vector2 LimitToCanvas(Engine::Vector2 base) const;
    void ShowMode(bool buttonMode);
    void TriggerEdge(Trigger trigger, float heldTime, IControlAction& actionHandler) const;

    bool _isTouched = false;
    bool _isInButtonMode = false;
    int _touchID = -1;
    Engine::Vector2 _base{};                  ///< the ring's centre, in the area's units
    Engine::Vector2 _currentTouchPosition{};  ///< pixels
    float _heldTime = 0.0f;
    float _physicalButtonModeHeldTime = 0.0f;
    float _elapsedSincePressed = 0.0f;
    float _elapsedSincePhysicalJoypadInput = 0.0f;
    Engine::Vector2 _outputValue{};
    bool _outputSprintPressed = false;
    bool _outputPhysicalButtonModePressed = false;
    Engine::Ref<Engine::Component> _tutorialMatch;
};

}  // namespace WexmoorGameControls
