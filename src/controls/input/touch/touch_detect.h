#pragma once

#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/scene/component.h"

namespace WexmoorGameControls {

/// Notices a finger going down in its object's rectangle, and leaves it to the controls as well.
class TouchDetect : public Engine::Component {
public:
    Engine::Event<> TriggerEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchUpdateAction(const WexmoorTouch::TouchUpdate& touchUpdate);
};

}  // namespace WexmoorGameControls
