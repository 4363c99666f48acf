#pragma once

#include <string>

namespace Online {

/// The names of the platform's achievements and of the league's leaderboard.
struct SocialInterface {
    static constexpr const char* kAchievementWin = "win";
    static constexpr const char* kAchievementPromotion = "promotion";
    static constexpr const char* kAchievementGoldPlayer = "gold";
    static constexpr const char* kAchievementLegendaryPlayer = "legend";
    static constexpr const char* kAchievementArena = "arena";
    static constexpr const char* kAchievementShutOut = "shutout";
    static constexpr const char* kAchievementShortHandedGoal = "shorthanded";
    static constexpr const char* kAchievementSixGoals = "6goals";
    static constexpr const char* kAchievementHatTrick = "hattrickhero";
    static constexpr const char* kLeaderboardsLeague = "league";
};

/// Completes an achievement with the platform's scores service, if there is one and it is still
/// open.
void CompleteAchievement(const std::string& name);

}  // namespace Online
