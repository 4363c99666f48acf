/*
 * Runs the pause menu and applies its settings. The menu opens and closes in answer to the match's
 * pause and resume requests, so its buttons and the back key share one path. Each setter marks the
 * matching toggle, saves the value if it is new, then applies it to the running match. OnSetup
 * puts the stored values through those same setters, so the match starts out in step with them.
 */
#include "presentation/hud/pause/pause_menu.h"

#include "controls/human/human_game_controls.h"
#include "controls/human/ice_aiming.h"
#include "controls/input/control_wording.h"
#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "presentation/hud/match_hud_game.h"
#include "presentation/hud/pause/confirm_quit.h"
#include "presentation/match_presenter.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using WexmoorGameControls::HumanGameControls;
using WexmoorGameControls::IceAiming;

namespace HockeyBase {

namespace {

using AssistsLevelType = UserSettings::AssistsLevelType;

UserSettingsAccessor& Settings() {
    return UserSettingsAccessor::Instance();
}

template <class Value>
void SaveIfChanged(Value (UserSettingsAccessor::*get)() const,
                   void (UserSettingsAccessor::*set)(Value), Value value) {
    // An unchanged value is not written, so the calls from OnSetup, which pass in what is already
    // stored, cause no save.
    if ((Settings().*get)() == value) return;
    (Settings().*set)(value);
    Settings().Save();
}

/// The toggles stand in the order of the values that they choose.
template <class Value>
void SwitchOn(std::initializer_list<Engine::UI::Toggle*> toggles, Value value) {
    // The value is the index, and one beyond the list switches nothing. The toggle is set without
    // notice so that marking it does not count as the user's choice and call the setter again.
    const auto index = static_cast<std::size_t>(value);
    if (index < toggles.size()) toggles.begin()[index]->SetIsOnWithoutNotice(true);
}

// The autopilot setting picks the variant for two of the levels: Standard with autopilot gives
// "Pause/StandardControlsB", without it "Pause/StandardControlsA". Advanced has a single text.
const char* TooltipTerm() {
    switch (Settings().AssistsLevel()) {
        case AssistsLevelType::Advanced: return "Pause/AdvancedControls";
        case AssistsLevelType::Standard:
            return Settings().AssistAutopilot() ? "Pause/StandardControlsB"
                                                : "Pause/StandardControlsA";
        case AssistsLevelType::Simplified:
            return Settings().AssistAutopilot() ? "Pause/SimplifiedControlsB"
                                                : "Pause/SimplifiedControlsA";
    }
    return "";
}

}  // namespace

ENGINE_TYPE(MatchHUDPause, MatchHUDPanel)
    .Field("ContentPanel", &MatchHUDPause::ContentPanel, Engine::kRequired)
    .Field("ControlsTabHeaderButton", &MatchHUDPause::ControlsTabHeaderButton, Engine::kRequired)
    .Field("VisualsOptions", &MatchHUDPause::VisualsOptions, Engine::kRequired)
    .Field("ControlsOptions", &MatchHUDPause::ControlsOptions, Engine::kRequired)
    .Field("Low", &MatchHUDPause::Low, Engine::kRequired)
    .Field("Medium", &MatchHUDPause::Medium, Engine::kRequired)
    .Field("High", &MatchHUDPause::High, Engine::kRequired)
    .Field("VisualAssistOn", &MatchHUDPause::VisualAssistOn, Engine::kRequired)
    .Field("VisualAssistOff", &MatchHUDPause::VisualAssistOff, Engine::kRequired)
    .Field("AssistsNovice", &MatchHUDPause::AssistsNovice, Engine::kRequired)
    .Field("AssistsIntermediate", &MatchHUDPause::AssistsIntermediate, Engine::kRequired)
    .Field("AssistsPro", &MatchHUDPause::AssistsPro, Engine::kRequired)
    .Field("DarkButtonsOn", &MatchHUDPause::DarkButtonsOn, Engine::kRequired)
    .Field("DarkButtonsOff", &MatchHUDPause::DarkButtonsOff, Engine::kRequired)
    .Field("Tooltip", &MatchHUDPause::Tooltip, Engine::kRequired)
    .Field("ResumeKeys", &MatchHUDPause::ResumeKeys)
    .Method("OnResumeButton", &MatchHUDPause::OnResumeButton)
    .Method("OnExitButton", &MatchHUDPause::OnExitButton)
    .Method("OnTabVisualsPressed", &MatchHUDPause::OnTabVisualsPressed)
    .Method("OnTabControlsPressed", &MatchHUDPause::OnTabControlsPressed)
    .Method("ChooseCamera", &MatchHUDPause::ChooseCamera)
    .Method("SetEnableVisualAssist", &MatchHUDPause::SetEnableVisualAssist)
    .Method("SetAssistsLevel", &MatchHUDPause::SetAssistsLevel)
    .Method("SetEnableDarkButtons", &MatchHUDPause::SetEnableDarkButtons);

void MatchHUDPause::OnSetup() {
    // Both lookups come before the setters below, which use the results. Inactive objects are
    // searched as well, so aiming that is switched off at this point is still found. Either result
    // may be null, and the code that uses them checks.
    _iceAiming = Engine::Scenes::FindComponent<IceAiming>(Engine::Inactive::Include);
    _humanGameControls = _match->FindObserver<HumanGameControls>();

    ChooseCamera(Settings().GameCamera());
    SetEnableVisualAssist(Settings().EnableVisualAssist());
    SetAssistsLevel(Settings().AssistsLevel());
    SetEnableDarkButtons(Settings().ShouldShowDarkButtons());

    _match->OnPauseRequest.Add(this, &MatchHUDPause::OnPauseRequest);
    _match->OnResumeRequest.Add(this, &MatchHUDPause::OnResumeRequest);
    // The menu starts on the visuals tab, which is the one that stays reachable when the header of
    // the controls tab is hidden.
    ShowTab(false);
    // The tutorial teaches one way of playing, and is not to be changed under the user.
    ControlsTabHeaderButton->SetActive(UserStatsAccessor::Instance().MatchesStarted() > 0);
}

// The pad's pause button only opens the menu, so its way back is shown to keys and pads, and only
// while they are what the user plays with.
void MatchHUDPause::Update() {
    if (!ResumeKeys || !ContentPanel->IsActiveSelf()) return;
    const bool keys =
        WexmoorGameControls::CurrentControlDevice() != WexmoorGameControls::ControlDevice::Touch;
    // This runs every frame, so the object is switched only when the answer differs from its
    // present state.
    if (ResumeKeys->IsActiveSelf() != keys) ResumeKeys->SetActive(keys);
}

void MatchHUDPause::OnPauseRequest() {
    // Only the toggles follow the camera in use: opening the menu changes no setting.
    SwitchOn({Medium, Low, High}, PresenterOf(*_match).CameraFollowType);
    // Asked again from the quit dialog, it goes back to the menu rather than open it beneath.
    dynamic_cast<MatchHUDGame&>(*_matchHUD).ConfirmQuit->SetMenuActive(false);
    ContentPanel->SetActive(true);
    // The user's controls stay off until a resume request. Going to the quit dialog and back does
    // not turn them on.
    if (_humanGameControls) _humanGameControls->Object().SetActive(false);
    // The snapshot must precede the call below. That call passes the stored level, so it saves
    // nothing and only refreshes the toggle and the tooltip.
    Settings().SnapshotCurrentKeyValuePairControlsData();
    // The first snapshot can change both the level and what it does.
    SetAssistsLevel(Settings().AssistsLevel());
}

void MatchHUDPause::OnResumeRequest() {
    ContentPanel->SetActive(false);
    if (_humanGameControls) _humanGameControls->Object().SetActive(true);
}

// Only raises the request. OnResumeRequest then closes the menu and restores the controls, just as
// it does when something else resumes the match.
void MatchHUDPause::OnResumeButton() {
    _match->OnResumeRequest();
}

// The cast to a reference throws std::bad_cast if the display is not a MatchHUDGame, so this menu
// can only work within one.
void MatchHUDPause::OnExitButton() {
    ContentPanel->SetActive(false);
    dynamic_cast<MatchHUDGame&>(*_matchHUD).ConfirmQuit->SetMenuActive(true);
}

void MatchHUDPause::ShowTab(bool isControls) {
    VisualsOptions->SetActive(!isControls);
    ControlsOptions->SetActive(isControls);
}

void MatchHUDPause::ChooseCamera(FollowType type) {
    // The list follows the values of the camera type and not the order of quality: 0 is Medium, 1
    // is Low and 2 is High. Keep it the same as in OnPauseRequest.
    SwitchOn({Medium, Low, High}, type);
    SaveIfChanged(&UserSettingsAccessor::GameCamera, &UserSettingsAccessor::SetGameCamera, type);
    // Applied even when nothing was saved. The camera in use can differ from the stored one, and
    // choosing the stored one must still switch to it.
    PresenterOf(*_match).SetFollowCamera(Settings().GameCamera());
}

void MatchHUDPause::SetEnableVisualAssist(bool enabled) {
    // The off toggle comes first because false converts to index 0 and true to 1.
    SwitchOn({VisualAssistOff, VisualAssistOn}, enabled);
    SaveIfChanged(&UserSettingsAccessor::EnableVisualAssist,
                  &UserSettingsAccessor::SetEnableVisualAssist, enabled);
    // One setting drives all three aiming lines and the puck's highlight. Either part is skipped
    // if its object is absent.
    if (_iceAiming)
        _iceAiming->ShowChaseLine = _iceAiming->ShowShotLine = _iceAiming->ShowPassLine = enabled;
    if (_match && _match->GetPuck()) _match->GetPuck()->SetEnableHighlight(enabled);
}

void MatchHUDPause::SetAssistsLevel(AssistsLevelType level) {
    SwitchOn({AssistsNovice, AssistsIntermediate, AssistsPro}, level);
    SaveIfChanged(&UserSettingsAccessor::AssistsLevel, &UserSettingsAccessor::SetAssistsLevel,
                  level);
    // Must follow the save, because the tooltip is chosen from the stored level and not from the
    // argument.
    UpdateTooltipText();
}

void MatchHUDPause::SetEnableDarkButtons(bool enabled) {
    SwitchOn({DarkButtonsOff, DarkButtonsOn}, enabled);
    SaveIfChanged(&UserSettingsAccessor::ShouldShowDarkButtons,
                  &UserSettingsAccessor::SetShouldShowDarkButtons, enabled);
    // The colour can be applied at once only if the human controls were found and have their game
    // controls. Otherwise the choice is just saved.
    if (auto* hub = _humanGameControls ? _humanGameControls->GetGameControls() : nullptr) {
        hub->SetButtonsColor(Settings().ShouldShowDarkButtons());
    }
}

void MatchHUDPause::UpdateTooltipText() {
    Tooltip->SetTerm(TooltipTerm());
}

}  // namespace HockeyBase
