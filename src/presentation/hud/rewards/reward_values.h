#pragma once

#include <cstdint>

namespace HockeyBase {

class Match;

/// Where a match was played; it picks the live values that its rewards are read from.
enum class RewardMode { None, Franchise, Online, PlayOff, WinterGames };

/// The rows of the rewards screen, in the order they are counted.
enum class RewardType {
    GameDayIncome,
    CompletedGame,
    Possession,
    GameWin,
    GoalsScored,
    GoalsConceded,
    Shutout,
    PenaltiesConceded
};
inline constexpr int kRewardTypeCount = 8;

/// The competition points of an online match.
enum class OnlinePointsRewardType {
    OnlineMatchPlayed,
    OnlineMatchWon,
    OnlineWinBonus,
    OnlineGoalsScored,
    OnlineTotal
};
inline constexpr int kOnlinePointsTypeCount = 5;

/// What the rewards are worked out from, read once as the results come up. Goals and penalties
/// count every period and overtime; goals here leave the shootout out.
struct MatchOutcome {
    bool hasHumanSide = false;
    bool humanIsHome = false;
    bool hasWinner = false;
    bool humanWon = false;
    int humanGoals = 0, computerGoals = 0;
    int humanPenalties = 0;
    int humanPossessionPercent = 0;
    /// Rounded to the nearest integer, halves to even.
    int winnerOverall = 0, loserOverall = 0;
    /// The stadium's takings, when the user played at home.
    int gameDayIncome = 0;

    /// A match that the computer played on both sides earns nothing.
    static MatchOutcome Read(const Match& match, RewardMode mode);
};

/// The play-off, winter-games and online modes pay in contracts at their own rates; the franchise
/// league, and a match outside any competition, in cash.
RewardMode ModeOfActiveChampionship();

/// Positive for what is earned, negative for what is taken off.
int RewardValue(RewardType type, RewardMode mode, const MatchOutcome& outcome);
int OnlinePointsValue(OnlinePointsRewardType type, const MatchOutcome& outcome);

}  // namespace HockeyBase
