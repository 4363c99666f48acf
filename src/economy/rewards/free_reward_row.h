#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Economy {

class FreeRewardsPopup;

/// Shows one of a watch button's states: the advert is loading, ready, or there is none.
void ShowWatchState(const std::string& placementName, Engine::SceneObject* watch,
                    Engine::SceneObject* noAds, Engine::SceneObject* fetching);

/// One row of the free-rewards ladder.
class FreeRewardRow : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> CollectedGameObject, WatchVideoGameObject,
        WatchVideoLockedGameObject, NoAdsAvailableGameObject, FetchingAdGameObject;
    Engine::Ref<Engine::UI::Image> RowIcon, RowIconLarge;
    Engine::Ref<Engine::UI::Text> RewardValue;
    Engine::Ref<Engine::SceneObject> OpenImmediately;  ///< optional: shown on pack rows

    void Initialise(FreeRewardsPopup& popup, int rowNumber);
    void Refresh();
    void OnWatchPressed();

private:
    Engine::Ref<FreeRewardsPopup> _freeRewardsPopup;
    int _rowNumber = 0;
};

/// The short-term reward beside the ladder.
class FreeRewardShortTerm : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> WatchVideoGameObject, NoAdsAvailableGameObject,
        FetchingAdGameObject;
    Engine::Ref<Engine::SceneObject> AvailableInGameObject;  ///< once collected
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Ref<Engine::UI::Text> RewardValue, RewardName;

    void Initialise(FreeRewardsPopup& popup);
    void Refresh();
    void OnWatchPressed();

private:
    Engine::Ref<FreeRewardsPopup> _freeRewardsPopup;
};

}  // namespace Economy
