/*
 * Simulates days of a user who accepts every advert, running the game's own controllers frame by
 * frame, and checks what they allow. Each day has four sessions, and each session goes through the
 * rewarded placements, the free rewards ladder and the interstitial after a match. A Watcher
 * listens to the advert events and gathers the day's counts, while the session and the daily cap
 * check add the violations that they find. Each day is printed as a line of JSON, and any
 * violation makes the exit code 1.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/packs/pack_opening.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/free_rewards_popup.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "lab/match_setup.h"
#include "lab/verb.h"
#include "online/adverts/ad_provider_admob.h"
#include "online/adverts/ad_watch_limiter_interstitial.h"
#include "online/adverts/ad_watch_limiter_rewarded.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "online/adverts/local/local_ad_network.h"
#include "online/client_side_metrics_controller.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/in_app_purchase.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::MenuNavigation;

using Online::ClientSideMetricsController;

using Economy::FreeRewardsController;
using Economy::FreeRewardsPopup;
using Economy::PackOpening;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::AdWatchLimiterRewarded;
using Online::LocalAdNetwork;

using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;

namespace Lab {
namespace {

constexpr int kSessionsADay = 4;
constexpr double kSecondsADay = 86400;
constexpr double kPlayPerSession = 20 * 60;  ///< seconds of play, a match and the menus
// Has to match the time that one RunFrame advances, since RunSeconds only counts frames.
constexpr float kFrame = 1.0f / 60.0f;

/// The placements a user is offered in a session, in the order he meets them.
const std::vector<std::string> kRewarded = {"PostMatchDoubleRewards", "EnergyRefill",
                                            "PlayerStoreDaily", "DailySpecialPack",
                                            "FreeRewardShortTerm"};

void RunSeconds(float seconds) {
    for (float run = 0; run < seconds; run += kFrame) Engine::Application::Current().RunFrame();
}

/// How many watches a day a rewarded limit lets through: each adds 10000 / limit, and a watch is
/// allowed while the sum is below 10000.
int AllowedWatches(int limit) {
    // Zero or less means no limit, shown as a number that no day reaches.
    if (limit <= 0) return 1'000'000;
    const int step = AdWatchLimiterRewarded::kDisallowWatchThreshhold / limit;
    // Division rounds the step down, so a limit can let one more watch through. A limit of 3 gives
    // steps of 3333: after three watches the sum is 9999, still below 10000, so a fourth is
    // allowed. A limit of 4 gives 2500 and exactly four watches.
    return (AdWatchLimiterRewarded::kDisallowWatchThreshhold - 1) / step + 1;
}

/// What a day brought, printed as one line.
struct Day {
    // shown and paid are keyed by placement name, refused by the limiter's identifier or
    // "Interstitial".
    std::map<std::string, int> shown, refused, paid;
    std::vector<std::string> violations;
};

class Watcher {
public:
    // Both listeners capture this, so a Watcher must not be copied or moved while the events can
    // still fire.
    Watcher() {
        AdvertisementPlacement::AttemptedStartAdvertEvent().Add(
            &_owner, [this](AdvertisementPlacement* placement, const std::string&, bool started) {
                if (!started) return;
                ++_day.shown[placement->PlacementName];
                // A new advert starts a new count, so a second reward before the next start is
                // reported as paid twice.
                _paidThisShow = 0;
            });
        AdvertisementPlacement::RewardGivenEvent().Add(
            &_owner, [this](AdvertisementPlacement* placement, AdvertisementPlacement::AdRewardType,
                            const std::string&, int) {
                ++_day.paid[placement->PlacementName];
                if (++_paidThisShow > 1)
                    _day.violations.push_back(placement->PlacementName + " paid twice");
            });
    }

    Day& Today() { return _day; }
    // Hands over the finished day and leaves an empty one in its place for the listeners to fill.
    Day TakeDay() { return std::exchange(_day, {}); }

private:
    Engine::Tracked _owner;
    Day _day;
    int _paidThisShow = 0;
};

/// A pack row opens its pack over the popup: tear it and turn its cards, as a user would.
void OpenAnyPack() {
    constexpr int kMostPresses = 60;
    // The pack is looked up again on each pass, as it may be gone after the last press. With no
    // pack open this returns at once, so it can follow any reward. Sixty presses of half a second
    // allow 30 seconds before it gives up.
    for (int press = 0; press < kMostPresses; ++press) {
        auto* opening = Engine::Scenes::FindComponent<PackOpening>();
        if (!opening) return;
        opening->TearCardPack();
        opening->ButtonPressed();
        RunSeconds(0.5f);
    }
    throw std::runtime_error("a pack that would not finish opening");
}

/// Offers each placement once, as the screens would, and watches every advert that is offered.
void Session(AdvertisementController& adverts, Watcher& watcher,
             std::map<std::string, double>& last) {
    auto& metrics = *ClientSideMetricsController::Instance();
    for (const std::string& name : kRewarded) {
        AdvertisementPlacement& placement = *adverts.FindPlacement(name);
        adverts.EvaluateAdAvailable(name, 0);
        if (!adverts.ShouldShowAd(name, 0, false)) {
            // Only a reached limit counts as refused; a placement that is unavailable for another
            // reason is passed over.
            if (placement.RewardedAdWatchLimiter && placement.HasReachedAdWatchLimit())
                ++watcher.Today().refused[placement.RewardedAdWatchLimiter->Identifier];
            continue;
        }
        if (auto* limiter = placement.RewardedAdWatchLimiter.Get()) {
            const auto now = static_cast<double>(Tolvane::Device::Timing::SecondsSince2001Epoch());
            // Times are kept by limiter, not placement, so placements that share a limiter also
            // share its wait. The map outlives the day, which lets the check reach across
            // midnight.
            const auto seen = last.find(limiter->Identifier);
            // The wait must be exceeded: with a minimum of 60 seconds, a watch after exactly 60 is
            // a violation and one after 61 is not.
            if (seen != last.end() && now - seen->second <= limiter->MinSecondsBetweenWatches)
                watcher.Today().violations.push_back(limiter->Identifier + " watched too soon");
            last[limiter->Identifier] = now;
        }
        if (name == "PostMatchDoubleRewards") adverts.OverrideRewardAmountNextWatch(name, 100);
        // Four seconds leave room for the short load, countdown and closing times that Adverts
        // sets on the network.
        if (adverts.ShowAd(name, "Lab", false)) RunSeconds(4);
    }

    // The free rewards, in their popup, as far down the ladder as the adverts go.
    auto* popup = Engine::Scenes::FindComponent<FreeRewardsPopup>(Engine::Inactive::Include);
    auto* navigation = Engine::Scenes::FindComponent<MenuNavigation>();
    auto& rewards = *FreeRewardsController::Instance();
    // Without the popup or the navigation the ladder is left out and the session carries on with
    // the match.
    if (popup && navigation) {
        navigation->PopupShow(&popup->Object());
        RunSeconds(0.1f);
        // The counter only bounds the number of tries. The row to watch comes from the saved
        // progress: none claimed gives row 0, row 2 claimed gives row 3.
        for (int row = 0; row < rewards.RewardRowCount(); ++row) {
            const auto& claimed = rewards.Progress().CurrentCompletedRow;
            const int next = claimed ? *claimed + 1 : 0;
            if (next >= rewards.RewardRowCount()) break;
            const std::string name = FreeRewardsController::PlacementNameForRow(next);
            // Rows are claimed in order, so the first one without an advert ends the climb.
            if (!rewards.IsAdAvailable(name)) {
                ++watcher.Today()
                      .refused[adverts.FindPlacement(name)->RewardedAdWatchLimiter->Identifier];
                break;
            }
            popup->WatchAdvert(name, false);
            RunSeconds(4);
            // A pack opens over the popup, so it has to be finished before the next row is tried.
            OpenAnyPack();
        }
        popup->Close();
        RunSeconds(0.1f);
    }

    // The match of the session ends, and the interstitial after it is asked for.
    UserStatsAccessor::MatchCompleted();
    metrics.CoreLoopPlayed();
    const int matches = UserStatsAccessor::Instance().MatchesCompleted();
    adverts.EvaluateAdAvailable("Interstitial", static_cast<float>(matches));
    // States the interstitial's rules a second time, apart from the controller, to check its
    // answer. It needs 14 matches, no purchase and a weighted sum below 3: one rewarded watch and
    // one interstitial make 2.5 and pass, two rewarded watches make 3 and do not. It is worked out
    // before ShowAd, which could change the counts.
    const bool wouldBreak = matches < 14 ||
                            Tolvane::Economy::InAppPurchaseCollection::HasCompletedAnyPurchase() ||
                            1.5 * metrics.RewardedAdWatchesInLast24Hours() +
                                    metrics.InterstitialAdWatchesInLast24Hours() >=
                                3;
    if (adverts.ShouldShowAd("Interstitial", static_cast<float>(matches), false)) {
        if (wouldBreak) watcher.Today().violations.push_back("Interstitial against its rules");
        if (adverts.ShowAd("Interstitial", "Lab", false)) RunSeconds(3);
    } else {
        ++watcher.Today().refused["Interstitial"];
    }
    // Adds the 20 minutes of play that the session stands for but does not run as frames.
    metrics.DebugSetGameUsageTime(static_cast<int>(metrics.GameUsageTime() + kPlayPerSession));
}

// Compares each limiter's own count with what AllowedWatches works out. Reaching that number is
// fine and only going past it is reported: with a limit of 3, four watches pass and a fifth does
// not. A limiter without data is skipped.
void CheckCaps(AdvertisementController& adverts, Day& day) {
    for (auto* limiter : adverts.Object().GetComponentsInChildren<AdWatchLimiterRewarded>()) {
        const auto data = limiter->Data();
        if (data && data->TodaysAdWatchCount > AllowedWatches(limiter->ActualDailyWatchLimit()))
            day.violations.push_back(
                fmt::format("{} watched {} times", limiter->Identifier, data->TodaysAdWatchCount));
    }
}

std::string Json(const std::map<std::string, int>& counts) {
    std::vector<std::string> entries;
    for (const auto& [name, count] : counts)
        entries.push_back(fmt::format("\"{}\": {}", name, count));
    // The doubled braces print as single ones, so an empty map gives {}. The names are put in
    // without escaping.
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

int Adverts(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int days = 30;
    Engine::CommandLine line("hockey-lab adverts",
                             "Plays days of a user who watches every advert that he is offered, "
                             "against the real limiters and clocks, and prints a JSON line a day.");
    line.Option("--seed", seed, "Of the run (1)");
    line.Option("--days", days, "How many");
    // A value here means that the command line has settled the outcome, and the run ends with that
    // code.
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    if (days < 1) throw std::runtime_error("--days is at least 1.");

    // Declared before the application, so it is destroyed after it and outlasts everything that
    // uses the folder.
    const Engine::ScratchFolder data;
    const Engine::Application application(
        {data.Path(), Engine::ShippedContentFolders(), seed.value_or(1)});
    // Added before the first scene is loaded, so that load is covered too. It runs after each
    // load, and the null check passes over scenes that have no club yet.
    Engine::Scenes::OnLoaded().Add(nullptr, [] {
        if (auto* club = FranchiseTeamManager::Instance()) {
            MarkTutorialPlayed(club->GetFranchise());
        }
    });
    // From the first scene, as the game starts: adverts wait for the privacy answer that it asks.
    Engine::Scenes::LoadNow("PreFrontEnd");
    // Gives the opening scenes time to run before the advert controller is looked up.
    RunSeconds(8);
    auto* adverts = AdvertisementController::Instance();
    if (!adverts) throw std::runtime_error("the game has no advert controller");
    // A quick advert and a user who closes it as soon as it lets him.
    auto& network = *adverts->Object().GetComponent<LocalAdNetwork>();
    network.CountdownSeconds = 1;
    network.UserClosesAfterSeconds = 1.2f;
    network.LoadDelaySeconds = 0.2f;

    // Created after the start-up, so adverts shown before this point are not counted.
    Watcher watcher;
    std::map<std::string, double> lastWatch;
    int violations = 0;
    for (int day = 1; day <= days; ++day) {
        for (int session = 0; session < kSessionsADay; ++session) {
            Session(*adverts, watcher, lastWatch);
            // Before the calendar moves on: the first frame of a new day starts the counts again.
            if (session == kSessionsADay - 1) CheckCaps(*adverts, watcher.Today());
            // Moves the calendar on by 86400 / 4 = 21600 seconds, six hours, so four sessions make
            // a day.
            Engine::Time::ShiftCalendar(kSecondsADay / kSessionsADay);
            RunSeconds(0.5f);
        }
        // Taken after the last shift has run its frames, so events from that half second still
        // belong to the day that ended.
        Day today = watcher.TakeDay();
        violations += static_cast<int>(today.violations.size());
        std::vector<std::string> quoted;
        for (const auto& text : today.violations) quoted.push_back("\"" + text + "\"");
        fmt::print(
            "{{\"day\": {}, \"shown\": {}, \"refused\": {}, \"paid\": {}, \"violations\": [{}]}}\n",
            day, Json(today.shown), Json(today.refused), Json(today.paid), fmt::join(quoted, ", "));
        // Lets a reader on a pipe see each day as it finishes, even if a later one throws.
        std::fflush(stdout);
    }
    return violations > 0 ? 1 : 0;
}

const Verb kVerb("adverts", "Watches every advert offered for days on end and checks the limits",
                 &Adverts);

}  // namespace
}  // namespace Lab
