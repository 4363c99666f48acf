#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "online/adverts/ad_provider.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine {
class SceneObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Economy {

class CurrencyReceivedPopup;
class FreeRewardRow;
class FreeRewardShortTerm;
class PackOpening;

/// The free-rewards ladder, opened from the hub: a row for each reward, each claimed by watching an
/// advert, and the short-term reward beside them.
class FreeRewardsPopup : public Engine::Component {
public:
    static constexpr const char* kAdLocation = "FreeRewardPopup";

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::SceneObject> RewardRowsContainer;
    Engine::Ref<FreeRewardRow> RewardRowPrefab;
    Engine::Ref<Engine::UI::Text> ResetTimerText;
    Engine::Ref<FreeRewardShortTerm> FreeRewardShortTerm;
    Engine::Ref<CurrencyReceivedPopup> CurrencyReceivedPopup;
    Engine::Ref<PackOpening> PackOpening;

    bool MostRecentRewardedAdWasShortTerm = false;

    /// A watch button was pressed: shows the placement's advert.
    void WatchAdvert(const std::string& placementName, bool shortTerm);
    void RefreshTimer();
    /// Through the navigation, so that the popup before it comes back.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardGranted(Online::AdvertisementPlacement* placement);
    void ClaimRow();
    void ClaimShortTerm();
    /// After a pack claimed here has been shown, while the ladder has more to give.
    void ComeBackAfterPack();

    std::vector<Engine::Ref<FreeRewardRow>> _rewardRows;
};

}  // namespace Economy
