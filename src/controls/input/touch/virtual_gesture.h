#pragma once

#include "controls/input/control_action.h"

namespace WexmoorGameControls {

class TouchSwipe;

/// Raises an action when a swipe fits its windows, or when a finger begins or ceases to rest.
class VirtualGesture {
public:
    enum class GestureType {
        Swipe,
        StationaryHoldPressed,
        StationaryHoldReleased,
        WorldspaceSwipe
    };

    std::string ActionIdentifier;
    GestureType Type = GestureType::Swipe;
    // A maximum length or speed that is not above its minimum is no limit.
    float MinimumLength = 5.0f;  ///< reference units
    float MaximumLength = 5.0f;
    float MinimumAngle = 0.0f;  ///< degrees from straight up; the window cannot cross straight down
    float MaximumAngle = 0.0f;
    float MinimumSpeed = 0.0f;  ///< reference units a millisecond
    float MaximumSpeed = 0.0f;
    bool WaitForTouchEnd = false;

    /// True if it fired on the swipe, which is then used up.
    bool ProcessSwipe(TouchSwipe& swipe, ActionButtonPanel* buttonPanel,
                      IControlAction& actionHandler);
    /// With a handler, a reset counts as the end of a hold.
    void ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler);
    bool IsGestureASwipe() const {
        return Type == GestureType::Swipe || Type == GestureType::WorldspaceSwipe;
    }

private:
    void NoteHold(bool isHeld, ActionButtonPanel* buttonPanel, IControlAction& actionHandler);
    bool Fits(const TouchSwipe& swipe) const;

    bool _stationaryHoldDetected = false;
};

}  // namespace WexmoorGameControls
