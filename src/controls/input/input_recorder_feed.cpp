/*
 * Subscribes to the hub's static events while it is enabled and passes what they bring to a
 * recorder on the same object. The recorder is looked up once, at creation; without one each
 * handler drops its event.
 */
#include "controls/input/input_recorder_feed.h"

#include "controls/input/game_controls.h"
#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/recording/gameplay_recorder.h"

namespace WexmoorGameControls {

using WexmoorPackages::Analytics::GameplayRecorder;

ENGINE_TYPE(InputRecorderFeed, Engine::Component);

void InputRecorderFeed::OnCreate() {
    _recorder = Object().GetComponent<GameplayRecorder>();
}

void InputRecorderFeed::OnEnable() {
    GameControls::TouchUpdateAction().Add(this, &InputRecorderFeed::OnTouchUpdate);
    GameControls::ActionsTriggeredAction().Add(this, &InputRecorderFeed::OnActionsTriggered);
    GameControls::JoypadValueAction().Add(this, &InputRecorderFeed::OnJoypadValue);
}

void InputRecorderFeed::OnDisable() {
    // Each Add in OnEnable needs its Remove here, or the events would go on calling a disabled
    // component.
    GameControls::TouchUpdateAction().Remove(this);
    GameControls::ActionsTriggeredAction().Remove(this);
    GameControls::JoypadValueAction().Remove(this);
}

void InputRecorderFeed::OnTouchUpdate(const WexmoorTouch::TouchUpdate& touch) {
    if (_recorder && touch.Phase == WexmoorTouch::kTouchDown)
        _recorder->RecordTouchDown(touch.Position());
}

void InputRecorderFeed::OnActionsTriggered(const std::vector<std::string>& actions) {
    if (!_recorder) return;
    // The event carries bare names with no press or release, so each is recorded as a press.
    for (const std::string& action : actions)
        _recorder->RecordButtonAction(action, WexmoorPackages::Analytics::ButtonAction::Down);
}

void InputRecorderFeed::OnJoypadValue(int index, const std::string&, Engine::Vector2 value) {
    // Index 0 is the first joypad the hub gathered; the others are ignored.
    if (_recorder && index == 0) _recorder->RecordJoypadValues(value.x, value.y);
}

}  // namespace WexmoorGameControls
