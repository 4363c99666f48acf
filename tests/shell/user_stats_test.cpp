/*
 * Checks that match counts and titles last across a restart, and which of the titles count as
 * trophies.
 */
#include "shell/settings/user_stats_accessor.h"
#include "support/application_test.h"

using Shell::UserStats;
using Shell::UserStatsAccessor;

namespace {

class UserStatsTest : public Testing::ApplicationTest {};

TEST_F(UserStatsTest, TitlesAreKeptAndShownNewestFirstAndOnlyChampionsGetATrophy) {
    UserStatsAccessor::MatchStarted();
    UserStatsAccessor::LogTrophyWon(0, 1, 3, 2);
    UserStatsAccessor::LogTrophyWon(1, 2, 4, 3);
    // Nothing in the test asks for a save, so these frames must be enough for the stats to reach
    // the data folder.
    RunSeconds(1);
    Restart();

    UserStatsAccessor& stats = UserStatsAccessor::Instance();
    EXPECT_EQ(stats.MatchesStarted(), 1);
    EXPECT_EQ(stats.MatchesCompleted(), 0);
    EXPECT_EQ(stats.Trophies(), (std::vector{0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(stats.SetSeenUnseenTrophy(stats.Titles().front()));
    EXPECT_TRUE(stats.SetSeenUnseenTrophy(stats.Titles().back()));
    EXPECT_EQ(stats.GetUnseenTrophy()->Level, 3);

    // A tier equal to the count lies past the last one, so no trophy may be added.
    stats.TrophyWon(UserStats::TrophyType::Champions, 3, 0, UserStats::kTierCount);
    EXPECT_EQ(stats.Trophies(), (std::vector{0, 0, 1, 0, 0, 0}));
}

}  // namespace
