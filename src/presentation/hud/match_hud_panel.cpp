/*
 * Gives panels their common start: Setup stores the display and its match, then calls the panel's
 * own OnSetup. Showing and hiding switch the whole object on and off, by hand or through presenter
 * events.
 */
#include "presentation/hud/match_hud_panel.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "presentation/characters/kits/kit_art.h"
#include "presentation/hud/match_hud.h"
#include "presentation/match_presenter.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUDPanel, Engine::Component);

void MatchHUDPanel::Setup(MatchHUD& hud) {
    // Both references are stored before OnSetup, which may use them at once.
    _matchHUD = &hud;
    _match = hud.GetMatch();
    OnSetup();
}

void MatchHUDPanel::Show() {
    Object().SetActive(true);
}

void MatchHUDPanel::Hide() {
    Object().SetActive(false);
}

MatchStateBase& MatchHUDPanel::State(std::string_view path) const {
    return _match->StateManager->State(path);
}

void MatchHUDPanel::FollowPresenterEvent(const std::string& name) {
    // A pointer to a virtual method still dispatches, so a panel that overrides Show has its own
    // version called. Hide is not virtual.
    PresenterOf(*_match).GetShowEvent(name).Add(this, &MatchHUDPanel::Show);
    PresenterOf(*_match).GetHideEvent(name).Add(this, &MatchHUDPanel::Hide);
}

// The side's home flag goes into both lookups, so the sprite and the material belong to the same
// kit.
void ShowShirt(Engine::UI::Image* image, const Team& team) {
    if (!image) return;
    image->Sprite = GetKit2DSprite(*team.teamData, team.IsHome());
    image->Material = GetKit2DMaterial(*team.teamData, team.IsHome());
    // An image with no sprite would be a plain square.
    image->SetEnabled(static_cast<bool>(image->Sprite));
}

// A null text is skipped, which lets panels pass optional fields straight in.
void ShowNumber(Engine::UI::Text* text, int number) {
    if (text) text->SetValue(std::to_string(number));
}

}  // namespace HockeyBase
