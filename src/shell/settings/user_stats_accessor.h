#pragma once

#include "engine/core/per_application.h"
#include "shell/settings/user_stats.h"

namespace Shell {

/// The one way to the user's statistics. Every change is saved.
class UserStatsAccessor {
public:
    using Title = std::shared_ptr<UserStats::LeagueChampionship>;

    static constexpr const char* kFilename = "UserStats";

    bool WonLastMatch = false;  ///< not saved

    static UserStatsAccessor& Instance() { return Engine::PerApplication<UserStatsAccessor>(); }

    static void MatchStarted();
    static void MatchCompleted();
    /// `position` counts from 0, which is a championship; any other is a promotion.
    static void LogTrophyWon(int position, int season, int leagueLevel, int tier);

    int MatchesStarted() const;
    int MatchesCompleted() const;
    std::vector<int> Trophies() const;
    std::vector<Title> Titles() const;

    void TrophyWon(UserStats::TrophyType type, int season, int leagueLevel, int tier);
    /// The newest title that the user has not been shown, or null.
    Title GetUnseenTrophy() const;
    /// False unless it is the one that `GetUnseenTrophy` gives.
    bool SetSeenUnseenTrophy(const Title& titleSeen);
};

}  // namespace Shell
