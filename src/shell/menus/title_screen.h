#pragma once

#include "engine/scene/component.h"

class MenuNavigation;
class TitleStage;

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace HockeyBase {
class TeamData;
}

/// The home menu: the club, its next opponent, and the way onto the ice.
class TitleScreen : public Engine::Component {
public:
    struct TeamCard {
        Engine::Ref<Engine::UI::Text> Venue, Name, Overall;
        Engine::Ref<Engine::UI::Image> Shirt;

        void Show(const HockeyBase::TeamData& team, bool isHome) const;
    };

    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<TitleStage> Stage;
    TeamCard Club, Opponent;
    Engine::Ref<Engine::UI::Text> Record;
    Engine::Ref<Engine::UI::Button> PlayButton;
    Engine::Ref<Engine::SceneObject> SettingsPopup;

    void Play();
    void OfferExit();
    void OpenSettings();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Again whenever the language changes.
    void ShowTexts();
};
