#pragma once

#include <vector>

#include "engine/scene/component.h"

class MenuNavigation;

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

/// The franchise league's table as it stands: a row for each club, the user's marked, and the
/// promotion places set apart.
class LeagueTableView : public Engine::Component {
public:
    struct Row {
        Engine::Ref<Engine::SceneObject> Panel;
        Engine::Ref<Engine::UI::Image> Highlight;        ///< shown on the user's row
        Engine::Ref<Engine::SceneObject> PromotionMark;  ///< shown on a place that goes up
        Engine::Ref<Engine::UI::Text> Position, Name, Played, Wins, OvertimeLosses, Losses, Points;
    };

    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Text> Title;
    std::vector<Row> Rows;

    void Show();
    void Close();

private:
    void OnEnable() override;
};
