#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/core/data_object.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Economy {

class CurrencyReceivedPopup;
class FreeRewardConfiguration;

/// Promotes another of our games from the hub, within the dates and limits of live values, and
/// pays a one-time reward once the user has followed its store link.
class GamesAdvertPopup : public Engine::Component {
public:
    static constexpr const char* kPersistentFileName = "GameAdvertKR37";

    /// Saved as "GameAdvertKR37". Times are whole seconds since 2001 by the device's clock.
    class GameAdvertData : public Tolvane::Cloud::CloudSaveData::IDataObject {
    public:
        std::int64_t LastShownSeconds = -1;
        int NumberOfTimesShown = 0;
        bool DownloadPressed = false;
        bool RewardReceived = false;

        void InitialiseToDefaults(Engine::Component* parent) override;
    };

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<CurrencyReceivedPopup> CurrencyReceivedPopup;
    std::string StoreURL;
    Engine::Ref<Engine::SceneObject> RewardContent;
    Engine::Ref<Engine::UI::Text> RewardsAmount;
    Engine::Ref<Engine::UI::Image> RewardCurrencyIcon;
    // The live values it reads.
    std::string AdvertEnabled = "advertPopupEnabled";
    std::string MinimumDaysKey, MinimumMatchesKey, MaximumTimesToShowKey, ShowRewardKey,
        IntervalKey;
    std::string InstalledStartDay = "advertInstalledStartDay";
    std::string InstalledEndDay = "advertInstalledEndDay";
    std::string RewardEconomyName;
    bool CheckInstalledDayRange = true;

    bool ShouldShowPopup();
    void Init();
    void AwardRewards();
    /// The download button.
    void GoToStore();
    /// The cancel button.
    void Close();
    static std::int64_t SecondsSince2001();

private:
    void OnEnable() override;
    std::shared_ptr<GameAdvertData> Data() const;

    bool _initialised = false, _advertEnabled = false, _rewardsEnabled = false;
    int _minDaysPlayed = 0, _minMatchesPlayed = 0, _maxTimesToShow = 1, _minIntervalSeconds = 3600;
    int _installedStartDay = 0, _installedEndDay = 0;
    std::int64_t _currentDaysSince2001 = 0;
    Engine::Ref<FreeRewardConfiguration> _configuration;
};

}  // namespace Economy
