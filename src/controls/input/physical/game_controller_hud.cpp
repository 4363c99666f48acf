/*
 * Swaps the on-screen controls between their touch look and their key hints as the player changes
 * device. At the start it walks the tree below its object once and remembers the parts to recolour
 * and the surrounds to hide. After that, Update compares the device in use with the last one shown
 * and redraws only on a change.
 */
#include "controls/input/physical/game_controller_hud.h"

#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

namespace WexmoorGameControls {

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

// Goes through the whole tree, below matching objects too, and needs the exact name.
void ShowKeyButtons(const SceneObject& parent, bool show) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == kKeyButton) child->SetActive(show);
        ShowKeyButtons(*child, show);
    }
}

}  // namespace

void GameControllerHUD::OnStart() {
    // Any device may be picked up during a match, so the key hints are always ready.
    PrepareForKeyboard(Object());
    // The hub also sets this colour when it starts, but if that came first the list of parts was
    // still empty. It must follow PrepareForKeyboard for the same reason.
    SetButtonColor(UserSettingsAccessor::Instance().ShouldShowDarkButtons());
    ShowFor(CurrentControlDevice());
}

void GameControllerHUD::Update() {
    const auto device = CurrentControlDevice();
    if (device != _device) ShowFor(device);
}

void GameControllerHUD::ShowFor(ControlDevice device) {
    _device = device;
    const bool keys = ShowsKeys();
    ShowKeyButtons(Object(), keys);
    for (const auto& surround : _surrounds)
        if (auto* image = surround->GetComponent<Engine::UI::Image>()) image->SetEnabled(!keys);
    for (const ControllerText& wording : ControllerTextVariation) {
        wording.TextControls->SetActive(!keys);
        wording.KeyboardTextControls->SetActive(keys);
    }
    // The faceoff controls depend on the device as well, so if they are up they are chosen again.
    if (_faceoffShown) ShowFaceoffControls(true);
}

void GameControllerHUD::ShowFaceoffControls(bool show) {
    _faceoffShown = show;
    // The first entry is for keys and the rest are for touch: with keys shown only entry 0 is on,
    // without them all but entry 0, and with show false none.
    for (std::size_t i = 0; i < FaceoffControls.size(); ++i)
        FaceoffControls[i]->SetActive(show && (i == 0) == ShowsKeys());
}

void GameControllerHUD::PrepareForKeyboard(const SceneObject& parent) {
    const bool isKeyHint = Engine::Contains(parent.Name(), kKeyButton);
    for (SceneObject* child : parent.Children()) {
        // An ignored object is skipped with everything below it.
        if (std::ranges::any_of(IgnoreKeyButton,
                                [child](SceneObject* ignored) { return ignored == child; }))
            continue;
        // Only direct children of a hint are collected, and its background fade keeps its own
        // colour.
        if (isKeyHint && child->Name() != kBackgroundFade)
            _keybuttonsComponents.emplace_back(child);
        if (child->Name() == kSurround) _surrounds.emplace_back(child);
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

}  // namespace WexmoorGameControls
