#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/service.h"
#include "online/rate_and_share/rate_and_share_stats.h"

namespace WexmoorGames::RateAndShare {

/// Asks the user to rate the game in the store, once the game has been played long enough and at
/// a moment the game allows (the hub allows one each time it refreshes): at most a few times a
/// version, and hours apart.
class RateAndShareManager : public Engine::Service<RateAndShareManager> {
public:
    static constexpr int kSecondsPerMinute = 60;

    int MinMinutesSinceInstall = 10;
    int MinMinutesSinceSessionStart = 5;
    int MinSessionCount = 0;
    int MinCustomEventCount = 0;
    int MaxPromptsPerVersion = 3;
    int MinMinutesBetweenPrompts = 1080;
    bool AutoShowRatePrompt = false;
    std::string AppleAppID;
    /// The store's review page, opened by "rate".
    std::string GooglePlayUrl;
    /// The prompt menu's template.
    std::string PromptMenu;
    /// The other store's review page, with "APP_ID" in place of the game's id there.
    std::string kiOSTemplateReviewURL;
    std::string kiOSTemplateReviewURLiOS7;
    std::string kiOSTemplateReviewURLiOS8;

    void ForceDisplay() { _forceShowFlag = true; }
    void AllowShowPromptThisFrame() { _showPromptAllowed = true; }
    void IncrementCustomEvent();
    void ShowPromptForRating();
    void HidePromptForRating();
    void RateApp();
    bool IsPromptActive() const { return _ratingPromptActive; }
    void ShowPromptIfRequired();
    bool CriteriaMet() const;
    std::string getiOSUrl(const std::string& appID) const;
    const RateAndShareStats& Stats() const { return *_stats; }

private:
    void OnCreateService() override;
    void Update() override;

    std::unique_ptr<RateAndShareStats> _stats;
    bool _forceShowFlag = false, _showPromptAllowed = false, _ratingPromptActive = false;
    Engine::Ref<Engine::SceneObject> _prompt;
};

/// The prompt's buttons. Shown over every screen, it takes the back key from the screen beneath.
class RatePromptMenu : public Engine::Component {
public:
    void OnNotNowPressed();
    void OnRateAppPressed();

private:
    void OnEnable() override { TakeBackKey(true); }
    void OnDisable() override { TakeBackKey(false); }
    void Update() override;
    void TakeBackKey(bool take);

    bool _backTaken = false;
};

}  // namespace WexmoorGames::RateAndShare
