#pragma once

#include "club/screens/player_card_view.h"
#include "shell/menus/hub_button.h"

namespace Engine::UI {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Club {

/// The hub's button for the user's team: its overall, the overall of each line, and its shirt.
class TeamButton : public Shell::HubButton {
public:
    Engine::Ref<Engine::UI::Text> TeamOverall, Line1Overall, Line2Overall, Line3Overall,
        Line4Overall;
    Engine::Ref<Engine::UI::Image> TeamShirt;
    Engine::Ref<Engine::UI::Slider> Line1Bar, Line2Bar, Line3Bar, Line4Bar;

    /// Keeps what it showed when there is no club.
    void Refresh() override;

private:
    void OnEnable() override { Refresh(); }
};

/// The statistics tab's card: the whole card, the player's ultimate potential, and the choice of
/// captain and alternates.
class StatsPlayerView : public PlayerCardView {
public:
    Engine::Ref<Engine::UI::Toggle> Captain, Alternate, Alternate2;

    void SetPlayer(PlayerCard* card, InitialFacing facing = InitialFacing::None,
                   bool forceCacheThumbnail = false) override;
    void OnRoleToggled(Engine::UI::Toggle* toggle);

private:
    void OnCreate() override;
};

}  // namespace Club
