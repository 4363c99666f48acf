#pragma once

#include <span>
#include <string>

#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/math/vector.h"

namespace WexmoorGameControls {

using WexmoorTouch::TouchUpdate;

class ActionButtonPanel;

/// Where buttons, gestures and joypads report what they have recognised.
class IControlAction {
public:
    /// A joypad has no panel.
    virtual void RaiseAction(ActionButtonPanel* panelRaisingAction,
                             const std::string& actionName) = 0;
    virtual void RaiseSwipeEvent(Engine::Vector2 screenPosStart, Engine::Vector2 screenEndPos,
                                 Engine::Vector2 screenDirection, float speed) = 0;

protected:
    ~IControlAction() = default;
};

enum class Trigger {
    ButtonDown,
    ButtonUp,              ///< on release, if the held time is in the window
    ButtonHeld,            ///< once, as the held time passes the minimum
    ButtonHeldContinuous,  ///< in every frame in which the held time is in the window
};

/// A named action with the moment of a press at which it is raised.
struct ButtonAction {
    std::string ActionIdentifier;
    Trigger ActionTrigger = Trigger::ButtonDown;
    float MinimumHoldTime = 0.0f;  ///< seconds
    float MaximumHoldTime = 0.0f;

    /// A maximum that is not above the minimum is no limit.
    bool WindowContains(float heldTime) const;
    bool MinimumPassedBetween(float previousHeldTime, float heldTime) const;
};

/// Raises the actions of a table that are due; true if there were any. Of the release actions only
/// the one whose window began last is raised.
bool TriggerAction(std::span<const ButtonAction> actions, ActionButtonPanel* buttonPanel,
                   Trigger trigger, float previousHeldTime, float currentHeldTime,
                   IControlAction& actionHandler);
/// Both held triggers, for one frame of a press.
bool TriggerHeldActions(std::span<const ButtonAction> actions, ActionButtonPanel* buttonPanel,
                        float previousHeldTime, float currentHeldTime,
                        IControlAction& actionHandler);

/// Touches are measured as if the screen were this many units each way, whatever its shape.
inline constexpr float kSwipesNormalisedScreenWidth = 1024.0f;
Engine::Vector2 ToReferenceUnits(Engine::Vector2 screenPoint);

/// How controls fade while they are not used.
struct FadeSettings {
    float NormalAlpha = 1.0f;
    float FadedOutAlpha = 0.15f;
    float FadeOutDelay = 0.0f;  ///< seconds
    float FadeOutDuration = 0.0f;

    float AlphaAfter(float idleSeconds) const;
};

}  // namespace WexmoorGameControls
