#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace WexmoorGameControls {

/// A hint that belongs to a panel. It shows when the panel is switched on or when the game sends
/// its event. Its object's name is its key in the time-scale stack and in the saved log.
class ActionButtonPanelTutorial : public Engine::Component {
public:
    int MinUsesToTrigger = 0;  ///< of the panel
    int MaxUsesToTrigger = 0;
    std::string TriggerEvent;  ///< if set, it shows for nothing else
    bool PauseWhenDisplayed = false;
    float DelayButtonsActive = 0.0f;  ///< seconds that the panel ignores input after it shows
    bool ShouldDisplay = false;
    bool ShouldHideOnInput = true;
    bool ShouldUnpauseOnInput = false;
    bool MustManuallyHide = false;  ///< neither input nor switching the panel off hides it
    float DisplayTime = 6.0f;       ///< real seconds
    int MaxTimesToShow = 1;

    int ShownCount() const { return _shownCount; }
    void SetShownCount(int count) { _shownCount = count; }
    bool IsActivated() const { return _isActive; }
    bool ShouldActivateNow(int panelUsageCount, std::string_view triggerEvent) const;
    bool ShouldAutoDeactivate() const;

    /// Gives the time for which the panel should ignore input.
    float Activate();
    void Deactivate();
    void Unpause();
    /// Only hides its object: it still counts as shown, and keeps its pause.
    void HideTutorial();

private:
    bool _isActive = false;
    float _deactivateTime = 0.0f;
    int _shownCount = 0;
};

}  // namespace WexmoorGameControls
