#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace WexmoorPackages::Analytics {
class GameplayRecorder;
}  // namespace WexmoorPackages::Analytics

namespace WexmoorTouch {
struct TouchUpdate;
}  // namespace WexmoorTouch

namespace WexmoorGameControls {

/// Hands what the controls take in to the gameplay recorder beside it: each finger put down, the
/// actions of each gathering and the first joypad's stick. The recorder keeps them only while it
/// records.
class InputRecorderFeed : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchUpdate(const WexmoorTouch::TouchUpdate& touch);
    void OnActionsTriggered(const std::vector<std::string>& actions);
    void OnJoypadValue(int index, const std::string& name, Engine::Vector2 value);

    Engine::Ref<WexmoorPackages::Analytics::GameplayRecorder> _recorder;
};

}  // namespace WexmoorGameControls
