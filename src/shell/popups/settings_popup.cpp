/*
 * Fills the settings popup from the stored settings, the current language and the consent state
 * when it is enabled, and carries each change back as the player makes it. Populate sets the
 * toggles, and the handlers compare the incoming value with the stored one, so a toggle that is
 * merely being filled in writes nothing. Sound and statistics are saved at once, while a new
 * language also rebuilds the texts with placeholders. The sign-in button is refreshed from Update,
 * because the scores service can change its state while the popup is open.
 */
#include "shell/popups/settings_popup.h"

#include <spawn.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/application.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "sdk/community/device/capabilities.h"
#include "sdk/community/social/scores_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/core/cloud_services.h"
#include "shell/debug/debug_access.h"
#include "shell/game_sound.h"
#include "shell/link_opener.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/language_choice.h"
#include "shell/settings/privacy_consent.h"
#include "shell/settings/user_settings_accessor.h"

namespace Shell {

using Engine::Localization::Translate;

ENGINE_ENUM(SettingsPopup::TabType).Values({"General", "Credits", "Social"});

// Only MenuNavigation is required. The code below tests the other references before it uses them,
// so a layout may leave those out.
ENGINE_TYPE(SettingsPopup, Engine::Component)
    .Field("MenuNavigation", &SettingsPopup::MenuNavigation, Engine::kRequired)
    .Field("UserId", &SettingsPopup::UserId)
    .Field("Credits", &SettingsPopup::Credits)
    .Field("SendStats", &SettingsPopup::SendStats)
    .Field("Sound", &SettingsPopup::Sound)
    .Field("MoreGames", &SettingsPopup::MoreGames)
    .Field("Achievements", &SettingsPopup::Achievements)
    .Field("Leaderboards", &SettingsPopup::Leaderboards)
    .Field("PrivacyPolicyContainer", &SettingsPopup::PrivacyPolicyContainer)
    .Field("SendStatsContainer", &SettingsPopup::SendStatsContainer)
    .Field("GooglePlayButton", &SettingsPopup::GooglePlayButton)
    .Field("GooglePlayText", &SettingsPopup::GooglePlayText)
    .Field("Tabs", &SettingsPopup::Tabs)
    .Field("LanguageToggles", &SettingsPopup::LanguageToggles)
    .Field("LanguageNames", &SettingsPopup::LanguageNames)
    .Field("ShowCapabilities", &SettingsPopup::ShowCapabilities)
    .Field("MoreGamesUrl", &SettingsPopup::MoreGamesUrl)
    .Method("OnCloseButton", &SettingsPopup::OnCloseButton)
    .Method("GoToMoreGames", &SettingsPopup::GoToMoreGames)
    .Method("GoToAchievements", &SettingsPopup::GoToAchievements)
    .Method("GoToLeaderboards", &SettingsPopup::GoToLeaderboards)
    .Method("OnSendStats", &SettingsPopup::OnSendStats)
    .Method("OnEnableSound", &SettingsPopup::OnEnableSound)
    .Method("OnPrivacyPolicyPressed", &SettingsPopup::OnPrivacyPolicyPressed)
    .Method("ToggleLanguage", &SettingsPopup::ToggleLanguage)
    .Method("OnLogInOut", &SettingsPopup::OnLogInOut);

namespace {

using Tolvane::Social::SocialServices;

// Without a cloud id this is an empty text, so the placeholder disappears from the sentence
// instead of showing as {UserID}.
std::string DisplayUserId() {
    return Tolvane::Cloud::CloudServices::DisplayUID().value_or("");
}

// Tests the device's capability flags against a table and joins the names found in the order of
// that table, not of the flag values. A device with a mouse and a touch screen gives "TouchScreen,
// Mouse"; one with none of the five gives an empty text.
std::string CapabilityNames() {
    using Capability = Tolvane::Device::Capabilities::DeviceCapability;
    constexpr std::pair<Capability, const char*> kNames[] = {
        {Capability::Keyboard, "Keyboard"},   {Capability::TouchScreen, "TouchScreen"},
        {Capability::Mouse, "Mouse"},         {Capability::Accelerometer, "Accelerometer"},
        {Capability::Gyroscope, "Gyroscope"},
    };
    const auto available = static_cast<int>(Tolvane::Device::Capabilities::AvailableCapabilities());
    std::string names;
    for (const auto& [flag, name] : kNames) {
        if ((available & static_cast<int>(flag)) == 0) continue;
        // The separator goes before every name but the first, so none is left at the end.
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace

void SettingsPopup::OnEnable() {
    Populate();
}

void SettingsPopup::Update() {
    UpdateGooglePlayButton();
}

void SettingsPopup::Populate() {
    // Must be set before the toggle below is switched on: ToggleLanguage returns early for the
    // current language, so filling the popup does not choose a language again.
    _currentLanguage = Engine::Localization::Language();
    const auto found = std::ranges::find(LanguageNames, _currentLanguage);
    const auto index = static_cast<std::size_t>(found - LanguageNames.begin());
    // The two lists are matched by index but may differ in length or hold an empty reference. In
    // those cases, or for a language not in the list, no toggle is touched.
    if (found != LanguageNames.end() && index < LanguageToggles.size() && LanguageToggles[index])
        LanguageToggles[index]->SetIsOn(true);

    const bool inEU = PrivacyConsent::Answer().InEU();
    // The containers are switched as a pair, so exactly one of them is active. If either is
    // missing, both stay as the scene has them.
    if (SendStatsContainer && PrivacyPolicyContainer) {
        SendStatsContainer->SetActive(!inEU);
        PrivacyPolicyContainer->SetActive(inEU);
    }
    UpdateCreditsText();
    UpdateUserIdText();
    // The handlers that these call change nothing, since the values are the same.
    const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (SendStats) SendStats->SetIsOn(settings.SendStats());
    if (Sound) Sound->SetIsOn(settings.SoundOn());
}

// Rebuilds the whole text from its translation, as the placeholders are gone once they are
// replaced. It therefore has to run again after a change of language.
void SettingsPopup::UpdateCreditsText() {
    if (!Credits) return;
    std::string credits =
        Engine::ReplaceAll(Translate("Settings/CreditList"), "{UserID}", DisplayUserId());
    credits =
        Engine::ReplaceAll(credits, "{VersionNumber}", std::string(Engine::Application::kVersion));
    if (ShowCapabilities || DebugAccess::Answer().Granted())
        credits += "\n Capabilities \n" + CapabilityNames();
    Credits->SetValue(credits);
}

// Without a scores service the button keeps the state it has in the scene; this method only ever
// activates it. The label is translated anew on each call, so it follows both signing in and a
// change of language.
void SettingsPopup::UpdateGooglePlayButton() {
    const auto scores = SocialServices::PrimaryScoresService();
    if (!scores || !GooglePlayButton) return;
    GooglePlayButton->SetActive(true);
    if (GooglePlayText)
        GooglePlayText->SetValue(
            Translate(scores->IsAuthenticated() ? "Generic/SignOut" : "Generic/SignIn"));
}

void SettingsPopup::OnCloseButton() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void SettingsPopup::GoToMoreGames() {
    LinkOpener::OpenLink(MoreGamesUrl);
}

void SettingsPopup::GoToAchievements() {
    const auto scores = SocialServices::PrimaryScoresService();
    if (!scores) return;
    if (!scores->IsAuthenticated()) scores->Authenticate(true);
    scores->DisplayAchievements();
}

void SettingsPopup::GoToLeaderboards() {
    const auto scores = SocialServices::PrimaryScoresService();
    if (!scores) return;
    if (!scores->IsAuthenticated()) scores->Authenticate(true);
    scores->DisplayLeaderboards();
}

void SettingsPopup::OnSendStats(bool on) {
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    // Stops the call that Populate causes, and with it a needless save.
    if (on == settings.SendStats()) return;
    settings.SetSendStats(on);
    settings.Save();
}

void SettingsPopup::OnEnableSound(bool on) {
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (on == settings.SoundOn()) return;
    settings.SetSoundOn(on);
    settings.Save();
    // Reached only when the value changes. The setting is stored as "on" but the sound takes
    // "muted", hence the negation.
    GameSound::Answer().SetMuted(!on);
}

void SettingsPopup::OnPrivacyPolicyPressed() {
    PrivacyConsent::Answer().ShowPromptForConsent();
}

void SettingsPopup::ToggleLanguage(int index) {
    // The index comes from outside, so it is checked against the names before it is converted to
    // an unsigned type.
    if (index < 0 || index >= std::ssize(LanguageNames)) return;
    const std::string& language = LanguageNames[static_cast<std::size_t>(index)];
    if (language == _currentLanguage) return;
    LanguageChoice::Choose(language);
    // Read back instead of copied from the list, so that it holds the language really in use after
    // the choice.
    _currentLanguage = Engine::Localization::Language();
    UpdateCreditsText();
    UpdateUserIdText();
}

void SettingsPopup::UpdateUserIdText() {
    if (UserId)
        UserId->SetValue(
            Engine::ReplaceAll(Translate("Settings/UserID"), "{UserID}", DisplayUserId()));
}

// Leaves the label alone, since the next Update reads the new state from the service.
void SettingsPopup::OnLogInOut() {
    const auto scores = SocialServices::PrimaryScoresService();
    if (!scores) return;
    scores->IsAuthenticated() ? scores->Unauthenticate() : scores->Authenticate(true);
}

}  // namespace Shell
