#pragma once

#include "engine/core/event.h"
#include "engine/core/per_application.h"

namespace Engine {

/// Raised when the debug console's panel opens or closes. It exists whether or not there is one.
inline Event<bool>& OnDebugPanelVisibilityChanged() {
    struct DebugPanel {
        Event<bool> onVisibilityChanged;
    };
    return PerApplication<DebugPanel>().onVisibilityChanged;
}

}  // namespace Engine
