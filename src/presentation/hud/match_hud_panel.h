#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace HockeyBase {

class Match;
class MatchHUD;
class MatchStateBase;
class Team;

using TextRef = Engine::Ref<Engine::UI::Text>;
using ImageRef = Engine::Ref<Engine::UI::Image>;
using ObjectRef = Engine::Ref<Engine::SceneObject>;

/// One panel of the match's display. It is set up while hidden, and from then on shows and hides
/// itself as the match goes.
class MatchHUDPanel : public Engine::Component {
public:
    void Setup(MatchHUD& hud);
    virtual void Show();
    void Hide();

protected:
    /// Fills the panel and listens to the match.
    virtual void OnSetup() = 0;

    MatchStateBase& State(std::string_view path) const;
    /// Shows the panel for as long as a cinematic's clip of this name plays.
    void FollowPresenterEvent(const std::string& name);

    Engine::Ref<MatchHUD> _matchHUD;
    Engine::Ref<Match> _match;
};

/// Dresses an image in the kit that the side wears. Without an image it does nothing.
void ShowShirt(Engine::UI::Image* image, const Team& team);
void ShowNumber(Engine::UI::Text* text, int number);

}  // namespace HockeyBase
