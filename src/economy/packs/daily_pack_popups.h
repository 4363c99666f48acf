#pragma once

#include <string>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/advertisement_placement.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class PackOpening;

/// Once a day the hub offers a pack of one kind for watching an advert. The popup notes the day it
/// was shown, so that the hub offers it again only on a later one.
class DailySpecialPackPopup : public Engine::Component {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    /// The advert to show, and the free tag of the reward that it grants.
    std::string PlacementName, RewardId;
    Pack::PackType RewardPackType = Pack::PackType::Daily;
    Engine::Ref<Engine::UI::Text> CashAmount, PucksAmount;
    Engine::Ref<Engine::UI::Image> PackImage, PackStripe;
    /// The watch button's three states: ready, no advert to watch, one on its way.
    ObjectRef WatchVideoGameObject, NoAdsAvailableGameObject, FetchingAdGameObject;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    ObjectRef TooManyPlayersPopup;
    Engine::Ref<Economy::PackOpening> PackOpening;

    /// Whether its advert can be watched right now.
    bool DailySpecialPackReadyToUnlockViaAd() const;
    /// For the hub: not yet shown on this day since install, and its advert is ready.
    bool IsDueToday() const;

    void OnButtonOpenPack();
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    void FillContents();
    void RefreshButton();
    void OnRewardGiven(Online::AdvertisementPlacement::AdRewardType type,
                       const std::string& identifier);
    void OnAdFinished();
    void OnPackOpeningClosed();
};

/// Tells the user that the store's daily pack can be had again for an advert, and lets them watch
/// it from here. It asks once for every pack taken: watching the daily pack sets it to ask again.
class DailyBonusReadyPopup : public Engine::Component {
public:
    static constexpr const char* kShowDailyBonusReadyPopupWhenReady =
        "ShowDailyBonusReadyPopupWhenReady";

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> TooManyPlayersPopup;
    Engine::Ref<Economy::PackOpening> PackOpening;

    /// True on a device that has never answered.
    static bool ShowDailyBonusReadyPopupWhenReady();
    static void SetShowDailyBonusReadyPopupWhenReady(bool show);
    /// For the hub: it is to ask, and the daily pack's advert is ready.
    static bool IsDue();

    void OnButtonOpenPack();
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnReward();
    void OnPackOpeningClosed();
};

}  // namespace Economy
