/*
 * Shows the debug button once access is granted and lets pad and keys reach it in the menu scene
 * alone. OnStart sets both states at once, then subscribes to the events that change them;
 * OnDestroy takes the subscriptions back.
 */
#include "shell/debug/debug_button.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/navigator.h"
#include "shell/debug/debug_access.h"
#include "shell/debug/debug_console.h"

namespace Shell {

ENGINE_TYPE(DebugButton, Engine::Component).Method("OnClick", &DebugButton::OnClick);

void DebugButton::OnStart() {
    Object().SetActive(DebugAccess::Answer().Granted());
    // Called directly, because the subscription that follows reports later loads only.
    OnSceneLoaded();
    Engine::Scenes::OnLoaded().Add(this, &DebugButton::OnSceneLoaded);
    if (Engine::Event<>* granted = DebugAccess::Answer().OnGranted())
        granted->Add(this, &DebugButton::Show);
}

void DebugButton::OnSceneLoaded() {
    constexpr std::string_view kMenuScene = "FrontEnd";
    const bool inMenus = Engine::Scenes::Active().Name() == kMenuScene;
    auto* shield = Object().GetComponent<Engine::UI::NoNavigation>();
    if (inMenus && shield) Engine::Destroy(shield);
    // Looking for an existing shield first keeps repeated loads outside the menus from stacking a
    // second one.
    if (!inMenus && !shield) Object().AddComponent<Engine::UI::NoNavigation>();
}

void DebugButton::OnDestroy() {
    Engine::Scenes::OnLoaded().Remove(this);
    if (Engine::Event<>* granted = DebugAccess::Answer().OnGranted()) granted->Remove(this);
}

void DebugButton::Show() {
    Object().SetActive(true);
}

void DebugButton::OnClick() {
    // The console may not exist, in which case the press does nothing.
    if (DebugConsole* console = DebugConsole::Instance();
        console && DebugAccess::Answer().Granted())
        console->Open();
}

}  // namespace Shell
