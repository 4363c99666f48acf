#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

/// The three bottles of energy in the menus, with the time until the next match can be played.
/// Pressing it opens the energy shop, unless energy is unlimited.
class EnergyDisplay : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> EnergyShopPopup, OpenShopIcon, UnlimitedEnergyGameObject;
    std::vector<Engine::Ref<Engine::UI::Image>> BottleImages;
    Engine::Ref<Engine::UI::Text> TimerText;
    /// Empty to full.
    std::vector<Engine::UI::Sprite> BottleContentsSprites;

    void Refresh();
    void OnPressed();

private:
    /// Refreshes at once and then every second while enabled.
    void OnEnable() override;
};

}  // namespace Economy
