/*
 * Matches a recorded swipe against one gesture's settings and raises its action. ProcessSwipe
 * first follows the start and end of a hold, then tests length, angle and speed for the swipe
 * types. A swipe that fits is consumed, so gestures asked after it no longer get it, while a hold
 * consumes nothing.
 */
#include "controls/input/touch/virtual_gesture.h"

#include "controls/input/touch/touch_swipe.h"
#include "engine/core/type_table.h"

namespace WexmoorGameControls {

ENGINE_ENUM(VirtualGesture::GestureType)
    .Values({"Swipe", "StationaryHoldPressed", "StationaryHoldReleased", "WorldspaceSwipe"});

ENGINE_TYPE(VirtualGesture)
    .Field("ActionIdentifier", &VirtualGesture::ActionIdentifier)
    .Field("Type", &VirtualGesture::Type)
    .Field("MinimumLength", &VirtualGesture::MinimumLength)
    .Field("MaximumLength", &VirtualGesture::MaximumLength)
    .Field("MinimumAngle", &VirtualGesture::MinimumAngle)
    .Field("MaximumAngle", &VirtualGesture::MaximumAngle)
    .Field("MinimumSpeed", &VirtualGesture::MinimumSpeed)
    .Field("MaximumSpeed", &VirtualGesture::MaximumSpeed)
    .Field("WaitForTouchEnd", &VirtualGesture::WaitForTouchEnd);

namespace {

// Brings a bound such as 270 to -90, to match the signed angles of GetAngle.
float NormaliseDegreeAngle(float angle) {
    const float remainder = std::fmod(angle, 360.0f);
    return remainder > 180.0f ? remainder - 360.0f : remainder;
}

// The minimum is included and the maximum is not. With both at 5, any value from 5 up passes.
bool IsWithin(float value, float minimum, float maximum) {
    return value >= minimum && (maximum <= minimum || value < maximum);
}

}  // namespace

bool VirtualGesture::ProcessSwipe(TouchSwipe& swipe, ActionButtonPanel* buttonPanel,
                                  IControlAction& actionHandler) {
    if (!swipe.CanBeConsumed()) return false;
    NoteHold(swipe.IsHeldTouch(), buttonPanel, actionHandler);
    if (!IsGestureASwipe() || (WaitForTouchEnd && !swipe.HasEnded()) || !Fits(swipe)) return false;

    actionHandler.RaiseAction(buttonPanel, ActionIdentifier);
    if (Type == GestureType::WorldspaceSwipe) {
        // Must come before ConsumeSwipe, which clears the points of a finished swipe and would
        // leave these positions at zero.
        actionHandler.RaiseSwipeEvent(swipe.GetScreenStartPosition(), swipe.GetScreenEndPosition(),
                                      swipe.GetScreenDirectionVector(), swipe.GetScaledSpeed());
    }
    swipe.ConsumeSwipe(false);
    return true;
}

void VirtualGesture::ResetState(ActionButtonPanel* buttonPanel, IControlAction* actionHandler) {
    if (actionHandler) NoteHold(false, buttonPanel, *actionHandler);
    _stationaryHoldDetected = false;
}

void VirtualGesture::NoteHold(bool isHeld, ActionButtonPanel* buttonPanel,
                              IControlAction& actionHandler) {
    // Only a change goes further, so a finger that rests for many frames raises its action once.
    if (std::exchange(_stationaryHoldDetected, isHeld) == isHeld) return;
    if (Type ==
        (isHeld ? GestureType::StationaryHoldPressed : GestureType::StationaryHoldReleased)) {
        actionHandler.RaiseAction(buttonPanel, ActionIdentifier);
    }
}

bool VirtualGesture::Fits(const TouchSwipe& swipe) const {
    // Bounds of 315 and 45 become -45 and 45, which accepts swipes within 45 degrees of straight
    // up, with both bounds themselves excluded.
    const float angle = swipe.GetAngle();
    return IsWithin(swipe.GetCurrentScaledLength(), MinimumLength, MaximumLength) &&
           NormaliseDegreeAngle(MinimumAngle) < angle &&
           angle < NormaliseDegreeAngle(MaximumAngle) &&
           IsWithin(swipe.GetScaledSpeed(), MinimumSpeed, MaximumSpeed);
}

}  // namespace WexmoorGameControls
