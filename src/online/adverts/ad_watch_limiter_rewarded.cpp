/*
 * Decides whether a rewarded advert may be offered, by keeping a saved count of watches and
 * testing it against caps that can change while the program runs. Update looks once a second: it
 * notices a new match or day, refreshes the settings, derives the day's limit and may hand one
 * watch back. AdWatched charges a share of that limit to WatchAccumulator, and
 * EvaluateAvailability tests the accumulator, the spacing and the match limit. The saved record
 * comes from Data() at each use and can be null, so each user of it checks first. With
 * RandomAvailability, EvaluateAvailability must run before ShouldShowAd can say yes.
 */
#include "online/adverts/ad_watch_limiter_rewarded.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/scenes.h"
#include "engine/text/unicode.h"
#include "online/client_side_metrics_controller.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/key_values.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Online {

using Engine::RemoteSettings;
using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using Tolvane::Economy::KeyValues;
using Availability = AdWatchLimiterRewarded::EvaluatedAvailability;

ENGINE_TYPE(AdvertisementWatchLimiterData)
    .Field("CurrentDayNumber", &AdvertisementWatchLimiterData::CurrentDayNumber, Engine::kProperty)
    .Field("WatchAccumulator", &AdvertisementWatchLimiterData::WatchAccumulator, Engine::kProperty)
    .Field("TimeLastAdWatched", &AdvertisementWatchLimiterData::TimeLastAdWatched,
           Engine::kProperty)
    .Field("TotalAdWatchCount", &AdvertisementWatchLimiterData::TotalAdWatchCount,
           Engine::kProperty)
    .Field("TodaysAdWatchCount", &AdvertisementWatchLimiterData::TodaysAdWatchCount,
           Engine::kProperty)
    .Field("RetainedDays", &AdvertisementWatchLimiterData::RetainedDays, Engine::kProperty);

ENGINE_TYPE(AdWatchLimiterRewarded, Engine::Component)
    .Field("Identifier", &AdWatchLimiterRewarded::Identifier)
    .Field("EconomyKeyValuePrefix", &AdWatchLimiterRewarded::EconomyKeyValuePrefix)
    .Field("MinSecondsBetweenWatches", &AdWatchLimiterRewarded::MinSecondsBetweenWatches)
    .Field("DailyWatchLimit", &AdWatchLimiterRewarded::DailyWatchLimit)
    .Field("DailyWatchLimitForPayers", &AdWatchLimiterRewarded::DailyWatchLimitForPayers)
    .Field("DiminishLimitOverTime", &AdWatchLimiterRewarded::DiminishLimitOverTime)
    .Field("DiminishAmountPerRetainedDay", &AdWatchLimiterRewarded::DiminishAmountPerRetainedDay)
    .Field("MinDiminishedLimit", &AdWatchLimiterRewarded::MinDiminishedLimit)
    .Field("WatchLimitPerCoreLoop", &AdWatchLimiterRewarded::WatchLimitPerCoreLoop)
    .Field("PerCoreLoopWatchLimit", &AdWatchLimiterRewarded::PerCoreLoopWatchLimit)
    .Field("RandomAvailability", &AdWatchLimiterRewarded::RandomAvailability)
    .Field("AvailabilityProbability", &AdWatchLimiterRewarded::AvailabilityProbability)
    .Field("ReallowAfterSeconds", &AdWatchLimiterRewarded::ReallowAfterSeconds)
    .Field("ReevaluateAfterAdWatch", &AdWatchLimiterRewarded::ReevaluateAfterAdWatch);

namespace {

constexpr int kMaxRetainedDaysCounted = 1000;

int CountRetainedDays() {
    return CloudServices::GetRetainedDayCount(0, kMaxRetainedDaysCounted);
}

}  // namespace

// Starting on today's install day keeps the first look from taking a new record for an old one and
// resetting it. TimeLastAdWatched stays 0, so spacing does not hold back the first watch.
void AdvertisementWatchLimiterData::InitialiseToDefaults(Engine::Component*) {
    *this = {};
    CurrentDayNumber = CloudServices::DaysSinceInstall();
    RetainedDays = CountRetainedDays();
}

// Saved times use this clock because they must still mean something after a restart; the real time
// since start, used to pace Update, begins again with each run.
double AdWatchLimiterRewarded::Now() {
    return static_cast<double>(Tolvane::Device::Timing::SecondsSince2001Epoch());
}

// The name must be settled before the file name is built from it: without an Identifier the record
// is "AdLimiterSave_unknown". Limiters that share an Identifier therefore ask for the same record.
// The limit is set here so that AdWatched has a divisor before the first look.
void AdWatchLimiterRewarded::OnCreate() {
    if (Identifier.empty()) Identifier = "unknown";
    _actualDailyWatchLimit = DailyWatchLimit;
    _watchesThisCoreLoop = 0;
    _currentCoreLoopCount = 0;
    _saveDataFilename = std::string(kPersistentFileNamePrefix) + "_" + Identifier;
    DataObjectManager::OnDataObjectsReloaded().Add(this,
                                                   &AdWatchLimiterRewarded::OnDataObjectsReloaded);
    AddRemoteSettingsToConsole();
}

/// One number in the testers' console for each remote setting of this limiter, under its key. A
/// key that is not set shows the value in force; a change takes effect at the limiter's next look.
void AdWatchLimiterRewarded::AddRemoteSettingsToConsole() const {
    // A suffix here must match the one that RefreshSettings reads, or the console would change a
    // key that nothing uses. The lambdas capture nothing, which lets them be stored as plain
    // function pointers in a constexpr table.
    struct Setting {
        const char* suffix;
        float step;
        float (*current)(const AdWatchLimiterRewarded&);
    };
    static constexpr Setting kSettings[] = {
        {"AdSecondsBetweenWatches", 10,
         [](const AdWatchLimiterRewarded& limiter) { return limiter.MinSecondsBetweenWatches; }},
        {"AdDailyWatchCap", 1,
         [](const AdWatchLimiterRewarded& limiter) {
             return static_cast<float>(limiter.DailyWatchLimit);
         }},
        {"AdDailyWatchCapForPayers", 1,
         [](const AdWatchLimiterRewarded& limiter) {
             return static_cast<float>(limiter.DailyWatchLimitForPayers);
         }},
        {"AdReallowTimeSeconds", 600,
         [](const AdWatchLimiterRewarded& limiter) {
             return static_cast<float>(limiter.ReallowAfterSeconds);
         }},
        {"AvailProbability", 0.05f,
         [](const AdWatchLimiterRewarded& limiter) { return limiter.AvailabilityProbability; }},
    };
    constexpr const char* kCategory = "Remote Settings";
    // A copy, because the closures below can be called after this limiter is gone.
    const std::string identifier = Identifier;
    for (const Setting& setting : kSettings) {
        const std::string key = Engine::ToLower(identifier) + setting.suffix;
        // The entry may already be there, from an earlier scene or from another limiter with the
        // same key; adding it again would duplicate it.
        if (DebugOptions::Find(kCategory, key)) continue;
        // The limiter is looked for at each use: the console outlives a scene.
        const auto limiter = [identifier]() -> AdWatchLimiterRewarded* {
            for (auto* found : Engine::Scenes::FindComponents<AdWatchLimiterRewarded>(
                     Engine::Inactive::Include)) {
                if (found->Identifier == identifier) return found;
            }
            return nullptr;
        };
        // A step below 1 marks a setting that is a fraction. Here that is the probability, which
        // setNumber then keeps between 0 and 1, while the others are just kept from going
        // negative.
        const bool fraction = setting.step < 1;
        DebugOptions::Add({
            .category = kCategory,
            .name = key,
            .kind = DebugOption::Kind::Number,
            .number =
                [key, limiter, current = setting.current] {
                    const AdWatchLimiterRewarded* found = limiter();
                    return RemoteSettings::GetFloat(key, found ? current(*found) : 0.0f);
                },
            .setNumber =
                [key, limiter, fraction](float value) {
                    value = std::max(value, 0.0f);
                    if (fraction) value = std::min(value, 1.0f);
                    RemoteSettings::Set(key, value);
                    // Zero makes the last refresh look long past, so the next look reads the new
                    // value instead of waiting out the 60 seconds.
                    if (AdWatchLimiterRewarded* found = limiter())
                        found->_timeRemoteSettingsRefreshed = 0;
                },
            .step = setting.step,
        });
    }
}

void AdWatchLimiterRewarded::OnDestroy() {
    // The event was given this object's pointer in OnCreate and must not keep it once the object
    // is destroyed.
    DataObjectManager::OnDataObjectsReloaded().Remove(this);
}

// The reloaded record may hold other counts, so the stored answer is dropped, and both timers are
// wound back so that the next frame looks again and refreshes the settings.
void AdWatchLimiterRewarded::OnDataObjectsReloaded() {
    _lastEvaluatedAvailability = Availability::kNotEvaluated;
    _timeRemoteSettingsRefreshed = 0;
    _lastLook = -kSecondsBetweenLooks;
}

std::shared_ptr<AdvertisementWatchLimiterData> AdWatchLimiterRewarded::Data() const {
    return DataObjectManager::GetOrCreateFullyManagedDataObject<AdvertisementWatchLimiterData>(
        _saveDataFilename);
}

void AdWatchLimiterRewarded::SaveData(const std::string& identifier) {
    DataObjectManager::SetModifiedFullyManagedDataObject<AdvertisementWatchLimiterData>(identifier);
}

void AdWatchLimiterRewarded::Update() {
    // The counts change by the day and by the match: a look once a second keeps up with both,
    // and spares a frame of play the saved data and the cloud's attendance.
    const float realNow = Engine::Time::RealSinceStart();
    if (realNow - _lastLook < kSecondsBetweenLooks) return;
    _lastLook = realNow;

    if (auto* metrics = ClientSideMetricsController::Instance()) {
        const int loops = metrics->CoreLoopsTotal();
        // A changed total means that another match was counted, so the allowance per match starts
        // again. The test is for a difference, not an increase, so a total that drops after a
        // reload also resets it.
        if (loops != _currentCoreLoopCount) {
            _watchesThisCoreLoop = 0;
            _currentCoreLoopCount = loops;
        }
    } else {
        _watchesThisCoreLoop = 0;
    }

    const auto data = Data();
    if (!data) return;
    // Zero is taken as a count not yet known and is asked for again at each look.
    if (data->RetainedDays == 0) data->RetainedDays = CountRetainedDays();
    CatchUpWithToday(*data);

    const double now = Now();
    // This comes before the limit is worked out, so that caps fetched now apply in the same look.
    if (now - _timeRemoteSettingsRefreshed > kRemoteSettingsRefreshInterval &&
        !Identifier.empty()) {
        _timeRemoteSettingsRefreshed = now;
        RefreshSettings();
    }

    int limit = Tolvane::Economy::InAppPurchaseCollection::HasCompletedAnyPurchase()
                    ? DailyWatchLimitForPayers
                    : DailyWatchLimit;
    // With a limit of 4, 0.5 per day and 4 retained days, three days count: 4 - 1.5 = 2.5, rounded
    // up to 3, and never below MinDiminishedLimit. The result goes to _actualDailyWatchLimit and
    // not to DailyWatchLimit, or the reduction would be taken again at each look.
    if (DiminishLimitOverTime) {
        const float diminished = static_cast<float>(limit) -
                                 DiminishAmountPerRetainedDay *
                                     static_cast<float>(GetRetainedDaysNotIncludingFirstDay());
        limit = std::max(MinDiminishedLimit, static_cast<int>(std::ceil(diminished)));
    }
    _actualDailyWatchLimit = limit;

    // Once the cap is reached and the wait is over, one watch's share is taken off: with a limit
    // of 4, 10000 drops to 7500, which leaves room for one more. Moving TimeLastAdWatched to now
    // starts the next wait, and it also restarts the spacing, so the extra watch opens
    // MinSecondsBetweenWatches later.
    if (data->WatchAccumulator >= kDisallowWatchThreshhold && ReallowAfterSeconds >= 1 &&
        now - data->TimeLastAdWatched > ReallowAfterSeconds) {
        if (limit != 0) data->WatchAccumulator -= kDisallowWatchThreshhold / limit;
        data->TimeLastAdWatched = now;
        SaveData(_saveDataFilename);
    }
}

/// Live values first, then the platform's remote settings, each with the value in force as its
/// default. The remote caps and spacing give way to the live ones wherever any of those is set.
void AdWatchLimiterRewarded::RefreshSettings() {
    // Worked out afresh at each refresh, so the remote caps apply again once no live cap or
    // spacing is found. One live key is enough to shut out all three remote ones: with just a live
    // daily cap, the spacing keeps the value in force.
    bool liveSetsTheCaps = false;
    if (!EconomyKeyValuePrefix.empty()) {
        const auto read = [this, &liveSetsTheCaps](const char* suffix, int current) {
            bool found = false;
            const int value =
                KeyValues::GetKeyValue(EconomyKeyValuePrefix + suffix, current, &found);
            liveSetsTheCaps = liveSetsTheCaps || found;
            return value;
        };
        MinSecondsBetweenWatches =
            static_cast<float>(read("-SecsBtwnWatch", static_cast<int>(MinSecondsBetweenWatches)));
        DailyWatchLimit = read("-DailyWatchCap", DailyWatchLimit);
        DailyWatchLimitForPayers = read("-DailyWatchCapPay", DailyWatchLimitForPayers);
    }
    const std::string remote = Engine::ToLower(Identifier);
    if (!liveSetsTheCaps) {
        MinSecondsBetweenWatches =
            RemoteSettings::GetFloat(remote + "AdSecondsBetweenWatches", MinSecondsBetweenWatches);
        DailyWatchLimit = RemoteSettings::GetInt(remote + "AdDailyWatchCap", DailyWatchLimit);
        DailyWatchLimitForPayers =
            RemoteSettings::GetInt(remote + "AdDailyWatchCapForPayers", DailyWatchLimitForPayers);
    }
    // These two have no live counterpart, so the remote settings are read whatever was found
    // above.
    ReallowAfterSeconds =
        RemoteSettings::GetInt(remote + "AdReallowTimeSeconds", ReallowAfterSeconds);
    AvailabilityProbability =
        RemoteSettings::GetFloat(remote + "AvailProbability", AvailabilityProbability);
}

void AdWatchLimiterRewarded::CatchUpWithToday(const AdvertisementWatchLimiterData& data) {
    // Only a later day starts afresh: a clock set back a day must not bring the day's watches back.
    if (const int today = CloudServices::DaysSinceInstall(); today > data.CurrentDayNumber)
        ResetWatchLimiterForNewDay(today);
}

// Spacing and the lifetime total are left alone, so a watch just before the day changes still
// delays the next one. Callers go on reading the record they already hold, which relies on Data()
// handing out the same object.
void AdWatchLimiterRewarded::ResetWatchLimiterForNewDay(int newDay) {
    const auto data = Data();
    if (!data) return;
    data->RetainedDays = CountRetainedDays();
    data->CurrentDayNumber = newDay;
    data->WatchAccumulator = 0;
    data->TodaysAdWatchCount = 0;
    SaveData(_saveDataFilename);
}

// Without a record nothing can be counted, and the advert is allowed. Otherwise the day is caught
// up first, so that yesterday's count cannot refuse today's first watch. Each call with
// RandomAvailability draws again and replaces the stored answer.
bool AdWatchLimiterRewarded::EvaluateAvailability() {
    const auto data = Data();
    if (!data) {
        _lastEvaluatedAvailability = Availability::kEvaluatedAvailable;
        return true;
    }
    CatchUpWithToday(*data);
    _lastEvaluatedAvailability = Availability::kEvaluatedNotAvailable;
    const bool spaced = Now() - data->TimeLastAdWatched > MinSecondsBetweenWatches;
    // The same boundary as in HasReachedWatchLimit: 9999 is still open and 10000 is blocked. With
    // a limit of 4 a watch adds 2500, so the fourth one closes the day.
    const bool belowCap = data->WatchAccumulator <= kDisallowWatchThreshhold - 1;
    const bool withinLoop = !WatchLimitPerCoreLoop || _watchesThisCoreLoop < PerCoreLoopWatchLimit;
    if (spaced && belowCap && withinLoop) {
        // The draw comes after the other tests and cannot override them. A probability of 0.25
        // passes on a draw of 0.2 and fails on 0.6.
        if (!RandomAvailability || AvailabilityProbability >= Engine::Random::Value())
            _lastEvaluatedAvailability = Availability::kEvaluatedAvailable;
    }
    return _lastEvaluatedAvailability == Availability::kEvaluatedAvailable;
}

// With chance involved, the stored answer is returned instead of a new draw; otherwise a caller
// that asked every frame would soon get a yes. Before any evaluation that answer is no.
bool AdWatchLimiterRewarded::ShouldShowAd() {
    if (RandomAvailability) return _lastEvaluatedAvailability == Availability::kEvaluatedAvailable;
    return EvaluateAvailability();
}

// Reads the count as it stands, without catching up with the day, so a new day shows here after
// the next look or evaluation.
bool AdWatchLimiterRewarded::HasReachedWatchLimit() const {
    const auto data = Data();
    return data && data->WatchAccumulator > kDisallowWatchThreshhold - 1;
}

void AdWatchLimiterRewarded::AdWatched() {
    if (const auto data = Data()) {
        ++_watchesThisCoreLoop;
        // The share follows the limit in force at this moment, and a later change of limit does
        // not rescale what has been added. The check avoids a division by zero.
        if (_actualDailyWatchLimit != 0)
            data->WatchAccumulator += kDisallowWatchThreshhold / _actualDailyWatchLimit;
        data->TimeLastAdWatched = Now();
        ++data->TotalAdWatchCount;
        ++data->TodaysAdWatchCount;
        SaveData(_saveDataFilename);
    }
    // The old answer was for the advert just used. With RandomAvailability, ShouldShowAd says no
    // from here until the next evaluation.
    _lastEvaluatedAvailability = Availability::kNotEvaluated;
    if (ReevaluateAfterAdWatch) EvaluateAvailability();
}

float AdWatchLimiterRewarded::SecondsUntilAdCanBeShown() const {
    const auto data = Data();
    if (!data) return 0;
    // With a spacing of 30 and the last watch 12 seconds ago this gives 18; once the spacing has
    // passed it stays at 0.
    return static_cast<float>(
        std::max(MinSecondsBetweenWatches - (Now() - data->TimeLastAdWatched), 0.0));
}

bool AdWatchLimiterRewarded::IsWithinCoreLoopLimit() const {
    // Repeats the match test of EvaluateAvailability; the two must change together.
    return !WatchLimitPerCoreLoop || _watchesThisCoreLoop < PerCoreLoopWatchLimit;
}

int AdWatchLimiterRewarded::GetRetainedDaysNotIncludingFirstDay() const {
    const auto data = Data();
    // The first day does not count towards the reduction: 5 retained days give 4, while 1, 0 or no
    // record give 0.
    return data ? std::max(0, data->RetainedDays - 1) : 0;
}

}  // namespace Online
