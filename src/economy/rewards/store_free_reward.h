#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class LayoutElement;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Online {
class AdvertisementPlacement;
}  // namespace Online

namespace Economy {

class CurrencyReceivedPopup;
class FreeRewardConfiguration;
class PackOpening;

/// One reward of the store's strip of free rewards.
class StoreFreeRewardItem : public Engine::Component {
public:
    enum class RewardState { Inactive, Active, Claimed, Hidden };

    /// The look of the item in one state.
    struct RewardItemState {
        Engine::Ref<Engine::SceneObject> Container;
        Engine::Ref<Engine::UI::Image> Icon;
        Engine::Ref<Engine::UI::Text> Description, Amount;
        int PreferredWidth = 100;
    };

    RewardItemState ActiveState, ClaimedState, InactiveState;
    Engine::Ref<Engine::UI::LayoutElement> Layout;

    void Initialise(int rowNumber);
    void SetState(RewardState state);
    RewardState State() const { return _state; }
    void RefreshNumberAndIcon(const FreeRewardConfiguration* configuration);

private:
    int _rowNumber = 0;
    RewardState _state = RewardState::Inactive;
};

/// The free-rewards ladder again, in the store: a strip of its rewards and one watch button for
/// the next of them.
class StoreFreeReward : public Engine::Component {
public:
    static constexpr const char* kAdLocation = "FreeRewardPopup";

    Engine::Ref<CurrencyReceivedPopup> CurrencyReceivedPopup;
    Engine::Ref<PackOpening> PackOpening;
    Engine::Ref<Engine::SceneObject> AllClaimedGameObject, ClaimedTextGameObject,
        WatchVideoGameObject, WatchVideoLockedGameObject, NoAdsAvailableGameObject,
        FetchingAdGameObject;
    std::vector<Engine::Ref<StoreFreeRewardItem>> RewardItems;
    Engine::Ref<Engine::UI::Text> ClaimedText, ResetTimerText;

    FreeRewardConfiguration& GetConfiguration(int index) const;
    bool IsAdAvailable(int index) const;
    static std::string GetAdPlacementName(int index);
    int RewardIndex() const { return _rewardIndex; }

    void OnWatchVideoPressed();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCurrentRewardIndex();
    void OnRewardedAdGaveReward(Online::AdvertisementPlacement* placement);
    void OnNonShortTermRewardedAdSuccessfullyCompleted();

    int _rewardIndex = 0;
};

/// The store's panel for the short-term reward, claimed there without an advert.
class StoreFreeRewardShortTerm : public Engine::Component {
public:
    Engine::Ref<CurrencyReceivedPopup> CurrencyReceivedPopup;
    Engine::Ref<PackOpening> PackOpening;
    Engine::Ref<Engine::SceneObject> ItemGameObject, PackGameObject, ClaimedGameObject;
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Ref<Engine::UI::Text> RewardName, RewardValue, PackName;

    void Refresh();
    void OnClaimPressed();

private:
    void OnEnable() override;
};

}  // namespace Economy
