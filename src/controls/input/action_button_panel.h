#pragma once

#include <string_view>
#include <vector>

#include "controls/input/fading_control.h"
#include "controls/input/physical/physical_button.h"
#include "controls/input/touch/virtual_gesture.h"

namespace WexmoorGameControls {

class ActionButtonPanelTutorial;
class VirtualButton;

/// One layout of controls that is switched on and off as a whole: its on-screen buttons, gestures,
/// keys and pad buttons, and the hints that teach them.
class ActionButtonPanel : public FadingControl {
public:
    std::string ExclusivityGroup;  ///< switching one panel of a group on switches the others off
    std::vector<RemappedPhysicalButton> RemappedPhysicalButtons;
    std::vector<PhysicalButton> PhysicalButtons;
    std::vector<Engine::Ref<VirtualButton>> VirtualButtons;
    std::vector<VirtualGesture> TouchGestures;
    std::vector<Engine::Ref<ActionButtonPanelTutorial>> TutorialCanvases;

    /// True if anything changed.
    bool SetEnabled(bool enabled, IControlAction* actionHandler);
    /// With a handler, whatever is held raises its release.
    void ResetState(IControlAction* actionHandler);

    // The hub calls these every frame, in this order.
    void CheckPhysicalButtons(float elapsed, IControlAction& actionHandler,
                              bool remapPhysicalControls);
    bool ProcessTouch(const TouchUpdate& touchUpdate, IControlAction& actionHandler);
    void UpdateState(float elapsed, IControlAction& actionHandler);
    bool ProcessSwipes(std::span<TouchSwipe> swipes, IControlAction& actionHandler);

    /// Shows the first hint that is due, and gives it.
    ActionButtonPanelTutorial* CheckTriggeringOfTutorials(std::string_view triggerEvent = {});
    void ClearAnyTutorials(bool fromInput);
    /// A card that stops the game until a press skips it takes that press: the press does
    /// nothing else, even once the card is gone, until it is let go.
    bool IsHoldingGameForCard() const;

    bool IsActionAvailable(std::string_view actionName) const;
    bool DoGesturesIncludeSwipes() const;
    int CurrentPanelUsageCount() const { return _currentPanelUsageCount; }
    void ResetUsageCount() { _currentPanelUsageCount = 0; }
    float GetTimeSinceButtonGroupPressed() const { return _elapsedTimeSinceButtonGroupPressed; }
    void SetTimeSinceAnyPanelButtonPressed(float elapsedTime) {
        _elapsedTimeSinceAnyButtonPanelPressed = elapsedTime;
    }

private:
    void OnCreate() override;
    void Update() override { FadeFor(_elapsedTimeSinceAnyButtonPanelPressed); }
    bool TakesInput() const { return Enabled() && _delayUntilActionsAvailable <= 0.0f; }

    float _elapsedTimeSinceButtonGroupPressed = 0.0f;
    float _elapsedTimeSinceAnyButtonPanelPressed = 0.0f;
    float _delayUntilActionsAvailable = 0.0f;
    int _currentPanelUsageCount = 0;
    bool _initialUpdate = false;
};

}  // namespace WexmoorGameControls
