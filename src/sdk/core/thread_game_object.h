#pragma once

#include "engine/scene/component.h"

namespace Tolvane {

/// The one hidden component that gives the SDK its frames. It survives scene loads.
class ThreadGameObject : public Engine::Component {
public:
    static ThreadGameObject& EnsureInstance();

    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Tolvane
