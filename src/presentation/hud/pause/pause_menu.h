#pragma once

#include "presentation/hud/match_hud_panel.h"
#include "shell/settings/user_settings.h"

namespace Engine::UI {
class Toggle;
}

namespace WexmoorGameControls {
class HumanGameControls;
class IceAiming;
}  // namespace WexmoorGameControls

namespace HockeyBase {

/// The pause menu. Its options take effect, and are saved, at once.
class MatchHUDPause : public MatchHUDPanel {
public:
    using ToggleRef = Engine::Ref<Engine::UI::Toggle>;
    using FollowType = Shell::CameraFollowType;
    using AssistsLevelType = Shell::UserSettings::AssistsLevelType;

    ObjectRef ContentPanel;
    ObjectRef ControlsTabHeaderButton;
    ObjectRef VisualsOptions, ControlsOptions;
    ToggleRef Low, Medium, High;
    ToggleRef VisualAssistOn, VisualAssistOff;
    ToggleRef AssistsNovice, AssistsIntermediate, AssistsPro;
    ToggleRef DarkButtonsOn, DarkButtonsOff;
    TextRef Tooltip;       ///< describes the chosen assist level
    ObjectRef ResumeKeys;  ///< optional; shown on a device with a keyboard

    void OnResumeButton();
    void OnExitButton();

    // For the toggles, as they go on.
    void OnTabVisualsPressed() { ShowTab(false); }
    void OnTabControlsPressed() { ShowTab(true); }
    void ChooseCamera(FollowType type);
    void SetEnableVisualAssist(bool enabled);
    void SetAssistsLevel(AssistsLevelType level);
    void SetEnableDarkButtons(bool enabled);

private:
    void OnSetup() override;
    void Update() override;
    void OnPauseRequest();
    void OnResumeRequest();

    void ShowTab(bool isControls);
    void UpdateTooltipText();

    Engine::Ref<WexmoorGameControls::IceAiming> _iceAiming;
    Engine::Ref<WexmoorGameControls::HumanGameControls> _humanGameControls;
};
}  // namespace HockeyBase
