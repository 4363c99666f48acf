/*
 * Builds the analytics records for the start and the end of a user's match and sends them. Both
 * reports fill the part on teams, settings and rules through the same helper, so the two records
 * of a match agree in form. The start is described from the generator, as no match exists yet; the
 * end from the match itself, with shots, face-offs and possession summed over its periods. Both
 * read the active competition and the user's statistics, so callers must bring those up to date
 * first.
 */
#include "competitions/match_reports.h"

#include <numeric>

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "match/match_stats.h"
#include "match/rules/time_keeping.h"
#include "match/teams/team.h"
#include "online/metrics.h"
#include "online/metrics/metrics_match_observer.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/user_team.h"

namespace Championship {

using Online::Metrics;
using Online::MetricsMatchObserver;

using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using namespace HockeyBase;
using EndReason = Match::MatchEndReason;

namespace {

std::string ModeName() {
    const auto* mode = ChampionshipManager::Active();
    return mode ? mode->GetInternalName() : "none";
}

void DescribeSetUp(Metrics::StartGameOptions& record, const TeamData& user,
                   const TeamData& computer, const Rulebook& rules) {
    const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    record.AITeamName = computer.TeamName;
    // The club goes by the one name in its own league, and by its name elsewhere.
    const bool inFranchise = ChampionshipManager::Active<FranchiseLeague>() != nullptr;
    record.UserTeamName = inFranchise ? Metrics::kFranchiseTeamName : user.TeamName;
    record.GamePadConnected = !Engine::Input::JoystickNames().empty();
    record.ControlScheme = settings.AssistsLevel();
    record.AutopilotActive = settings.AssistAutopilot();
    record.MatchesPlayed = UserStatsAccessor::Instance().MatchesCompleted();
    record.MatchesStarted = UserStatsAccessor::Instance().MatchesStarted();
    record.LeagueLevel = Metrics::ActiveModeLeagueLevel();
    record.FullPeriodsOn = rules.regulationPeriodCount == 3;
    // Penalties are reported as on if all three rules are on; a single one switched off makes this
    // false.
    record.PenaltiesOn = rules.checkingFromBehindRule && rules.chargingRule && rules.trippingRule;
    record.OffsidesOn = rules.offsideRule;
    record.IcingsOn = rules.icingRule;
}

void DescribePlay(Metrics::MatchOptions& record, const Match& match) {
    const MatchStats& stats = *match.GetMatchStats();
    const int side = MatchStats::GetTeamIndex(match.HumanTeam());
    for (const PeriodStats& period : stats.Periods()) {
        if (!period.Played) continue;
        const TeamPeriodStats &user = period.TeamPeriodStats[side],
                              &computer = period.TeamPeriodStats[1 - side];
        record.UserShots += static_cast<int>(user.ShotStats.size());
        record.AIShots += static_cast<int>(computer.ShotStats.size());
        record.UserFaceOffWins += user.FaceoffWins;
        record.FaceOffs += user.FaceoffWins + computer.FaceoffWins;

        using enum RinkZone;
        // Adds up the user's time in the zones named, which must be at least one, as the fold has
        // no value for an empty list.
        const auto seconds = [&user](auto... zones) {
            return (user.PossessionDurationRinkZone[static_cast<int>(zones)] + ...);
        };
        record.UserPossessionDefensive += seconds(DefensiveBehindGoal, Defensive);
        record.UserPossessionNeutral += seconds(NeutralDefensive, NeutralCenter, NeutralOffensive);
        record.UserPossessionAttacking += seconds(Offensive, OffensiveBehindGoal);
    }
    // The sum is taken before the loop overwrites its parts with percentages. Times of 30, 50 and
    // 120 give a total of 200 and become 15, 25 and 60; a total of 0 leaves them as they are,
    // which avoids a division by zero.
    const float total = record.UserPossessionDefensive + record.UserPossessionNeutral +
                        record.UserPossessionAttacking;
    for (float* share : {&record.UserPossessionDefensive, &record.UserPossessionNeutral,
                         &record.UserPossessionAttacking}) {
        if (total > 0) *share = *share * 100 / total;
    }
    record.UserPossession =
        static_cast<float>(stats.GetMatchPossessionPercentage(match.HumanTeam()));
}

// Turns the reason and the clock into one end state. The finished cases go first, so the clock
// matters only for the remaining reasons: in regulation time, period 2 gives QuitDuringPeriodTwo,
// period 0 counts as the first, and a number above 3 gives None.
Metrics::EndGameState EndTypeOf(EndReason reason, const TimeKeeping& clock) {
    using enum Metrics::EndGameState;
    if (reason == EndReason::RegulationTimeEnd) return CompleteNormal;
    if (reason == EndReason::OvertimeEnd || reason == EndReason::ShootoutEnd)
        return CompleteOvertime;
    if (clock.currentPeriodType != Rulebook::PeriodType::Regulation) return QuitDuringOvertime;
    switch (clock.currentPeriodNumber) {
        case 0:
        case 1: return QuitDuringPeriodOne;
        case 2: return QuitDuringPeriodTwo;
        case 3: return QuitDuringPeriodThree;
        default: return None;
    }
}

}  // namespace

// Needs both teams, the rules and the match id to be set in the generator, and the home side's
// IsHuman to tell which team is the user's.
void ReportMatchStart(const MatchGenerator& generator) {
    const bool userIsHome = generator.HomeTeamSetup.IsHuman;
    const TeamData &home = *generator.HomeTeamSetup.Team, &away = *generator.AwayTeamSetup.Team;
    Metrics::StartGameOptions record;
    DescribeSetUp(record, userIsHome ? home : away, userIsHome ? away : home, *generator.Rules);
    record.MatchGUID = generator.UniqueMatchId;
    Metrics::StartGame(ModeName(), Metrics::ActiveModeDifficulty(), &record);
}

void ReportMatchEnd(const Match& match, EndReason endReason) {
    const Team &user = *match.HumanTeam(), &computer = *match.AITeam();
    const TimeKeeping& clock = *match.Object().GetComponentInChildren<TimeKeeping>();
    Metrics::MatchOptions record;
    DescribeSetUp(record, *user.teamData, *computer.teamData, *match.GetRulebook());
    DescribePlay(record, match);
    if (match.Generator) record.MatchGUID = match.Generator->UniqueMatchId;
    // The club goes by its one name wherever it plays as itself.
    if (user.teamData->TeamId == Shell::GameModeConstants::kUserTeamId)
        record.UserTeamName = Metrics::kFranchiseTeamName;
    record.GameMode = ModeName();
    record.Difficulty = Metrics::ActiveModeDifficulty();
    record.UserScore = user.score;
    record.AIScore = computer.score;
    record.UserTeamOverall = user.teamData->TeamAttributes.Overall;
    if (const auto* observer = match.FindObserver<MetricsMatchObserver>())
        observer->FillCounters(record);
    record.EndType = EndTypeOf(endReason, clock);
    // The number starts from the current period, with 1 more in a shootout; outside regulation the
    // regulation count is added. With three regulation periods, overtime period 1 is reported as
    // 4.
    record.Period = clock.currentPeriodNumber + clock.IsShootout();
    if (clock.IsOvertime() || clock.IsShootout())
        record.Period += match.GetRulebook()->regulationPeriodCount;
    record.PeriodTime = Engine::FloorToInt(clock.remainingTime);
    // Divides all frames counted so far by the time so far, not just the match's share: 18000
    // frames in 300 seconds give 60. At time 0 the field is left alone, as there is nothing to
    // divide by.
    if (Engine::Time::Now() > 0)
        record.AverageFrameRate =
            static_cast<float>(Engine::Time::FrameCount()) / Engine::Time::Now();
    Metrics::EndGame(user.score, computer.score, user.score > computer.score,
                     endReason == EndReason::Quit, &record);
}

}  // namespace Championship
