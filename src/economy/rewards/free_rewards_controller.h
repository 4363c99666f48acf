#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/packs/pack.h"
#include "engine/core/ref.h"
#include "engine/scene/service.h"
#include "sdk/core/data_object.h"
#include "sdk/core/data_object_manager.h"

namespace Economy {

class FreeRewardConfiguration;

/// The daily ladder of free rewards, each row claimed by watching an advert, and one short-term
/// reward beside it. A regenerating currency keeps the day: its balance is 1 when a new ladder may
/// be drawn, and the first claim of a ladder spends it.
class FreeRewardsController : public Engine::Service<FreeRewardsController> {
public:
    static constexpr const char* kFilename = "FreeRewards";
    static constexpr float kSecondsBetweenLooks = 1;  ///< real seconds between cycle checks

    /// The candidates of one row.
    struct FreeRewardConfigurationSet {
        std::vector<Engine::Ref<FreeRewardConfiguration>> Configuration;
    };

    /// Saved as "FreeRewards".
    class ProgressData : public Tolvane::Cloud::CloudSaveData::IDataObject {
    public:
        std::optional<int> CurrentCompletedRow;  ///< the last row claimed this cycle
        std::vector<int> RandomEntryIndices;     ///< the candidate chosen for each row
        int DaysSinceInstallWhenPopupLastShown = 0;
        Pack::PackType CurrentPackType = Pack::PackType::Club;  ///< `Free` or `Club`
        bool ShortTermRewardFirstTimeInitialised = false;
        bool ShortTermRewardCollected = false;
        std::string ShortTermRewardName;
        int DailySpecialPackPopupLastShown = -1;

        void InitialiseToDefaults(Engine::Component* parent) override;
    };

    std::vector<FreeRewardConfigurationSet> Configurations;
    Engine::Ref<FreeRewardConfiguration> ShortTermFreeContractsConfiguration;
    Engine::Ref<FreeRewardConfiguration> ShortTermFreeTrainingConfiguration;

    /// An index outside the rows is a programming error.
    FreeRewardConfiguration& GetRewardRowConfiguration(int rowIndex) const;
    FreeRewardConfiguration& GetShortTermRewardConfiguration() const;
    bool HasShortTermRewardAvailable() const { return !_progress->ShortTermRewardCollected; }
    bool HasAllRewardsAvailable() const { return !_progress->CurrentCompletedRow; }
    bool HasRewardsAvailable() const;
    int RewardRowCount() const { return static_cast<int>(Configurations.size()); }
    Pack::PackType PackType() const { return _progress->CurrentPackType; }
    ProgressData& Progress() const { return *_progress; }
    bool IsInitialised() const { return _initialised; }

    bool IsAdAvailable(const std::string& placementName) const;
    bool HasCurrencyRewardAvailable(const std::string& currencyId) const;
    static std::string PlacementNameForRow(int row);

    void ResetProgress();
    void ResetShortTermProgress();
    void Load();
    void Save();
    /// Advances the ladder by one row; the first claim of a cycle spends the day's currency.
    void AdvanceClaimedRow(const std::string& spendDetails);

private:
    void OnCreateService() override;
    void OnDestroy() override;
    void Update() override;
    void Initialise();
    void ResetProgressIfRequired();

    bool _initialised = false;
    bool _isInstance = false;
    float _lastLook = -kSecondsBetweenLooks;
    std::shared_ptr<ProgressData> _progress = std::make_shared<ProgressData>();
    Tolvane::Cloud::CloudSaveData::DataObjectManager::MetaData _progressMetaData;
};

}  // namespace Economy
