#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/data_object.h"

namespace Online {

/// Something that happened, and when. Real time counts seconds from 2001; game time is usage.
struct ClientSideMetricsEventData {
    std::string EventName;
    double RealTime = 0, GameTime = 0;
    int RetainedDay = 0;
};

/// How long and how often the user plays, and when he watched adverts. Times are in seconds.
class ClientSideMetricsData : public Tolvane::Cloud::CloudSaveData::IDataObject {
public:
    static constexpr double kGameTimeSaveIntervalSeconds = 60, kCloudSaveIntervalSeconds = 240;
    static constexpr int kMaxDaysOfWatchData = 7;
    static constexpr std::string_view kDayEvent = "Day", kCoreLoopEvent = "CoreLoop";
    static constexpr std::string_view kRewardedEvent = "Rew", kInterstitialEvent = "Int";

    std::vector<ClientSideMetricsEventData> AdWatchEvents;  ///< of all kinds, oldest first
    std::vector<int> ClientSideOffersShown;
    double GameUsageTime = 0, LastSavedGameUsageTime = 0;
    std::int64_t LastCloudSaveSecondsSince2001 = 0;
    int CurrentDayNumber = 0, PreviousDayNumber = -1, RetainedDays = 0;

    int RewardedAdWatchedToday = 0, RewardedAdWatchedAlltime = 0;
    double RewardedAdRealTimeLastWatched = 0, RewardedAdGameTimeLastWatched = 0;
    int RewardedAdCoreLoopsLastWatched = 0;

    int InterstitialAdWatchedToday = 0, InterstitialAdWatchedAlltime = 0;
    double InterstitialAdRealTimeLastWatched = 0, InterstitialAdGameTimeLastWatched = 0;
    int InterstitialAdCoreLoopsLastWatched = 0;

    int CoreLoopsPlayedToday = 0, CoreLoopsPlayedAllTime = 0;
    double CoreLoopRealTimeLastPlayed = 0, CoreLoopGameTimeLastPlayed = 0;

    void InitialiseToDefaults(Engine::Component* parent) override;

    /// Reports the total to the cloud once a minute.
    void UpdateGameUsageTime(double elapsed);
    void CheckForNewDay();
    /// True, once, when it is time to write this back.
    bool UpdateCloudSaveTime();

    void CoreLoopPlayed();
    void RewardedAdWatched();
    void InterstitialAdWatched();
    /// Today's events, and those of the part of yesterday's usage that today's has not yet matched.
    int GetEventsInLast24HoursUsageOfType(std::string_view eventType) const;

    /// Gives day 1 to every event recorded on day 0, which is no retained day.
    void FixUpRetainedDaysInEvents();

    bool HasSeenOfferID(int offerID) const;
    /// False if it had been shown before.
    bool ClientSideOfferShown(int offerID);

private:
    /// Returns the real time.
    double AddEvent(std::string_view name);
    void BeginDay();
    /// -1 if that day is not on record.
    double GetGameTimeStartOfRetainedDay(int retainedDay) const;

    std::int64_t _lastDayCheck = -1;  ///< seconds since 2001; not saved
};

}  // namespace Online
