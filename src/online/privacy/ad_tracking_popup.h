#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Online {

/// The game's own word before the system asks whether adverts may track the user. The hub asks
/// `ShouldShowPopup` each time it shows, unless a lesson is under way: after a few completed
/// matches, at best just after a win, while the system still has to ask. Once the system has its
/// answer, or never needs one, the consent question may follow, though not in the same run of
/// matches as this popup.
class AdTrackingPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::UI::Text> Text;
    std::string PrePromptTextID = "Txt_210316_{0}";
    std::string PrePromptLocation = "menu";

    bool ShouldShowPopup();
    void OnContinuePressed();
    /// The text variant on show, 1 to 3.
    int Variant() const { return _rand; }

private:
    void OnEnable() override;

    int _rand = 1;
    std::array<const char*, 3> _idx = {"A", "B", "C"};
    int _adTrackingShownMatches = 0;
};

}  // namespace Online
