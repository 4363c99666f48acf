#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Championship {

/// Shown once after the winter games: the user's kit, and the medal that he won or the round in
/// which he went out.
class WinterGamesEndedPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> MedalContainer, OutContainer;
    Engine::Ref<Engine::UI::Image> MedalKit, OutKit;
    /// Tinted by the medal's colour.
    Engine::Ref<Engine::UI::Image> Medal;
    Engine::Ref<Engine::UI::Text> MedalMessage, OutMessage;
    /// "{0}" is the team, "{1}" the medal's name.
    std::string MedalMessageId;
    /// "{0}" is the team, "{1}" the round in which it went out.
    std::string OutMessageId;
    /// Terms and colours of the medals, gold first: a final position below their number is a
    /// medal.
    std::vector<std::string> MedalIds;
    std::vector<Engine::Color> MedalColours;
    std::vector<std::string> ResultRoundNames;  ///< terms, by final position

    void Populate();
    void Close();

private:
    void OnEnable() override { Populate(); }
};

}  // namespace Championship
