#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/settings/user_stats.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Championship {

/// Shows a title that the user has just won: a championship's cup or a promotion's pennant, in the
/// metal of the tier where it was won.
class TrophyAwardedPopup : public Engine::Component {
public:
    static constexpr const char* kChampionsTerm = "TrophyRoom/Award_Champions";
    static constexpr const char* kPromotionTerm = "TrophyRoom/Award_Promotion";

    Engine::Ref<Engine::SceneObject> TrophyParent;
    /// Templates by tier.
    std::vector<std::string> Trophies, PromotionTrophies;
    Engine::Ref<Engine::UI::Text> Message;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    /// False, with nothing shown, if there is no trophy for it: then the popup is not opened.
    bool SetTrophy(const Shell::UserStats::LeagueChampionship& trophy);
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClearShown();

    Engine::Ref<Engine::SceneObject> _shown;
};

}  // namespace Championship
