/*
 * Looks for the menus in the active scene at start and again whenever a scene has loaded, then
 * reveals them over the next frames. A scene without menus starts no routine.
 */
#include "shell/startup/menu_startup_manager.h"

#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "shell/loading.h"
#include "shell/menus/menu_navigation.h"

namespace Shell {

ENGINE_TYPE(MenuStartupManager, Engine::Component)
    .Field("Loading", &MenuStartupManager::Loading, Engine::kRequired);

void MenuStartupManager::OnStart() {
    Engine::Scenes::OnLoaded().Add(this, [this] { Initialise(true); });
    Initialise(false);
}

void MenuStartupManager::Initialise(bool fromSceneLoadedCallback) {
    _menuNavigation = nullptr;
    for (const Engine::SceneObject* root : Engine::Scenes::Active().Roots()) {
        // The first root that yields the component is kept; the roots after it are not asked.
        if (!_menuNavigation) _menuNavigation = root->GetComponent<MenuNavigation>();
    }
    if (!IsIngame()) StartRoutine(EnableMenus(fromSceneLoadedCallback));
}

Engine::Routine MenuStartupManager::EnableMenus(bool loadFromGame) {
    co_await Engine::NextFrame();
    // After a scene load the loading screen is not shown here, only hidden at the end.
    if (!loadFromGame) Loading->Show(false);
    _menuNavigation->Object().SetActive(true);
    co_await Engine::NextFrame();
    // Otherwise the tutorial is being built, and the match loader will uncover it.
    if (loadFromGame || MenuNavigation::HasPlayedTutorialMatch()) Loading->Hide(false);
}

}  // namespace Shell
