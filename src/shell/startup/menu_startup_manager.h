#pragma once

#include "engine/scene/service.h"

namespace Shell {

class Loading;
class MenuNavigation;

/// Switches the menus on a frame after their scene has loaded, and works the loading screen round
/// that moment.
class MenuStartupManager : public Engine::Service<MenuStartupManager> {
public:
    Engine::Ref<Shell::Loading> Loading;

    /// The active scene has no menus.
    bool IsIngame() const { return !_menuNavigation; }

private:
    void OnStart() override;
    void Initialise(bool fromSceneLoadedCallback);
    Engine::Routine EnableMenus(bool loadFromGame);

    Engine::Ref<MenuNavigation> _menuNavigation;
};

}  // namespace Shell
