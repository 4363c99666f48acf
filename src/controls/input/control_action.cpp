/*
 * Turns the held time of a press into named actions, and works out touch units and fading for the
 * controls. A caller passes its action table with the trigger that occurred; TriggerAction raises
 * the due entries on the handler in table order. For a press that is still held,
 * TriggerHeldActions takes the held times before and after the frame.
 */
#include "controls/input/control_action.h"

#include "engine/core/type_table.h"
#include "engine/platform/screen.h"

namespace WexmoorGameControls {

ENGINE_ENUM(Trigger).Values({"ButtonDown", "ButtonUp", "ButtonHeld", "ButtonHeldContinuous"});

ENGINE_TYPE(ButtonAction)
    .Field("ActionIdentifier", &ButtonAction::ActionIdentifier)
    .Field("ActionTrigger", &ButtonAction::ActionTrigger)
    .Field("MinimumHoldTime", &ButtonAction::MinimumHoldTime)
    .Field("MaximumHoldTime", &ButtonAction::MaximumHoldTime);

namespace {

// With minimums of 0 and 0.5 and no maximums, a press of 0.7 seconds fits both and gives the
// second, while 0.3 gives the first. Of equal minimums the earlier entry wins; null means that
// none fits.
const ButtonAction* ChooseRelease(std::span<const ButtonAction> actions, float heldTime) {
    const ButtonAction* best = nullptr;
    for (const ButtonAction& action : actions) {
        if (action.ActionTrigger != Trigger::ButtonUp || !action.WindowContains(heldTime)) continue;
        if (!best || action.MinimumHoldTime > best->MinimumHoldTime) best = &action;
    }
    return best;
}

}  // namespace

// The maximum itself is outside: 0.2 to 0.6 holds 0.2 but not 0.6.
bool ButtonAction::WindowContains(float heldTime) const {
    return heldTime >= MinimumHoldTime &&
           (MaximumHoldTime <= MinimumHoldTime || heldTime < MaximumHoldTime);
}

// True for one frame of a press: with a minimum of 0.5, the step from 0.48 to 0.51 passes it and
// the next, from 0.51 to 0.54, does not.
bool ButtonAction::MinimumPassedBetween(float previousHeldTime, float heldTime) const {
    return previousHeldTime < MinimumHoldTime && MinimumHoldTime <= heldTime;
}

bool TriggerAction(std::span<const ButtonAction> actions, ActionButtonPanel* buttonPanel,
                   Trigger trigger, float previousHeldTime, float currentHeldTime,
                   IControlAction& actionHandler) {
    const auto isDue = [&](const ButtonAction& action) {
        switch (trigger) {
            // Compared by address, so two entries with equal contents are still told apart.
            case Trigger::ButtonUp: return &action == ChooseRelease(actions, currentHeldTime);
            case Trigger::ButtonHeld:
                return action.MinimumPassedBetween(previousHeldTime, currentHeldTime);
            case Trigger::ButtonHeldContinuous:
                return action.MinimumHoldTime <= currentHeldTime &&
                       currentHeldTime <= action.MaximumHoldTime;
            default: return true;
        }
    };
    bool raised = false;
    for (const ButtonAction& action : actions) {
        if (action.ActionTrigger != trigger || !isDue(action)) continue;
        actionHandler.RaiseAction(buttonPanel, action.ActionIdentifier);
        raised = true;
    }
    return raised;
}

bool TriggerHeldActions(std::span<const ButtonAction> actions, ActionButtonPanel* buttonPanel,
                        float previousHeldTime, float currentHeldTime,
                        IControlAction& actionHandler) {
    bool raised = false;
    for (const Trigger trigger : {Trigger::ButtonHeld, Trigger::ButtonHeldContinuous}) {
        raised |= TriggerAction(actions, buttonPanel, trigger, previousHeldTime, currentHeldTime,
                                actionHandler);
    }
    return raised;
}

Engine::Vector2 ToReferenceUnits(Engine::Vector2 screenPoint) {
    // Each axis is scaled by itself: on a screen of 2048 by 1024, the point (1024, 512) becomes
    // (512, 512).
    return screenPoint * kSwipesNormalisedScreenWidth / Engine::Screen::Size();
}

float FadeSettings::AlphaAfter(float idleSeconds) const {
    if (idleSeconds <= FadeOutDelay) return NormalAlpha;
    // Also keeps a duration of 0 from reaching the division below. With a delay of 2, a duration
    // of 4 and alphas of 1 and 0.15, 3 idle seconds are a quarter of the way, about 0.79.
    if (idleSeconds >= FadeOutDelay + FadeOutDuration) return FadedOutAlpha;
    return Engine::Lerp(NormalAlpha, FadedOutAlpha, (idleSeconds - FadeOutDelay) / FadeOutDuration);
}

}  // namespace WexmoorGameControls
