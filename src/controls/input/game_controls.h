#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "controls/input/control_action.h"
#include "controls/input/touch/joypad_panel.h"
#include "controls/input/touch/touch_swipe.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}

namespace WexmoorGameControls {

class GameControllerHUD;

class ActionButtonPanelTutorial;
class DebugVisualiseTouches;
class GameControls;
class VirtualButton;

/// Beside the hub, it remembers which hints have been shown.
class GameControlsAbstractSerializer : public Engine::Component {
public:
    virtual bool Load(GameControls& gameControls) = 0;
    virtual bool Save(GameControls& gameControls) = 0;
};

/// The hub of the controls. After each frame's updates it turns what the player did into named
/// actions and joypad values, which the game reads in the next frame. Its panels and joypads are
/// the objects below it, and go by their names; a name that nothing has does nothing.
class GameControls : public Engine::Component, public FadeSettings, private IControlAction {
public:
    /// Turns a pair of actions into something that is held between them.
    struct ActionHeld {
        std::string HeldActionIdentifier;
        std::string BeginHoldAction;
        std::string EndHoldAction;
        bool CurrentlyHeld = false;
    };
    struct SwipeEvent {
        bool Valid = false;
        Engine::Vector2 ScreenPositionStart{};
        Engine::Vector2 ScreenPositionEnd{};
        Engine::Vector2 ScreenDirection{};
        float Speed = 0.0f;  ///< reference units a millisecond
    };

    /// Raised for every touch record, before any control sees it.
    static Engine::Event<const TouchUpdate&>& TouchUpdateAction();
    /// Raised at the end of every gathering, with the hub's own list.
    static Engine::Event<const std::vector<std::string>&>& ActionsTriggeredAction();
    /// Raised after it for each joypad, with its index, name and value.
    static Engine::Event<int, const std::string&, Engine::Vector2>& JoypadValueAction();

    Engine::Color LightControlsColor = Engine::kWhite;
    Engine::Color DarkControlsColor = Engine::kWhite;
    Engine::Ref<WexmoorGameControls::GameControllerHUD> GameControllerHUD;
    std::vector<Engine::Ref<VirtualButton>> LightDarkVirtualButtons;
    std::vector<Engine::Ref<Engine::UI::Image>>
        LightDarkBackgroundFadeImages;  ///< dark scheme only
    std::shared_ptr<Engine::Material> SwipeLineMaterial;
    std::vector<ActionHeld> ActionHolds;
    Engine::Ref<Engine::UI::Text> DebugOutputUI;  ///< lists the latest actions, if there is one
    Engine::Ref<DebugVisualiseTouches> DebugVisualiseTouchesComp;

    /// Gathers nothing, and hides nothing, while somebody else reads the touches.
    bool SuspendPolling = false;
    /// This frame's records that no panel or joypad took.
    std::vector<TouchUpdate> UnprocessedTouches;

    /// It begins paused, with its controls hidden.
    void Pause();
    void Resume();

    const std::vector<Engine::Ref<ActionButtonPanel>>& ButtonPanels() const {
        return _buttonPanels;
    }
    void DisableAll();
    void DisableAllButtonPanels();
    void DisableAllJoypads();
    void EnableButtonPanel(std::string_view panelName);
    void DisableButtonPanel(std::string_view panelName);
    void EnableJoypad(std::string_view joypadName);
    void DisableJoypad(std::string_view joypadName);
    bool EnableJoypadButtonMode(std::string_view joypadName);
    bool DisableJoypadButtonMode(std::string_view joypadName);
    bool SetJoypadControlsSprint(std::string_view joypadName, bool value);
    void EnsureJoypadFullyVisible(std::string_view joypadName);

    Engine::Vector2 ReadJoypad(std::string_view joypadName) const;
    float ReadJoypadSprint(std::string_view joypadName) const;
    bool ReadJoypadButtonModePressed(std::string_view joypadName) const;
    float GetElapsedSinceJoypadPressed(std::string_view joypadName) const;
    float GetElapsedSincePhysicalJoypadInput(std::string_view joypadName) const;
    bool IsActionTriggered(std::string_view actionName) const;
    bool IsHoldActionActive(std::string_view holdActionName) const;
    /// Whether a panel that is switched on offers it.
    bool IsActionAvailable(std::string_view actionName) const;
    SwipeEvent GetMostRecetSwipeEvent() const { return _mostRecentSwipeEvent; }

    /// Named flags that the layout's colours and visibility can follow.
    bool GetPropertyValue(std::string_view propertyName, bool defaultValue) const;
    void SetPropertyValue(const std::string& propertyName, bool value) {
        _propertyValues[propertyName] = value;
    }

    /// Shows the first hint for this event on a panel that is on, and gives it.
    ActionButtonPanelTutorial* RecieveTutorialTriggerEvent(std::string_view triggerEvent);
    void ResetPanelUsageCounts();

    /// Hands the hub's fade settings to the panels and joypads.
    void SetFadeOutSettings();
    void SetButtonsColor(bool dark);
    void SetActiveCamera(Engine::Camera* camera);
    void SetSwipeProjectionPlane(Engine::Vector3 pointOnPlane, Engine::Vector3 normalVector);

private:
    /// Keeps for the next gathering what panels raise when the game switches them.
    class MidFrameActionCatcher : public IControlAction {
    public:
        std::vector<std::string> Events;

        void RaiseAction(ActionButtonPanel*, const std::string& actionName) override {
            Events.push_back(actionName);
        }
        void RaiseSwipeEvent(Engine::Vector2, Engine::Vector2, Engine::Vector2, float) override {}
    };

    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void RaiseAction(ActionButtonPanel* panelRaisingAction, const std::string& actionName) override;
    void RaiseSwipeEvent(Engine::Vector2 screenPosStart, Engine::Vector2 screenEndPos,
                         Engine::Vector2 screenDirection, float speed) override;

    void GatherTouches();
    const TouchInitialPosition* TrackInitialPosition(const TouchUpdate& touch);
    bool OfferToControls(const TouchUpdate& touch, const TouchInitialPosition* initial);
    void OfferToSwipes(const TouchUpdate& touch);
    void ShareIdleTime();
    void Publish();
    void ShowDebugOutput();
    void ReleaseHolds();
    void NoteSwipeGestures();
    ActionButtonPanel* FindPanel(std::string_view name) const;
    JoypadPanel* FindJoypad(std::string_view name) const;

    std::vector<Engine::Ref<ActionButtonPanel>> _buttonPanels;
    std::vector<Engine::Ref<JoypadPanel>> _joypads;
    std::vector<Engine::Ref<Engine::UI::Text>> _lightDarkVirtualButtonTexts;
    Engine::Ref<GameControlsAbstractSerializer> _serializer;
    bool _isPaused = false;

    std::vector<TouchSwipe> _swipes;
    std::size_t _swipeCyclicIndex = 0;
    bool _activePanelsHaveSwipeGestures = true;
    SwipeEvent _mostRecentSwipeEvent;
    std::vector<TouchInitialPosition> _initialTouchPositions;

    std::vector<std::string> _eventsThisFrame;
    MidFrameActionCatcher _midFrameActionCatcher;
    std::map<std::string, bool, std::less<>> _propertyValues;
    std::deque<std::string> _debugOutputLines;  ///< newest first
};

}  // namespace WexmoorGameControls
