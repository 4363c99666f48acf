#pragma once

#include <string>

#include "engine/ui/drawing/sprite.h"
#include "shell/menus/hub_button.h"

namespace Economy {

class StoreArena;

/// The hub's way into the arena store: what is being built, with the time it has left and the
/// price of finishing it now, or else the stadium that stands and what the arena adds to a home
/// game's takings.
class ArenaButton : public Shell::HubButton {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    ObjectRef BuildingContainer, CurrentContainer;
    TextRef BuildTime;
    ImageRef BuildItem, RushCurrencyIcon;
    TextRef RushAmount;
    ImageRef CurrentStadium;
    TextRef IncomeBoost;
    Engine::Ref<StoreArena> ArenaStore;
    /// For a club that has no stadium of its own yet.
    Engine::UI::Sprite DefaultStadiumImage;

    void Refresh() override;

private:
    void OnEnable() override;
    void ShowStadium();
    /// The club's record of what it builds follows the store's.
    static void RecordBuild(const std::string& itemId);

    // What the last refresh showed, so that pictures change only when their subject does.
    bool _showedBuild = true;
    std::string _buildItem, _stadium;
};

}  // namespace Economy
