#pragma once

#include <array>
#include <optional>
#include <vector>

#include "controls/input/control_action.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Image;
}

namespace WexmoorGameControls {

/// Marks the fingers that the hub sees, each in the colour of its slot.
class DebugVisualiseTouches : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::UI::Image>> TouchImages;  ///< children, anchored on its pivot

    void ProcessTouch(const TouchUpdate& touchUpdate);

private:
    static constexpr std::size_t kMaxNumberDebugTouches = 8;

    void Update() override;

    /// The latest record of each finger that is down.
    std::array<std::optional<TouchUpdate>, kMaxNumberDebugTouches> _debugTouches;
};

}  // namespace WexmoorGameControls
