/*
 * Keeps a usage clock, day numbers, counters and a log of timed events, from which recent activity
 * is worked out. Events carry both real time and accumulated usage, and a new day puts its own
 * marker in the log, so that a later count can find where that day's usage began. Usage should be
 * advanced before the check for a new day, because the marker takes the total as it stands.
 * Reports go out through the activity manager, but writing the object back is left to the caller.
 */
#include "online/client_side_metrics_data.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/user_client_activity_manager.h"

namespace Online {

using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::UserClientActivity::UserClientActivityManager;
using Tolvane::Device::Timing;

// The strings are separate from the member names: renaming a member leaves its registered name as
// it was.
ENGINE_TYPE(ClientSideMetricsEventData)
    .Field("EventName", &ClientSideMetricsEventData::EventName, Engine::kProperty)
    .Field("RealTime", &ClientSideMetricsEventData::RealTime, Engine::kProperty)
    .Field("GameTime", &ClientSideMetricsEventData::GameTime, Engine::kProperty)
    .Field("RetainedDay", &ClientSideMetricsEventData::RetainedDay, Engine::kProperty);

ENGINE_TYPE(ClientSideMetricsData)
    .Field("AdWatchEvents", &ClientSideMetricsData::AdWatchEvents)
    .Field("ClientSideOffersShown", &ClientSideMetricsData::ClientSideOffersShown)
    .Field("GameUsageTime", &ClientSideMetricsData::GameUsageTime, Engine::kProperty)
    .Field("LastSavedGameUsageTime", &ClientSideMetricsData::LastSavedGameUsageTime,
           Engine::kProperty)
    .Field("LastCloudSaveSecondsSince2001", &ClientSideMetricsData::LastCloudSaveSecondsSince2001,
           Engine::kProperty)
    .Field("CurrentDayNumber", &ClientSideMetricsData::CurrentDayNumber, Engine::kProperty)
    .Field("PreviousDayNumber", &ClientSideMetricsData::PreviousDayNumber, Engine::kProperty)
    .Field("RetainedDays", &ClientSideMetricsData::RetainedDays, Engine::kProperty)
    .Field("RewardedAdWatchedToday", &ClientSideMetricsData::RewardedAdWatchedToday,
           Engine::kProperty)
    .Field("RewardedAdWatchedAlltime", &ClientSideMetricsData::RewardedAdWatchedAlltime,
           Engine::kProperty)
    .Field("RewardedAdRealTimeLastWatched", &ClientSideMetricsData::RewardedAdRealTimeLastWatched,
           Engine::kProperty)
    .Field("RewardedAdGameTimeLastWatched", &ClientSideMetricsData::RewardedAdGameTimeLastWatched,
           Engine::kProperty)
    .Field("RewardedAdCoreLoopsLastWatched", &ClientSideMetricsData::RewardedAdCoreLoopsLastWatched,
           Engine::kProperty)
    .Field("InterstitialAdWatchedToday", &ClientSideMetricsData::InterstitialAdWatchedToday,
           Engine::kProperty)
    .Field("InterstitialAdWatchedAlltime", &ClientSideMetricsData::InterstitialAdWatchedAlltime,
           Engine::kProperty)
    .Field("InterstitialAdRealTimeLastWatched",
           &ClientSideMetricsData::InterstitialAdRealTimeLastWatched, Engine::kProperty)
    .Field("InterstitialAdGameTimeLastWatched",
           &ClientSideMetricsData::InterstitialAdGameTimeLastWatched, Engine::kProperty)
    .Field("InterstitialAdCoreLoopsLastWatched",
           &ClientSideMetricsData::InterstitialAdCoreLoopsLastWatched, Engine::kProperty)
    .Field("CoreLoopsPlayedToday", &ClientSideMetricsData::CoreLoopsPlayedToday, Engine::kProperty)
    .Field("CoreLoopsPlayedAllTime", &ClientSideMetricsData::CoreLoopsPlayedAllTime,
           Engine::kProperty)
    .Field("CoreLoopRealTimeLastPlayed", &ClientSideMetricsData::CoreLoopRealTimeLastPlayed,
           Engine::kProperty)
    .Field("CoreLoopGameTimeLastPlayed", &ClientSideMetricsData::CoreLoopGameTimeLastPlayed,
           Engine::kProperty);

void ClientSideMetricsData::InitialiseToDefaults(Engine::Component*) {
    *this = {};
    BeginDay();
    // BeginDay has just moved the default day number 0 into this field, so it must be set back to
    // -1 afterwards: there is no previous day yet.
    PreviousDayNumber = -1;
}

// Stamps the event with the current usage and retained day, so both must be up to date before the
// call. Appending keeps the log oldest first, and callers store the returned time so that their
// field equals the event's.
double ClientSideMetricsData::AddEvent(std::string_view name) {
    const auto now = static_cast<double>(Timing::SecondsSince2001Epoch());
    AdWatchEvents.push_back({std::string(name), now, GameUsageTime, RetainedDays});
    return now;
}

void ClientSideMetricsData::BeginDay() {
    PreviousDayNumber = std::exchange(CurrentDayNumber, CloudServices::DaysSinceInstall());
    // At least 1, and set before AddEvent, because the day marker is found again by this number.
    RetainedDays = std::max(CloudServices::TotalRetainedDays(), 1);
    AddEvent(kDayEvent);
    RewardedAdWatchedToday = InterstitialAdWatchedToday = CoreLoopsPlayedToday = 0;
    // Keeps today and the seven retained days before it: on retained day 10, events of days 3 to
    // 10 stay and those of day 2 go. Without this the log would grow for as long as the user
    // plays.
    std::erase_if(AdWatchEvents, [this](const auto& event) {
        return event.RetainedDay < RetainedDays - kMaxDaysOfWatchData;
    });
}

void ClientSideMetricsData::CheckForNewDay() {
    // Asking for the day reads the store, and no day begins in the middle of a second.
    const std::int64_t now = Timing::SecondsSince2001Epoch();
    if (std::exchange(_lastDayCheck, now) == now) return;
    // Fills in a count still at its default of 0 without starting a new day, so today's counters
    // are kept.
    if (RetainedDays == 0) RetainedDays = std::max(CloudServices::TotalRetainedDays(), 1);
    // Any difference starts a day, even a lower number.
    if (CloudServices::DaysSinceInstall() != CurrentDayNumber) BeginDay();
}

// A negative step counts as 0, so usage never runs backwards here. The report carries the whole
// total rather than the step, and is due only once more than 60 seconds have built up since the
// last one.
void ClientSideMetricsData::UpdateGameUsageTime(double elapsed) {
    GameUsageTime += std::max(elapsed, 0.0);
    if (GameUsageTime - LastSavedGameUsageTime <= kGameTimeSaveIntervalSeconds) return;
    UserClientActivityManager::NotifyEventWithValue("metrics.gametime.set", GameUsageTime);
    LastSavedGameUsageTime = GameUsageTime;
}

// With the default stamp of 0 the first call answers true. The stamp moves together with that
// answer, so a caller that ignores it waits another full interval. If the clock is set back, the
// difference turns negative and the answer stays false until the clock has caught up.
bool ClientSideMetricsData::UpdateCloudSaveTime() {
    const std::int64_t now = Timing::SecondsSince2001Epoch();
    if (static_cast<double>(now - LastCloudSaveSecondsSince2001) <= kCloudSaveIntervalSeconds)
        return false;
    LastCloudSaveSecondsSince2001 = now;
    return true;
}

void ClientSideMetricsData::CoreLoopPlayed() {
    CoreLoopRealTimeLastPlayed = AddEvent(kCoreLoopEvent);
    CoreLoopGameTimeLastPlayed = GameUsageTime;
    ++CoreLoopsPlayedToday;
    ++CoreLoopsPlayedAllTime;
    UserClientActivityManager::NotifyEventWithValue("metrics.coregameplay.played.unknown", 1);
}

void ClientSideMetricsData::RewardedAdWatched() {
    RewardedAdRealTimeLastWatched = AddEvent(kRewardedEvent);
    RewardedAdGameTimeLastWatched = GameUsageTime;
    // A snapshot of the running total: subtracting it from a later total gives the core loops
    // played since this advert. It must not use today's counter, which BeginDay resets.
    RewardedAdCoreLoopsLastWatched = CoreLoopsPlayedAllTime;
    ++RewardedAdWatchedToday;
    ++RewardedAdWatchedAlltime;
    UserClientActivityManager::NotifyEventWithValue("metrics.advertising.rewarded.watched", 1);
}

void ClientSideMetricsData::InterstitialAdWatched() {
    InterstitialAdRealTimeLastWatched = AddEvent(kInterstitialEvent);
    InterstitialAdGameTimeLastWatched = GameUsageTime;
    InterstitialAdCoreLoopsLastWatched = CoreLoopsPlayedAllTime;
    ++InterstitialAdWatchedToday;
    ++InterstitialAdWatchedAlltime;
    UserClientActivityManager::NotifyEventWithValue("metrics.advertising.nonrewarded.watched", 1);
}

// Searches the oldest events first, so if a retained day has several markers, the earliest sets
// its start.
double ClientSideMetricsData::GetGameTimeStartOfRetainedDay(int retainedDay) const {
    const auto start = std::ranges::find_if(AdWatchEvents, [retainedDay](const auto& event) {
        return event.EventName == kDayEvent && event.RetainedDay == retainedDay;
    });
    return start == AdWatchEvents.end() ? -1 : start->GameTime;
}

// The window is measured in usage, not clock time. Without a marker for today there is no starting
// point, and the answer is 0.
int ClientSideMetricsData::GetEventsInLast24HoursUsageOfType(std::string_view eventType) const {
    const double today = GetGameTimeStartOfRetainedDay(RetainedDays);
    if (today < 0) return 0;
    const double yesterday = GetGameTimeStartOfRetainedDay(RetainedDays - 1);
    // As today's usage grows, the window's start moves through yesterday's by the same amount. If
    // yesterday began at 1000, today at 4000 and usage is now 4600, it starts at 1000 + 600 =
    // 1600. From 7000 on, min holds it at 4000, so today's events are never cut off.
    const double start = yesterday < 0 ? today : std::min(today, yesterday + GameUsageTime - today);
    return static_cast<int>(std::ranges::count_if(AdWatchEvents, [=](const auto& event) {
        return event.EventName == eventType && event.GameTime >= start;
    }));
}

// Changes nothing when run again, since no event is left on day 0.
void ClientSideMetricsData::FixUpRetainedDaysInEvents() {
    for (ClientSideMetricsEventData& event : AdWatchEvents) {
        if (event.RetainedDay == 0) event.RetainedDay = 1;
    }
}

bool ClientSideMetricsData::HasSeenOfferID(int offerID) const {
    return offerID > 0 && std::ranges::count(ClientSideOffersShown, offerID) > 0;
}

// The test for ids of 0 or below is needed here as well, because HasSeenOfferID answers false for
// them and they would otherwise be stored.
bool ClientSideMetricsData::ClientSideOfferShown(int offerID) {
    if (offerID <= 0 || HasSeenOfferID(offerID)) return false;
    ClientSideOffersShown.push_back(offerID);
    return true;
}

}  // namespace Online
