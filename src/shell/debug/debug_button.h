#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Scene;
enum class LoadMode;
}  // namespace Engine

namespace Shell {

/// The button that opens the debug console. It shows only while the cloud controller grants
/// debug access, and appears when the grant comes. Pad and keys reach it in the menus only: in a
/// match they play, and a press meant for a faceoff must not open the console.
class DebugButton : public Engine::Component {
public:
    void OnClick();

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();
    void OnSceneLoaded();
};

}  // namespace Shell
