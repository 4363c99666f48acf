#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/settings/user_settings.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Championship {

/// The user's titles, tier by tier: championships and promotions won, and how far the club has
/// come.
class TrophyRoom : public Engine::Component {
public:
    struct TierPanel {
        Engine::Ref<Engine::UI::Text> WinCount, PromotionCount;
        Engine::Ref<Engine::SceneObject> PlayedObject, CurrentObject;
        Engine::Ref<Engine::SceneObject> NotWonImage, WonImage, NotPromotedImage, PromotedImage;
    };

    std::vector<TierPanel> TrophyPanels;  ///< by tier
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    void Populate();
    void BackButtonPressed();

private:
    void OnEnable() override { Populate(); }
};

/// The four match rules of the active mode, switched on and off, and kept in the user's settings
/// for the match loader.
class RulesPopup : public Engine::Component {
public:
    enum class ChampionshipType { Unknown, Franchise, Online, PlayOff, WinterGames };
    using ToggleRef = Engine::Ref<Engine::UI::Toggle>;

    Engine::Ref<Engine::UI::Text> ModeText;
    ToggleRef PeriodsToggle, PenaltiesToggle, OffsidesToggle, IcingToggle;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    ChampionshipType Mode() const { return _mode; }
    void OnCloseButton();

private:
    void OnEnable() override;

    ChampionshipType _mode = ChampionshipType::Unknown;
    Shell::UserSettings::RulesSettings _rules;
};

}  // namespace Championship
