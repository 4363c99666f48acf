/*
 * Collects key, pad and touch input once a frame, after the ordinary updates, and turns it into a
 * list of action names and one value per joypad. Physical input is read first, then each touch is
 * offered to the panels, the joypads and last the swipe slots, and only then do the controls work
 * out their state and raise actions back into the hub. The finished list is published to listeners
 * and stays readable by name until the next gathering clears it. Calls that switch panels between
 * gatherings put their actions in a separate catcher, which the next gathering takes over.
 */
#include "controls/input/game_controls.h"

#include "controls/diagnostics/debug_visualise_touches.h"
#include "controls/input/action_button_panel.h"
#include "controls/input/physical/game_controller_hud.h"
#include "controls/input/touch/virtual_button.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

namespace WexmoorGameControls {

using Engine::Inactive;
using Engine::Vector2;
using WexmoorTouch::TouchManager;

ENGINE_TYPE(GameControlsAbstractSerializer, Engine::Component);

// CurrentlyHeld is not a field here, as it belongs to play and not to the layout: each hold starts
// off.
ENGINE_TYPE(GameControls::ActionHeld)
    .Field("HeldActionIdentifier", &GameControls::ActionHeld::HeldActionIdentifier)
    .Field("BeginHoldAction", &GameControls::ActionHeld::BeginHoldAction)
    .Field("EndHoldAction", &GameControls::ActionHeld::EndHoldAction);

// The first four fields are not declared in the hub itself but come with its FadeSettings base,
// which is what it hands to the controls.
ENGINE_TYPE(GameControls, Engine::Component)
    .Field("NormalAlpha", &GameControls::NormalAlpha)
    .Field("FadedOutAlpha", &GameControls::FadedOutAlpha)
    .Field("FadeOutDelay", &GameControls::FadeOutDelay)
    .Field("FadeOutDuration", &GameControls::FadeOutDuration)
    .Field("LightControlsColor", &GameControls::LightControlsColor)
    .Field("DarkControlsColor", &GameControls::DarkControlsColor)
    .Field("GameControllerHUD", &GameControls::GameControllerHUD, Engine::kRequired)
    .Field("LightDarkVirtualButtons", &GameControls::LightDarkVirtualButtons)
    .Field("LightDarkBackgroundFadeImages", &GameControls::LightDarkBackgroundFadeImages)
    .Field("SwipeLineMaterial", &GameControls::SwipeLineMaterial)
    .Field("ActionHolds", &GameControls::ActionHolds)
    .Field("DebugOutputUI", &GameControls::DebugOutputUI)
    .Field("DebugVisualiseTouchesComp", &GameControls::DebugVisualiseTouchesComp);

namespace {

constexpr std::size_t kNumberSimultaneousSwipes = 4;
// Only the room reserved at the start; a frame with more actions than this makes the list grow and
// loses none.
constexpr std::size_t kCapacityEventsPerFrame = 16;
constexpr std::size_t kMaxDebugOutputLines = 20;

// These are kept outside any hub and reached through static getters, so a listener can subscribe
// without holding a pointer to one.
struct HubEvents {
    Engine::Event<const TouchUpdate&> TouchUpdated;
    Engine::Event<const std::vector<std::string>&> ActionsTriggered;
    Engine::Event<int, const std::string&, Vector2> JoypadValue;
};

// Inactive objects count too, so a panel or joypad that starts switched off can still be found by
// name and enabled later.
template <class T>
void Gather(const Engine::SceneObject& root, std::vector<Engine::Ref<T>>& found) {
    for (T* component : root.GetComponentsInChildren<T>(Inactive::Include))
        found.emplace_back(component);
}

/// Of two with the same name, the later one.
template <class T>
T* FindByName(const std::vector<Engine::Ref<T>>& controls, std::string_view name) {
    const auto found =
        std::find_if(controls.rbegin(), controls.rend(),
                     [name](const auto& control) { return control->Object().Name() == name; });
    return found == controls.rend() ? nullptr : found->Get();
}

}  // namespace

Engine::Event<const TouchUpdate&>& GameControls::TouchUpdateAction() {
    return Engine::PerApplication<HubEvents>().TouchUpdated;
}

Engine::Event<const std::vector<std::string>&>& GameControls::ActionsTriggeredAction() {
    return Engine::PerApplication<HubEvents>().ActionsTriggered;
}

Engine::Event<int, const std::string&, Vector2>& GameControls::JoypadValueAction() {
    return Engine::PerApplication<HubEvents>().JoypadValue;
}

void GameControls::OnCreate() {
    for (std::size_t i = 0; i < kNumberSimultaneousSwipes; ++i)
        _swipes.emplace_back(Object(), SwipeLineMaterial);
    _eventsThisFrame.reserve(kCapacityEventsPerFrame);
    _midFrameActionCatcher.Events.reserve(kCapacityEventsPerFrame);
    Gather(Object(), _joypads);
    Gather(Object(), _buttonPanels);
    // The texts below each button are looked up once here, so that SetButtonsColor can recolour
    // them without another search.
    for (const auto& button : LightDarkVirtualButtons)
        Gather(button->Object(), _lightDarkVirtualButtonTexts);

    // This has to follow the gathering, because it hides only what is in the two lists. The paused
    // flag starts as false, so this first call does its work instead of returning early.
    Pause();
    TouchManager::Clear();
    // Loading comes last because the serializer is given the hub, and ButtonPanels() is complete
    // only by now.
    _serializer = Object().GetComponent<GameControlsAbstractSerializer>();
    if (_serializer) _serializer->Load(*this);
}

void GameControls::OnStart() {
    SetFadeOutSettings();
    SetButtonsColor(UserSettingsAccessor::Instance().ShouldShowDarkButtons());
    // This reads which panels are switched on, so it comes after SetFadeOutSettings has told each
    // panel its state.
    NoteSwipeGestures();
}

void GameControls::OnDestroy() {
    // It goes with the same object, and may have been destroyed first.
    if (_serializer.IsReadable()) _serializer.Remains().Save(*this);
}

void GameControls::Pause() {
    // The exchange stores the new value and gives back the old one, so a second Pause in a row
    // does nothing. Only the canvases are hidden; which panels and joypads are switched on is left
    // alone for Resume.
    if (std::exchange(_isPaused, true)) return;
    for (const auto& panel : _buttonPanels) panel->SetCanvasVisiblity(false);
    for (const auto& joypad : _joypads) joypad->SetCanvasVisiblity(false);
}

void GameControls::Resume() {
    // Without this check a Resume during play would reset every control under the player's
    // fingers.
    if (!std::exchange(_isPaused, false)) return;
    for (const auto& panel : _buttonPanels) {
        panel->SetCanvasVisiblity(true);
        panel->ResetState(this);
    }
    for (const auto& joypad : _joypads) {
        joypad->SetCanvasVisiblity(true);
        joypad->ResetState();
    }
}

void GameControls::LateUpdate() {
    // Cleared before the early return, so that a paused or suspended hub does not go on reporting
    // the last frame's actions.
    _eventsThisFrame.clear();
    if (_isPaused || SuspendPolling) return;
    // Brings in what panels raised when the game switched them since the last gathering, or during
    // a pause. The catcher gets the list just emptied, so both keep their storage. These names do
    // not pass through RaiseAction and so flip no hold.
    _eventsThisFrame.swap(_midFrameActionCatcher.Events);

    // Unscaled time keeps the controls running in real seconds when the game is slowed or stopped.
    const float elapsed = Engine::Time::UnscaledDelta();
    const bool remap = PhysicalControllerRemapper::ControllerConnected();
    for (const auto& joypad : _joypads) joypad->UpdatePhysicalJoypad(elapsed, remap, *this);
    for (const auto& panel : _buttonPanels) panel->CheckPhysicalButtons(elapsed, *this, remap);
    GatherTouches();
    for (const auto& joypad : _joypads) joypad->UpdateState(elapsed, *this);
    // Panels look at the swipe slots as this frame's touches left them; only after the last panel
    // are the slots moved on.
    for (const auto& panel : _buttonPanels) {
        panel->UpdateState(elapsed, *this);
        panel->ProcessSwipes(_swipes, *this);
    }
    for (TouchSwipe& swipe : _swipes) swipe.UpdateSwipe();
    ShareIdleTime();
    Publish();
}

void GameControls::GatherTouches() {
    UnprocessedTouches.clear();
    TouchManager::PollForTouches();
    for (int i = 0; i < TouchManager::TouchUpdateCount(); ++i) {
        const TouchUpdate touch = TouchManager::GetTouchUpdate(i);
        const TouchInitialPosition* initial = TrackInitialPosition(touch);
        if (DebugVisualiseTouchesComp) DebugVisualiseTouchesComp->ProcessTouch(touch);
        TouchUpdateAction()(touch);
        // A touch that no control took is both offered to the swipe slots and listed as
        // unprocessed, even when a slot follows it.
        if (!OfferToControls(touch, initial)) {
            OfferToSwipes(touch);
            UnprocessedTouches.push_back(touch);
            continue;
        }
        // A slot that went on following this finger would never see it lift.
        for (TouchSwipe& swipe : _swipes) {
            if (swipe.IsUsingTouch(touch)) swipe.ResetSwipe();
        }
    }
    TouchManager::Clear();
}

// Finds where the finger of this record first went down. If finger 2 lands at (100, 50), its later
// moves all get that start. The pointer leads into the vector, so it holds only until the next
// call, which may add or erase entries.
const TouchInitialPosition* GameControls::TrackInitialPosition(const TouchUpdate& touch) {
    auto& positions = _initialTouchPositions;
    const auto isSameFinger = [&touch](const TouchInitialPosition& start) {
        return start.PointerID == touch.PointerID;
    };
    if (touch.Phase == WexmoorTouch::kTouchDown)
        positions.push_back({touch.PointerID, touch.Position()});
    // Erasing comes before the search, so the record that ends a touch gets null and no start is
    // left for the next finger with the same id.
    if (touch.IsEnd()) std::erase_if(positions, isSameFinger);
    const auto found = std::ranges::find_if(positions, isSameFinger);
    return found == positions.end() ? nullptr : &*found;
}

// The first control to accept the touch ends the search. Panels are asked before joypads, so a
// button lying over a joypad's area gets the finger.
bool GameControls::OfferToControls(const TouchUpdate& touch, const TouchInitialPosition* initial) {
    for (const auto& panel : _buttonPanels) {
        if (panel->ProcessTouch(touch, *this)) return true;
    }
    for (const auto& joypad : _joypads) {
        if (joypad->ProcessTouch(touch, *this, initial)) return true;
    }
    return false;
}

void GameControls::OfferToSwipes(const TouchUpdate& touch) {
    // A slot that already follows this finger must come first, or one swipe could be split over
    // two slots.
    for (TouchSwipe& swipe : _swipes) {
        if (swipe.ProcessTouch(touch)) return;
    }
    // Starting with the next slot each time gives the last trail time to fade.
    for (std::size_t i = 0; i < _swipes.size(); ++i) {
        // With 4 slots and an index of 5 the order tried is 1, 2, 3, 0. The index is never brought
        // back to zero; the remainder keeps it in range. If every slot refuses, the touch starts
        // no swipe.
        TouchSwipe& swipe = _swipes[(i + _swipeCyclicIndex) % _swipes.size()];
        if (!swipe.ProcessTouchNewSwipe(touch, _activePanelsHaveSwipeGestures)) continue;
        ++_swipeCyclicIndex;
        return;
    }
}

// Gives each panel the shortest idle time among them: with 3, 0.5 and 8 seconds all are told 0.5,
// so a press on one counts for the rest. Without panels the starting maximum goes nowhere.
void GameControls::ShareIdleTime() {
    float idle = std::numeric_limits<float>::max();
    for (const auto& panel : _buttonPanels)
        idle = std::min(idle, panel->GetTimeSinceButtonGroupPressed());
    for (const auto& panel : _buttonPanels) panel->SetTimeSinceAnyPanelButtonPressed(idle);
}

// Listeners are called even when the list is empty. The joypad index is the place in the gathered
// list, so it stays the same from frame to frame.
void GameControls::Publish() {
    if (DebugOutputUI && !_eventsThisFrame.empty()) ShowDebugOutput();
    ActionsTriggeredAction()(_eventsThisFrame);
    for (int index = 0; const auto& joypad : _joypads) {
        JoypadValueAction()(index++, joypad->Object().Name(), joypad->GetValue());
    }
}

void GameControls::ShowDebugOutput() {
    for (const std::string& action : _eventsThisFrame) _debugOutputLines.push_front(action);
    // New lines go in at the front, so this cuts the oldest: 18 lines and 5 new actions make 23,
    // and the last 3 are dropped.
    _debugOutputLines.resize(std::min(_debugOutputLines.size(), kMaxDebugOutputLines));
    std::string text;
    for (const std::string& line : _debugOutputLines) text += line + '\n';
    DebugOutputUI->SetValue(text);
}

// Compares the name with the one action that can change each hold now: the begin action while it
// is off, the end action while it is on. A repeated begin action therefore changes nothing, and
// one action may flip several holds. The name is listed whether or not a hold uses it.
void GameControls::RaiseAction(ActionButtonPanel*, const std::string& actionName) {
    for (ActionHeld& hold : ActionHolds) {
        if (actionName == (hold.CurrentlyHeld ? hold.EndHoldAction : hold.BeginHoldAction)) {
            hold.CurrentlyHeld = !hold.CurrentlyHeld;
        }
    }
    _eventsThisFrame.push_back(actionName);
}

void GameControls::RaiseSwipeEvent(Vector2 screenPosStart, Vector2 screenEndPos,
                                   Vector2 screenDirection, float speed) {
    // Only the latest swipe is kept, and it stays valid until another replaces it, so a reader may
    // get the same one in many frames.
    _mostRecentSwipeEvent = {true, screenPosStart, screenEndPos, screenDirection, speed};
}

void GameControls::DisableAll() {
    DisableAllButtonPanels();
    DisableAllJoypads();
}

// The game may call this at any point in a frame, and LateUpdate begins by clearing the hub's own
// list. What the panels raise here therefore goes to the catcher, which that clearing does not
// touch.
void GameControls::DisableAllButtonPanels() {
    for (const auto& panel : _buttonPanels) panel->SetEnabled(false, &_midFrameActionCatcher);
}

void GameControls::DisableAllJoypads() {
    for (const auto& joypad : _joypads) joypad->SetEnabled(false);
}

// Switches a panel on and the others in its exclusivity group off. If A and B share a group and C
// has none, enabling B turns A off and leaves C alone. An empty group name excludes nobody.
void GameControls::EnableButtonPanel(std::string_view panelName) {
    if (ActionButtonPanel* panel = FindPanel(panelName)) {
        bool changed = panel->SetEnabled(true, &_midFrameActionCatcher);
        const std::string& group = panel->ExclusivityGroup;
        for (ActionButtonPanel* other : _buttonPanels) {
            if (other == panel || group.empty() || other->ExclusivityGroup != group) continue;
            changed |= other->SetEnabled(false, &_midFrameActionCatcher);
        }
        // Holds end only if some panel really changed, so enabling a panel that is already on does
        // not break off a hold in progress.
        if (changed) ReleaseHolds();
        panel->CheckTriggeringOfTutorials();
    }
    NoteSwipeGestures();
}

void GameControls::DisableButtonPanel(std::string_view panelName) {
    ActionButtonPanel* panel = FindPanel(panelName);
    if (panel && panel->SetEnabled(false, &_midFrameActionCatcher)) ReleaseHolds();
}

void GameControls::EnableJoypad(std::string_view joypadName) {
    if (JoypadPanel* joypad = FindJoypad(joypadName)) joypad->SetEnabled(true);
}

void GameControls::DisableJoypad(std::string_view joypadName) {
    if (JoypadPanel* joypad = FindJoypad(joypadName)) joypad->SetEnabled(false);
}

bool GameControls::EnableJoypadButtonMode(std::string_view joypadName) {
    JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad && joypad->EnableButtonMode(*this);
}

bool GameControls::DisableJoypadButtonMode(std::string_view joypadName) {
    JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad && joypad->DisableButtonMode(*this);
}

// The result tells whether the joypad exists, not whether the value changed.
bool GameControls::SetJoypadControlsSprint(std::string_view joypadName, bool value) {
    JoypadPanel* joypad = FindJoypad(joypadName);
    if (joypad) joypad->ControlsSprint = value;
    return joypad != nullptr;
}

void GameControls::EnsureJoypadFullyVisible(std::string_view joypadName) {
    if (JoypadPanel* joypad = FindJoypad(joypadName)) joypad->ZeroTimeSincePressed();
}

Vector2 GameControls::ReadJoypad(std::string_view joypadName) const {
    const JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad ? joypad->GetValue() : Vector2();
}

float GameControls::ReadJoypadSprint(std::string_view joypadName) const {
    const JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad && joypad->IsSprintPressed() ? 1.0f : 0.0f;
}

bool GameControls::ReadJoypadButtonModePressed(std::string_view joypadName) const {
    const JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad && joypad->IsButtonModePressed();
}

// An unknown name gives 0, which reads the same as a joypad pressed at this moment.
float GameControls::GetElapsedSinceJoypadPressed(std::string_view joypadName) const {
    const JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad ? joypad->ElapsedSincePressed() : 0.0f;
}

float GameControls::GetElapsedSincePhysicalJoypadInput(std::string_view joypadName) const {
    const JoypadPanel* joypad = FindJoypad(joypadName);
    return joypad ? joypad->ElapsedSincePhysicalJoypadInput() : 0.0f;
}

// The list is filled in LateUpdate and cleared in the next one, so code in Update sees each action
// in one frame only.
bool GameControls::IsActionTriggered(std::string_view actionName) const {
    return std::ranges::find(_eventsThisFrame, actionName) != _eventsThisFrame.end();
}

bool GameControls::IsHoldActionActive(std::string_view holdActionName) const {
    // If two holds share an identifier, only the first is consulted.
    const auto hold =
        std::ranges::find(ActionHolds, holdActionName, &ActionHeld::HeldActionIdentifier);
    return hold != ActionHolds.end() && hold->CurrentlyHeld;
}

bool GameControls::IsActionAvailable(std::string_view actionName) const {
    return std::ranges::any_of(_buttonPanels, [actionName](const auto& panel) {
        return panel->IsActionAvailable(actionName);
    });
}

bool GameControls::GetPropertyValue(std::string_view propertyName, bool defaultValue) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // A flag that was set to false gives false, not the default.
    const auto found = _propertyValues.find(propertyName);
    return found == _propertyValues.end() ? defaultValue : found->second;
}

// Stops at the first panel that answers with a hint, so one event brings up at most one, in the
// order the panels were gathered.
ActionButtonPanelTutorial* GameControls::RecieveTutorialTriggerEvent(
    std::string_view triggerEvent) {
    for (const auto& panel : _buttonPanels) {
        if (!panel->IsActiveAndEnabled()) continue;
        if (auto* hint = panel->CheckTriggeringOfTutorials(triggerEvent)) return hint;
    }
    return nullptr;
}

void GameControls::ResetPanelUsageCounts() {
    for (const auto& panel : _buttonPanels) panel->ResetUsageCount();
}

// The hub passes itself as the settings, and FadingControl keeps a copy, so later changes to the
// hub's fade fields need another call. Each control is also told the state its object is already
// in.
void GameControls::SetFadeOutSettings() {
    for (const auto& panel : _buttonPanels) {
        panel->SetFadeOutSettings(*this);
        panel->SetEnabled(panel->IsActiveAndEnabled(), this);
    }
    for (const auto& joypad : _joypads) {
        joypad->SetFadeOutSettings(*this);
        joypad->SetEnabled(joypad->IsActiveAndEnabled());
    }
}

void GameControls::SetButtonsColor(bool dark) {
    const Engine::Color color = dark ? DarkControlsColor : LightControlsColor;
    for (const auto& button : LightDarkVirtualButtons) button->NormalColor = color;
    for (const auto& text : _lightDarkVirtualButtonTexts) text->Color = color;
    for (const auto& image : LightDarkBackgroundFadeImages) image->SetEnabled(dark);
    GameControllerHUD->SetButtonColor(dark);
}

// Every slot gets the camera, since any of them may take the next finger.
void GameControls::SetActiveCamera(Engine::Camera* camera) {
    for (TouchSwipe& swipe : _swipes) swipe.SetActiveCamera(camera);
}

void GameControls::SetSwipeProjectionPlane(Engine::Vector3 pointOnPlane,
                                           Engine::Vector3 normalVector) {
    for (TouchSwipe& swipe : _swipes) swipe.SetSwipeProjectionPlane(pointOnPlane, normalVector);
}

// A hold whose end action comes only from a panel now switched off would otherwise stay on. No end
// action is raised for it.
void GameControls::ReleaseHolds() {
    for (ActionHeld& hold : ActionHolds) hold.CurrentlyHeld = false;
}

// The answer is stored because OfferToSwipes needs it for each touch that may start a swipe.
void GameControls::NoteSwipeGestures() {
    _activePanelsHaveSwipeGestures = std::ranges::any_of(_buttonPanels, [](const auto& panel) {
        return panel->Enabled() && panel->DoGesturesIncludeSwipes();
    });
}

ActionButtonPanel* GameControls::FindPanel(std::string_view name) const {
    return FindByName(_buttonPanels, name);
}

JoypadPanel* GameControls::FindJoypad(std::string_view name) const {
    return FindByName(_joypads, name);
}

}  // namespace WexmoorGameControls
