#include "controls/input/physical/game_controller_hud.h"

#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "sdk/community/device/capabilities.h"
#include "shell/settings/user_settings_accessor.h"

using Engine::SceneObject;

ENGINE_TYPE(GameControllerHUD::ControllerText)
    .Field("TextControls", &GameControllerHUD::ControllerText::TextControls)
    .Field("KeyboardTextControls", &GameControllerHUD::ControllerText::KeyboardTextControls);

ENGINE_TYPE(GameControllerHUD, Engine::Component)
    .Field("GameControls", &GameControllerHUD::GameControls, Engine::kRequired)
    .Field("IgnoreKeyButton", &GameControllerHUD::IgnoreKeyButton)
    .Field("FaceoffControls", &GameControllerHUD::FaceoffControls)
    .Field("ControllerTextVariation", &GameControllerHUD::ControllerTextVariation);

namespace {

constexpr std::string_view kKeyButton = "KeyButton";
constexpr std::string_view kSurround = "Surround";
constexpr std::string_view kBackgroundFade = "BackgroundFade";

void ShowKeyButtons(const SceneObject& parent, bool show) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == kKeyButton) child->SetActive(show);
        ShowKeyButtons(*child, show);
    }
}

}  // namespace

void GameControllerHUD::OnStart() {
    using Tolvane::Device::Capabilities;
    const bool hasKeyboard =
        Capabilities::SupportsCapability(Capabilities::DeviceCapability::Keyboard);
    if (hasKeyboard) {
        PrepareForKeyboard(Object());
        SetButtonColor(UserSettingsAccessor::Instance().ShouldShowDarkButtons());
    }
    ShowKeyButtons(Object(), hasKeyboard);
    for (const ControllerText& wording : ControllerTextVariation) {
        wording.TextControls->SetActive(!hasKeyboard);
        wording.KeyboardTextControls->SetActive(hasKeyboard);
    }
}

void GameControllerHUD::PrepareForKeyboard(const SceneObject& parent) {
    const bool isKeyHint = Engine::Contains(parent.Name(), kKeyButton);
    for (SceneObject* child : parent.Children()) {
        if (std::ranges::any_of(IgnoreKeyButton,
                                [child](SceneObject* ignored) { return ignored == child; }))
            continue;
        if (isKeyHint && child->Name() != kBackgroundFade)
            _keybuttonsComponents.emplace_back(child);
        auto* image = child->GetComponent<Engine::UI::Image>();
        if (image && child->Name() == kSurround) image->SetEnabled(false);
        PrepareForKeyboard(*child);
    }
}

void GameControllerHUD::SetButtonColor(bool darkTheme) {
    const Engine::Color color =
        darkTheme ? GameControls->DarkControlsColor : GameControls->LightControlsColor;
    for (const auto& part : _keybuttonsComponents) {
        for (auto* graphic : part->GetComponents<Engine::UI::Graphic>()) graphic->Color = color;
    }
}
