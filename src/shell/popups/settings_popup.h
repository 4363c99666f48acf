#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine::UI {
class Button;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Shell {

class MenuNavigation;

/// Sound, statistics (or, in the EU, the privacy choice), language, the user id and credits, and
/// the platform's scores: signing in and out, its achievements and leaderboards.
class SettingsPopup : public Engine::Component {
public:
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ToggleRef = Engine::Ref<Engine::UI::Toggle>;
    using ButtonRef = Engine::Ref<Engine::UI::Button>;

    enum class TabType { General, Credits, Social };

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    TextRef UserId, Credits;
    ToggleRef SendStats, Sound;
    ButtonRef MoreGames, Achievements, Leaderboards;
    Engine::Ref<Engine::SceneObject> PrivacyPolicyContainer, SendStatsContainer, GooglePlayButton;
    TextRef GooglePlayText;
    std::vector<ToggleRef> Tabs, LanguageToggles;
    /// The language of each of `LanguageToggles`.
    std::vector<std::string> LanguageNames;
    /// Adds the device's capabilities to the credits.
    bool ShowCapabilities = false;
    std::string MoreGamesUrl;

    void Populate();
    void UpdateCreditsText();
    void UpdateGooglePlayButton();

    void OnCloseButton();
    void GoToMoreGames();
    void GoToAchievements();
    void GoToLeaderboards();
    void OnSendStats(bool on);
    void OnEnableSound(bool on);
    void OnPrivacyPolicyPressed();
    void ToggleLanguage(int index);
    void OnLogInOut();

private:
    template <class>
    friend struct TypeTable;

    void OnEnable() override;
    void Update() override;
    void UpdateUserIdText();

    std::string _currentLanguage;
};

}  // namespace Shell
