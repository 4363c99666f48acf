/*
 * Offers key and pad presses, touches and swipes to the buttons and gestures of one panel, which
 * report to the action handler passed in, and shows and clears the panel's hints. Input is taken
 * only while the panel is on and the delay set by a newly shown hint has run out; UpdateState
 * counts that delay down. A press also clears hints, which can let a stopped game go on.
 */
#include "controls/input/action_button_panel.h"

#include <algorithm>

#include "controls/input/action_button_panel_tutorial.h"
#include "controls/input/touch/touch_swipe.h"
#include "controls/input/touch/virtual_button.h"
#include "engine/core/type_table.h"

namespace WexmoorGameControls {

ENGINE_TYPE(ActionButtonPanel, Engine::Component)
    .Field("ExclusivityGroup", &ActionButtonPanel::ExclusivityGroup)
    .Field("RemappedPhysicalButtons", &ActionButtonPanel::RemappedPhysicalButtons)
    .Field("PhysicalButtons", &ActionButtonPanel::PhysicalButtons)
    .Field("VirtualButtons", &ActionButtonPanel::VirtualButtons)
    .Field("TouchGestures", &ActionButtonPanel::TouchGestures)
    .Field("TutorialCanvases", &ActionButtonPanel::TutorialCanvases);

// The objects are hidden directly because Deactivate returns at once for a hint that was never
// activated.
void ActionButtonPanel::OnCreate() {
    for (const auto& hint : TutorialCanvases) hint->HideTutorial();
}

bool ActionButtonPanel::SetEnabled(bool enabled, IControlAction* actionHandler) {
    if (!WouldChange(enabled)) return false;
    // Drops a delay left by an earlier hint. A hint triggered before this call would lose its
    // delay too, so CheckTriggeringOfTutorials belongs after it.
    _delayUntilActionsAvailable = 0.0f;
    // Stays true until the next UpdateState, so the physical buttons can be told that this is
    // their first check since the switch.
    _initialUpdate = true;
    if (enabled) {
        // Counted before any hint is looked for, so hints asked for during the first use see a
        // count of 1.
        ++_currentPanelUsageCount;
    } else {
        ClearAnyTutorials(false);
    }
    Switch(enabled);
    ResetState(actionHandler);
    return true;
}

void ActionButtonPanel::ResetState(IControlAction* actionHandler) {
    for (const auto& button : VirtualButtons) button->ResetState(this, actionHandler);
    for (auto& gesture : TouchGestures) gesture.ResetState(this, actionHandler);
    for (auto& button : RemappedPhysicalButtons) button.ResetState(this, actionHandler);
    for (auto& button : PhysicalButtons) button.ResetState(this, actionHandler);
}

void ActionButtonPanel::CheckPhysicalButtons(float elapsed, IControlAction& actionHandler,
                                             bool remapPhysicalControls) {
    if (!TakesInput()) return;
    const bool cardTakesPress = IsHoldingGameForCard();
    bool pressed = false;
    if (remapPhysicalControls) {
        // The |= does not short-circuit: the remaining buttons are still checked after one reports
        // a press.
        for (auto& button : RemappedPhysicalButtons)
            pressed |=
                button.CheckButton(elapsed, this, actionHandler, _initialUpdate, cardTakesPress);
    } else {
        for (auto& button : PhysicalButtons)
            pressed |=
                button.CheckButton(elapsed, this, actionHandler, _initialUpdate, cardTakesPress);
    }
    // A key or a pad's button is input to the hints as a finger going down is, or a user without a
    // touch screen could not put a card away.
    if (pressed) ClearAnyTutorials(true);
}

// With ShouldHideOnInput off or MustManuallyHide on, a card would stay up after the press, so it
// does not take it and the buttons get the press as usual.
bool ActionButtonPanel::IsHoldingGameForCard() const {
    return std::ranges::any_of(TutorialCanvases, [](const auto& hint) {
        return hint->IsActivated() && hint->PauseWhenDisplayed && hint->ShouldHideOnInput &&
               !hint->MustManuallyHide;
    });
}

bool ActionButtonPanel::ProcessTouch(const TouchUpdate& touchUpdate,
                                     IControlAction& actionHandler) {
    if (!TakesInput()) return false;
    if (touchUpdate.Phase == WexmoorTouch::kTouchDown) {
        // Read before the hints are cleared: clearing deactivates the card, and the answer would
        // then be false.
        const bool cardTakesPress = IsHoldingGameForCard();
        ClearAnyTutorials(true);
        // Reports the touch as taken without offering it to a button.
        if (cardTakesPress) return true;
    }
    // The first button to take the touch ends the search, so the order of the list decides between
    // buttons that overlap.
    for (const auto& button : VirtualButtons) {
        const auto result =
            button->ProcessTouch(touchUpdate, this, actionHandler, !TouchGestures.empty());
        if (!result.IsTaken) continue;
        // A touch going down has cleared the hints already; this covers an action triggered by a
        // later phase of the touch.
        if (result.TriggeredAction) ClearAnyTutorials(true);
        return true;
    }
    return false;
}

void ActionButtonPanel::UpdateState(float elapsed, IControlAction& actionHandler) {
    _initialUpdate = false;
    if (!Enabled()) return;

    _delayUntilActionsAvailable -= elapsed;
    // A reference to the field, which ends as the shortest time since a press among the on-screen
    // buttons: 3.0 and 0.5 seconds give 0.5. Without such buttons it stays at the largest float.
    // Physical buttons do not count.
    float& idle = _elapsedTimeSinceButtonGroupPressed = std::numeric_limits<float>::max();
    for (const auto& button : VirtualButtons) idle = std::min(idle, button->GetTimeSincePressed());
    for (const auto& hint : TutorialCanvases) {
        // A hint that is not showing can answer true as well, since its deadline is past or still
        // 0; Deactivate then does nothing.
        if (hint->ShouldAutoDeactivate()) hint->Deactivate();
    }
    for (const auto& button : VirtualButtons) {
        if (button->UpdateState(elapsed, this, actionHandler)) ClearAnyTutorials(true);
    }
}

bool ActionButtonPanel::ProcessSwipes(std::span<TouchSwipe> swipes, IControlAction& actionHandler) {
    if (!TakesInput()) return false;
    bool fired = false;
    for (TouchSwipe& swipe : swipes) {
        // Each gesture sees each swipe, even after another gesture has fired.
        for (auto& gesture : TouchGestures)
            fired |= gesture.ProcessSwipe(swipe, this, actionHandler);
    }
    return fired;
}

ActionButtonPanelTutorial* ActionButtonPanel::CheckTriggeringOfTutorials(
    std::string_view triggerEvent) {
    // At most one hint is shown per call, so an earlier one in the list holds back a later one
    // that is also due.
    for (ActionButtonPanelTutorial* hint : TutorialCanvases) {
        if (!hint->ShouldActivateNow(_currentPanelUsageCount, triggerEvent)) continue;
        // With a delay of 0.5, input is ignored until UpdateState has taken off half a second.
        _delayUntilActionsAvailable = hint->Activate();
        return hint;
    }
    return nullptr;
}

void ActionButtonPanel::ClearAnyTutorials(bool fromInput) {
    for (const auto& hint : TutorialCanvases) {
        // Separate from hiding, so a card can stay up while the game goes on behind it. This
        // happens for either value of fromInput.
        if (hint->ShouldUnpauseOnInput) hint->Unpause();
        if ((!fromInput || hint->ShouldHideOnInput) && !hint->MustManuallyHide) hint->Deactivate();
    }
}

// Tells what the panel offers, not whether it would respond now: a hint's delay is ignored, and
// both sets of physical buttons count, whichever is in use.
bool ActionButtonPanel::IsActionAvailable(std::string_view actionName) const {
    const auto offers = [actionName](const auto& entries) {
        return std::ranges::any_of(entries, [actionName](const auto& entry) {
            return entry.ActionIdentifier == actionName;
        });
    };
    const auto buttonOffers = [&offers](const VirtualButton* button) {
        return offers(button->ButtonActions);
    };
    return Enabled() &&
           (offers(RemappedPhysicalButtons) || offers(PhysicalButtons) ||
            std::ranges::any_of(VirtualButtons, buttonOffers) || offers(TouchGestures));
}

bool ActionButtonPanel::DoGesturesIncludeSwipes() const {
    return std::ranges::any_of(TouchGestures, &VirtualGesture::IsGestureASwipe);
}

}  // namespace WexmoorGameControls
