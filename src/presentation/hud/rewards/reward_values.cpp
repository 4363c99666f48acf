/*
 * Turns the state of a match into the amounts on the rewards rows and the online points rows.
 * MatchOutcome::Read takes one snapshot of the teams, statistics and stadium takings, and
 * RewardValue and OnlinePointsValue then work from that snapshot without touching the match again.
 * The rates come from the economy's live values at each call, looked up by row and mode through a
 * table of key names. No state is kept here, so rows may be asked for in any order, but the same
 * mode should be given to Read and to RewardValue.
 */
#include "presentation/hud/rewards/reward_values.h"

#include <algorithm>
#include <array>

#include "engine/math/scalar.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "match/teams/team_data.h"
#include "sdk/economy/key_values.h"
#include "shell/active_mode.h"

namespace HockeyBase {
namespace {

/// One row's live value in each mode, with its default.
struct ModeKeyNames {
    // Key reads keys and defaults with the same index, so both arrays must keep this order.
    std::array<const char*, 4> keys;  ///< franchise, online, play-off, winter games
    std::array<int, 4> defaults;
};

// Gives the row's table, or null for GameDayIncome, whose amount comes from the stadium and has no
// live value. The tables are static, so the pointers handed out stay valid.
const ModeKeyNames* KeysOf(RewardType type) {
    static const ModeKeyNames kPlay{
        {"matchRewardPlay", "OnMaRewardPlay", "PORewardPlay", "WGRewardPlay"}, {10, 1, 1, 1}};
    // These rates are in thousandths per percent of possession, hence the larger numbers: 500 pays
    // half a unit for each percent.
    static const ModeKeyNames kPossession{{"matchRewardPossession", "OnMaRewardPossession",
                                           "PORewardPossession", "WGRewardPossession"},
                                          {500, 50, 50, 50}};
    static const ModeKeyNames kWin{
        {"matchRewardWin", "OnMaRewardWin", "PORewardWin", "WGRewardWin"}, {20, 2, 2, 2}};
    static const ModeKeyNames kGoal{{"matchRewardGoalScored", "OnMaRewardGoalScored",
                                     "PORewardGoalScored", "WGRewardGoalScored"},
                                    {10, 1, 1, 1}};
    // The franchise key's spelling is what the live values hold.
    static const ModeKeyNames kConceded{
        {"matchRewardDeductionGoalConeded", "OnMaRewardDeductionGoalConceded",
         "PORewardDeductionGoalConceded", "WGRewardDeductionGoalConceded"},
        {10, 1, 1, 1}};
    static const ModeKeyNames kShutout{
        {"matchRewardShutOut", "OnMaRewardShutOut", "PORewardShutOut", "WGRewardShutOut"},
        {10, 1, 1, 1}};
    // Deductions are held as positive rates; RewardValue turns the sign.
    static const ModeKeyNames kPenalty{{"matchRewardDeductionPenalty", "OnMaRewardDeductionPenalty",
                                        "PORewardDeductionPenalty", "WGRewardDeductionPenalty"},
                                       {5, 1, 1, 1}};
    switch (type) {
        case RewardType::CompletedGame: return &kPlay;
        case RewardType::Possession: return &kPossession;
        case RewardType::GameWin: return &kWin;
        case RewardType::GoalsScored: return &kGoal;
        case RewardType::GoalsConceded: return &kConceded;
        case RewardType::Shutout: return &kShutout;
        case RewardType::PenaltiesConceded: return &kPenalty;
        case RewardType::GameDayIncome: break;
    }
    return nullptr;
}

// The mode picks the column: GoalsScored in PlayOff reads "PORewardGoalScored" with default 1.
// None shares the franchise column. The table is dereferenced untested, so type must not be
// GameDayIncome.
int Key(RewardType type, RewardMode mode) {
    const ModeKeyNames& names = *KeysOf(type);
    int column = 0;
    switch (mode) {
        case RewardMode::Online: column = 1; break;
        case RewardMode::PlayOff: column = 2; break;
        case RewardMode::WinterGames: column = 3; break;
        case RewardMode::None:
        case RewardMode::Franchise: break;
    }
    return Tolvane::Economy::KeyValues::GetKeyValue(names.keys[column], names.defaults[column]);
}

/// The mode whose home takings a match of this kind earns.
Shell::ActiveMode::Kind KindOf(RewardMode mode) {
    using Kind = Shell::ActiveMode::Kind;
    switch (mode) {
        case RewardMode::Online: return Kind::OnlineLeague;
        case RewardMode::PlayOff: return Kind::PlayOffs;
        case RewardMode::WinterGames: return Kind::WinterGames;
        case RewardMode::None: return Kind::None;
        case RewardMode::Franchise: break;
    }
    // Reached for Franchise alone among the named modes. None has its own kind here, although Key
    // gives it franchise rates.
    return Kind::FranchiseLeague;
}

// A team without data counts as 0. Halves go to the even number, so 82.5 gives 82.
int RoundedOverall(const Team& team) {
    return team.teamData ? Engine::RoundToInt(team.teamData->TeamAttributes.Overall) : 0;
}

}  // namespace

RewardMode ModeOfActiveChampionship() {
    using Kind = Shell::ActiveMode::Kind;
    switch (Shell::ActiveMode::Answer().GetKind()) {
        case Kind::PlayOffs: return RewardMode::PlayOff;
        case Kind::WinterGames: return RewardMode::WinterGames;
        case Kind::OnlineLeague: return RewardMode::Online;
        case Kind::None:
        case Kind::FranchiseLeague:
        case Kind::Other: break;
    }
    // No competition and an unrecognised one both end up here, so this function does not return
    // RewardMode::None.
    return RewardMode::Franchise;
}

MatchOutcome MatchOutcome::Read(const Match& match, RewardMode mode) {
    MatchOutcome outcome;
    const Team* human = match.HumanTeam();
    const Team* computer = match.AITeam();
    // The untouched defaults leave hasHumanSide false, which makes both value functions return 0
    // for such a match.
    if (!human || !computer) return outcome;

    const MatchStats& stats = *match.GetMatchStats();
    outcome.hasHumanSide = true;
    outcome.humanIsHome = human->IsHome();
    const Team* winner = match.LeadingTeam();
    outcome.hasWinner = winner != nullptr;
    // human is not null here, so a match with no leader gives false. hasWinner is what tells that
    // case from a loss.
    outcome.humanWon = winner == human;
    outcome.humanGoals = human->score;
    outcome.computerGoals = computer->score;
    outcome.humanPenalties = stats.GetPenaltyCountTotal(human);
    outcome.humanPossessionPercent = stats.GetMatchPossessionPercentage(human);
    // Without a winner both overalls stay 0.
    if (winner) {
        outcome.winnerOverall = RoundedOverall(*winner);
        outcome.loserOverall = RoundedOverall(*match.GetOpposingTeam(winner));
    }
    if (outcome.humanIsHome)
        outcome.gameDayIncome = Shell::ActiveMode::Answer().GameDayIncome(KindOf(mode));
    return outcome;
}

int RewardValue(RewardType type, RewardMode mode, const MatchOutcome& outcome) {
    if (!outcome.hasHumanSide) return 0;
    switch (type) {
        case RewardType::GameDayIncome: return outcome.humanIsHome ? outcome.gameDayIncome : 0;
        case RewardType::CompletedGame: return Key(type, mode);
        // With the rate at 500 and 55 percent, 500 * 0.001 * 55 is 27.5, and the cast drops the
        // fraction to pay 27. Rounding instead would change payouts.
        case RewardType::Possession: {
            // In single precision, as the live values have always been worked out.
            const float value = static_cast<float>(Key(type, mode)) * 0.001f *
                                static_cast<float>(outcome.humanPossessionPercent);
            return static_cast<int>(value);
        }
        case RewardType::GameWin: return outcome.humanWon ? Key(type, mode) : 0;
        case RewardType::GoalsScored: return outcome.humanGoals * Key(type, mode);
        // Three goals against at the franchise default of 10 give -30.
        case RewardType::GoalsConceded: return -(outcome.computerGoals * Key(type, mode));
        // This looks at the goals against and not at the result, so a goalless match that was not
        // won still pays it.
        case RewardType::Shutout: return outcome.computerGoals == 0 ? Key(type, mode) : 0;
        case RewardType::PenaltiesConceded: return -(outcome.humanPenalties * Key(type, mode));
    }
    return 0;
}

// The four parts are worked out before the switch so that the total is the sum of exactly what the
// other rows show.
int OnlinePointsValue(OnlinePointsRewardType type, const MatchOutcome& outcome) {
    using Tolvane::Economy::KeyValues;
    if (!outcome.hasHumanSide) return 0;
    // Paid for a loss only; a win is paid through the two amounts below, and a match without a
    // winner gets neither.
    const int played =
        outcome.hasWinner && !outcome.humanWon ? KeyValues::GetKeyValue("OnLineScorePlayed", 1) : 0;
    const int won = outcome.humanWon ? outcome.loserOverall : 0;
    // Beating a stronger side adds the difference. If the loser is 85 and the winner 80, won is 85
    // and bonus 5; with three goals at 5 each the total is 105. Against a weaker side the bonus
    // stops at 0 rather than going negative.
    const int bonus =
        outcome.humanWon ? std::max(0, outcome.loserOverall - outcome.winnerOverall) : 0;
    const int goals = outcome.humanGoals * KeyValues::GetKeyValue("OnLineScorePerGoal", 5);
    switch (type) {
        case OnlinePointsRewardType::OnlineMatchPlayed: return played;
        case OnlinePointsRewardType::OnlineMatchWon: return won;
        case OnlinePointsRewardType::OnlineWinBonus: return bonus;
        case OnlinePointsRewardType::OnlineGoalsScored: return goals;
        case OnlinePointsRewardType::OnlineTotal: return played + won + bonus + goals;
    }
    return 0;
}

}  // namespace HockeyBase
