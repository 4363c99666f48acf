/*
 * Decides frame by frame whether to ask for a rating, puts the prompt up and takes it down, and
 * records the outcome. The manager holds the prompt object and the active flag, and the menu's
 * buttons and back keys call into it. Counts and times live in the stats object, which
 * OnCreateService must make before updates or prompts run.
 */
#include "online/rate_and_share/rate_and_share_manager.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/text/strings.h"
#include "engine/ui/navigator.h"
#include "sdk/community/device/app_rate.h"
#include "shell/link_opener.h"

using Shell::LinkOpener;

namespace WexmoorGames::RateAndShare {

ENGINE_TYPE(RateAndShareManager, Engine::Component)
    .Field("MinMinutesSinceInstall", &RateAndShareManager::MinMinutesSinceInstall)
    .Field("MinMinutesSinceSessionStart", &RateAndShareManager::MinMinutesSinceSessionStart)
    .Field("MinSessionCount", &RateAndShareManager::MinSessionCount)
    .Field("MinCustomEventCount", &RateAndShareManager::MinCustomEventCount)
    .Field("MaxPromptsPerVersion", &RateAndShareManager::MaxPromptsPerVersion)
    .Field("MinMinutesBetweenPrompts", &RateAndShareManager::MinMinutesBetweenPrompts)
    .Field("AutoShowRatePrompt", &RateAndShareManager::AutoShowRatePrompt)
    .Field("AppleAppID", &RateAndShareManager::AppleAppID)
    .Field("GooglePlayUrl", &RateAndShareManager::GooglePlayUrl)
    .Field("PromptMenu", &RateAndShareManager::PromptMenu)
    .Field("kiOSTemplateReviewURL", &RateAndShareManager::kiOSTemplateReviewURL)
    .Field("kiOSTemplateReviewURLiOS7", &RateAndShareManager::kiOSTemplateReviewURLiOS7)
    .Field("kiOSTemplateReviewURLiOS8", &RateAndShareManager::kiOSTemplateReviewURLiOS8)
    .Method("ForceDisplay", &RateAndShareManager::ForceDisplay);
ENGINE_TYPE(RatePromptMenu, Engine::Component)
    .Method("OnNotNowPressed", &RatePromptMenu::OnNotNowPressed)
    .Method("OnRateAppPressed", &RatePromptMenu::OnRateAppPressed);

void RateAndShareManager::OnCreateService() {
    _stats = std::make_unique<RateAndShareStats>();
    _stats->HandleNewSession();
}

// The order matters: the stats come first so that the criteria see a session that has just begun,
// and the permission is cleared only after the test, so each grant serves one update.
void RateAndShareManager::Update() {
    _stats->Update();
    ShowPromptIfRequired();
    _showPromptAllowed = false;
    if (Engine::Input::KeyDown(Engine::Key::Escape)) HidePromptForRating();
}

void RateAndShareManager::IncrementCustomEvent() {
    if (_stats) _stats->HandleIncrementCustomEvent();
}

void RateAndShareManager::ShowPromptIfRequired() {
    // Forcing overrides the criteria but not the permission. The flag therefore stays set until an
    // update that may show the prompt.
    if (CriteriaMet() && (_showPromptAllowed || AutoShowRatePrompt)) {
        ShowPromptForRating();
        _forceShowFlag = false;
    }
}

bool RateAndShareManager::CriteriaMet() const {
    if (_forceShowFlag) return true;
    if (!_stats || _stats->HasRatedThisVersion()) return false;
    // With the default of 1080 minutes this is 64800 seconds, or 18 hours. The cast comes before
    // the product so that a large setting cannot overflow an int.
    if (_stats->SecondsSincePromptShown() <
        static_cast<int64_t>(MinMinutesBetweenPrompts) * kSecondsPerMinute)
        return false;
    // With the default of 3, counts 0 to 2 pass. The count returns to 0 when a new version is
    // first run.
    if (_stats->PromptCount() >= MaxPromptsPerVersion) return false;
    if (_stats->SecondsSinceInstall() <
        static_cast<int64_t>(MinMinutesSinceInstall) * kSecondsPerMinute)
        return false;
    return _stats->SecondsSinceSessionStart() >=
               static_cast<int64_t>(MinMinutesSinceSessionStart) * kSecondsPerMinute &&
           _stats->SessionCount() >= MinSessionCount &&
           _stats->CustomEventCount() >= MinCustomEventCount;
}

void RateAndShareManager::ShowPromptForRating() {
    // Keeps a prompt that is already up from being counted and instantiated a second time.
    if (_ratingPromptActive) return;
    _stats->HandlePromptShown();
    _prompt = PromptMenu.empty() ? nullptr : &Engine::Instantiate(PromptMenu);
    _ratingPromptActive = true;
}

// Can be called with no prompt up, which happens when Escape reaches both the manager and the
// menu.
void RateAndShareManager::HidePromptForRating() {
    if (_ratingPromptActive && _prompt) Engine::Destroy(_prompt.Get());
    _prompt = nullptr;
    _ratingPromptActive = false;
}

// Choosing to rate is what gets recorded, not the result in the store, and it ends unforced
// prompts for this version.
void RateAndShareManager::RateApp() {
    _stats->HandleRatedApp();
    // The store's own page; on a desktop the local store records the visit.
    Tolvane::Experience::AppRate::ShowAppReviewPage();
    if (!GooglePlayUrl.empty()) LinkOpener::OpenLink(GooglePlayUrl);
}

std::string RateAndShareManager::getiOSUrl(const std::string& appID) const {
    // With the id "42", a template ending in "idAPP_ID" ends in "id42"; an empty id returns the
    // template unchanged.
    return appID.empty() ? kiOSTemplateReviewURL
                         : Engine::ReplaceAll(kiOSTemplateReviewURL, "APP_ID", appID);
}

void RatePromptMenu::Update() {
    // Escape, B and Back answer "not now", and only that: the screen beneath stays as it was.
    const bool back =
        Engine::Input::KeyDown(Engine::Key::Escape) || Engine::Input::KeyDown(Engine::Key::PadB);
    if (back)
        if (auto* manager = RateAndShareManager::Instance()) manager->HidePromptForRating();
}

void RatePromptMenu::TakeBackKey(bool take) {
    // The exchange stores the new state and reports only a real change, so repeated calls with the
    // same value send one note.
    if (std::exchange(_backTaken, take) != take) Engine::UI::NoteBackTaken(take);
}

void RatePromptMenu::OnNotNowPressed() {
    if (auto* manager = RateAndShareManager::Instance()) manager->HidePromptForRating();
}

void RatePromptMenu::OnRateAppPressed() {
    auto* manager = RateAndShareManager::Instance();
    if (!manager) return;
    manager->HidePromptForRating();
    manager->RateApp();
}

}  // namespace WexmoorGames::RateAndShare
