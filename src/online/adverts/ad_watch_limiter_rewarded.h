#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/core/data_object.h"

namespace Online {

/// What one rewarded limiter remembers, saved as "AdLimiterSave_" and the limiter's identifier.
/// Times are seconds since 2001 by the synchronised clock.
class AdvertisementWatchLimiterData : public Tolvane::Cloud::CloudSaveData::IDataObject {
public:
    int CurrentDayNumber = 0;  ///< the install day that the counters belong to
    int WatchAccumulator = 0;  ///< towards the daily cap; blocked from 10000
    double TimeLastAdWatched = 0;
    int TotalAdWatchCount = 0;
    int TodaysAdWatchCount = 0;
    int RetainedDays = 0;

    void InitialiseToDefaults(Engine::Component* parent) override;
};

/// Caps the rewarded adverts of one placement: so many a day (fewer as the user keeps coming back,
/// another number for payers), spaced apart, so many a match, perhaps only by chance, with one more
/// let through a while after the cap.
class AdWatchLimiterRewarded : public Engine::Component {
public:
    enum class EvaluatedAvailability { kNotEvaluated, kEvaluatedAvailable, kEvaluatedNotAvailable };

    static constexpr int kDisallowWatchThreshhold = 10000;
    static constexpr double kRemoteSettingsRefreshInterval = 60;  ///< seconds
    static constexpr const char* kPersistentFileNamePrefix = "AdLimiterSave";
    static constexpr float kSecondsBetweenLooks = 1;  ///< real seconds between its frame checks

    std::string Identifier;
    std::string EconomyKeyValuePrefix;
    float MinSecondsBetweenWatches = 0;
    int DailyWatchLimit = 4;
    int DailyWatchLimitForPayers = 4;
    bool DiminishLimitOverTime = false;
    float DiminishAmountPerRetainedDay = 0;
    int MinDiminishedLimit = 0;
    bool WatchLimitPerCoreLoop = false;
    int PerCoreLoopWatchLimit = 1;
    bool RandomAvailability = false;
    float AvailabilityProbability = 1;
    int ReallowAfterSeconds = 0;  ///< 0: no watch is let through after the cap
    bool ReevaluateAfterAdWatch = false;

    bool EvaluateAvailability();
    bool ShouldShowAd();
    bool HasReachedWatchLimit() const;
    /// The advert has been asked for.
    void AdWatched();
    /// The spacing only, not the daily cap.
    float SecondsUntilAdCanBeShown() const;
    bool IsWithinCoreLoopLimit() const;
    void ResetWatchLimiterForNewDay(int newDay);
    int GetRetainedDaysNotIncludingFirstDay() const;
    void SaveData(const std::string& identifier);

    EvaluatedAvailability LastEvaluatedAvailability() const { return _lastEvaluatedAvailability; }
    int ActualDailyWatchLimit() const { return _actualDailyWatchLimit; }
    /// Null without a user.
    std::shared_ptr<AdvertisementWatchLimiterData> Data() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnDataObjectsReloaded();
    void RefreshSettings();
    void AddRemoteSettingsToConsole() const;
    /// A new day lifts the day's cap as soon as anyone asks, not only at the next look: a popup
    /// that asks in between would otherwise be refused, and another take its turn.
    void CatchUpWithToday(const AdvertisementWatchLimiterData& data);
    static double Now();

    std::string _saveDataFilename;
    EvaluatedAvailability _lastEvaluatedAvailability = EvaluatedAvailability::kNotEvaluated;
    double _timeRemoteSettingsRefreshed = 0;
    int _actualDailyWatchLimit = 0;
    int _watchesThisCoreLoop = 0;
    int _currentCoreLoopCount = 0;
    float _lastLook = -kSecondsBetweenLooks;  ///< real seconds
};

}  // namespace Online
