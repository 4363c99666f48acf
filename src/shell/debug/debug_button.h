#pragma once

#include "engine/scene/component.h"

/// The button that opens the debug console. It shows only while the cloud controller grants
/// debug access, and appears when the grant comes.
class DebugButton : public Engine::Component {
public:
    void OnClick();

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();
};
