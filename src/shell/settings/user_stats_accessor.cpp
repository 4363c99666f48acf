/*
 * Counts matches and records titles in a data object that the manager keeps. Each method fetches
 * the object through `Stats`, and those that change it then call `MarkModified` to report the
 * change. Titles are shared pointers, so marking one as seen through a copied list changes the
 * stored title too.
 */
#include "shell/settings/user_stats_accessor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"

namespace Shell {

namespace {

using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using TrophyType = UserStats::TrophyType;

// Never null. Each call that falls back makes another blank object, so what is written to one is
// gone by the next call.
std::shared_ptr<UserStats> Stats() {
    if (auto stats = DataObjectManager::GetOrCreateFullyManagedDataObject<UserStats>(
            UserStatsAccessor::kFilename)) {
        return stats;
    }
    // A save that cannot be read counts as a beginner's, and is left as it is.
    auto blank = std::make_shared<UserStats>();
    blank->InitialiseToDefaults(nullptr);
    return blank;
}

void MarkModified() {
    DataObjectManager::SetModifiedFullyManagedDataObject<UserStats>(UserStatsAccessor::kFilename);
}

}  // namespace

void UserStatsAccessor::MatchStarted() {
    ++Stats()->MatchesStarted;
    MarkModified();
    Tolvane::Cloud::CloudServices::IncrementCloudSaveMajorProgress();
}

void UserStatsAccessor::MatchCompleted() {
    ++Stats()->MatchesCompleted;
    MarkModified();
}

void UserStatsAccessor::LogTrophyWon(int position, int season, int leagueLevel, int tier) {
    // Position 0 is first place; any other counts as a promotion.
    Instance().TrophyWon(position == 0 ? TrophyType::Champions : TrophyType::Promotion, season,
                         leagueLevel, tier);
}

int UserStatsAccessor::MatchesStarted() const {
    return Stats()->MatchesStarted;
}

int UserStatsAccessor::MatchesCompleted() const {
    return Stats()->MatchesCompleted;
}

std::vector<int> UserStatsAccessor::Trophies() const {
    return Stats()->Trophies;
}

std::vector<UserStatsAccessor::Title> UserStatsAccessor::Titles() const {
    return Stats()->Titles;
}

void UserStatsAccessor::TrophyWon(TrophyType type, int season, int leagueLevel, int tier) {
    const std::shared_ptr<UserStats> stats = Stats();
    // Makes sure that tiers 0 to 5 can index the list.
    if (std::ssize(stats->Trophies) < UserStats::kTierCount)
        stats->Trophies.assign(UserStats::kTierCount, 0);
    // The values follow the order of the struct's members, with the tier before the level, the
    // reverse of this method's parameters. Both are `int`, so a swap would still compile. `Status`
    // stays 0, which means unseen.
    stats->Titles.push_back(
        std::make_shared<UserStats::LeagueChampionship>(type, season, tier, leagueLevel));

    if (tier < 0 || tier >= UserStats::kTierCount)
        return Engine::Log::Info("Unrecognised tier {}", tier);
    // Promotions appear among the titles but are not counted here.
    if (type == TrophyType::Champions) ++stats->Trophies[tier];
    MarkModified();
}

UserStatsAccessor::Title UserStatsAccessor::GetUnseenTrophy() const {
    const std::vector<Title> titles = Titles();
    // Titles are stored oldest first, so the search runs backwards. Null entries are skipped.
    const auto newest = std::find_if(titles.rbegin(), titles.rend(),
                                     [](const Title& title) { return title && !title->Seen(); });
    return newest != titles.rend() ? *newest : nullptr;
}

// Only the newest unseen title can be marked. With two unseen, the older gets its turn once the
// newer is marked; naming it sooner returns false. The titles are compared without their status.
bool UserStatsAccessor::SetSeenUnseenTrophy(const Title& titleSeen) {
    const Title unseen = GetUnseenTrophy();
    if (!titleSeen || !unseen || !unseen->IsSame(*titleSeen)) return false;
    unseen->SetSeen();
    MarkModified();
    return true;
}

}  // namespace Shell
