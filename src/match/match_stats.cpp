/*
 * Keeps the match's figures by listening to the puck, the clock and the rule keepers, and answers
 * queries from those records. Each period has an entry with one part for each side, while shootout
 * turns are kept apart. A shot is recorded as it is taken, and its index is remembered so that a
 * goal or the next change of possession can complete the record. The match needs its rulebook,
 * puck and state manager in place before this component starts.
 */
#include "match/match_stats.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/rink/puck.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

// The test gets the goal's advantage first and `NoAdvantage` second, so `std::greater` picks power
// play goals and `std::less` shorthanded ones. This relies on the order of the enum's values:
// `NoAdvantage` must stay between the two kinds.
template <class Test>
int CountGoals(const TeamPeriodStats& stats, Test advantageTest) {
    return static_cast<int>(std::ranges::count_if(stats.GoalStats, [&](const GoalStat& goal) {
        return advantageTest(goal.ScoringTeamAdvantage, Rulebook::AdvantageType::NoAdvantage);
    }));
}

// The sum takes the type that the measure returns: int for the counts, float for the durations.
// `std::invoke` lets the measure be a lambda or a pointer to a member function.
template <class Measure>
auto SumOverPeriods(const std::vector<PeriodStats>& periods, const Team* team, Measure measure) {
    std::invoke_result_t<Measure, const TeamPeriodStats&> sum{};
    for (const PeriodStats& period : periods) {
        sum += std::invoke(measure, period.TeamPeriodStats[MatchStats::GetTeamIndex(team)]);
    }
    return sum;
}

// Only the home share is rounded and the away side gets the rest, so the two add up to 100: 20 s
// against 10 s gives 67 and 33. With no possession at all both get 50, which also avoids dividing
// by zero.
int PossessionShare(const Team& team, float home, float away) {
    const int homeShare = home + away > 0 ? Engine::RoundToInt(home / (home + away) * 100) : 50;
    return team.IsHome() ? homeShare : 100 - homeShare;
}

}  // namespace

ENGINE_TYPE(MatchStats, Engine::Component);

float TeamPeriodStats::PossessionDurationTotal() const {
    return std::accumulate(PossessionDurationRinkZone.begin(), PossessionDurationRinkZone.end(),
                           0.0f);
}

int ShootoutStats::Score() const {
    return static_cast<int>(
        std::ranges::count_if(ShootoutStat, &HockeyBase::ShootoutStat::ShotScored));
}

// The rulebook must be set by now, as its period count sizes the list.
void MatchStats::OnCreate() {
    _match = Object().GetComponent<Match>();
    _periodStats.resize(PeriodCountIncludingOvertime());
}

void MatchStats::OnStart() {
    _periodStats.front().Played = true;

    Puck& puck = *_match->GetPuck();
    puck.OnShot.Add(this, &MatchStats::OnPuckShot);
    puck.OnHitFrame.Add(this, [this] { _puckHitPost = true; });
    puck.OnChangedPossession.Add(this, &MatchStats::OnChangedPossession);

    MatchStateManager& manager = *_match->StateManager;
    manager.timeKeeping->onStartPeriod.Add(this, [this] { CurrentPeriodStats().Played = true; });
    manager.goalKeeping->OnGoalScored.Add(this, &MatchStats::OnGoalScored);
    manager.sinBinKeeping->onPlayerDelayPenalty.Add(this, [this](const PlayerPenaltyTimer& timer) {
        CurrentPeriodTeamStats()[GetTeamIndex(timer.player->team)].PenaltyStats.push_back(
            {timer.player});
    });
    manager.State(kFaceoffState).OnExitState.Add(this, &MatchStats::OnFaceoffExit);
    // A turn is counted when the skate-on state ends, whether or not a shot follows, so
    // `TurnsTaken` can be larger than the number of recorded shots.
    manager.State(kShootoutSkateOnState).OnExitState.Add(this, [this] {
        ++ShootingSideStats().TurnsTaken;
        _shootoutShotThisTurn = false;
    });
}

// `Elapsed` grows whenever play is on, but possession time only while a player has the puck, so
// the two sides' times can add up to less than `Elapsed`. The zone is judged by the carrier's
// direction of attack.
void MatchStats::Update() {
    if (!_match->StateManager->timeKeeping->inPlay) return;
    PeriodStats& period = CurrentPeriodStats();
    period.Elapsed += Engine::Time::Delta();

    const Player* carrier = _match->PossessionPlayer();
    if (!carrier) return;
    const auto zone = _match->GetPuck()->GetCurrentRinkZone(carrier->team->forwardZValue);
    period.TeamPeriodStats[GetTeamIndex(carrier->team)]
        .PossessionDurationRinkZone[static_cast<size_t>(zone)] += Engine::Time::Delta();
}

int MatchStats::PeriodCountIncludingOvertime() const {
    return _match->GetRulebook()->regulationPeriodCount + 1;
}

// With three regulation periods, period 2 gives index 1, while overtime and the shootout both give
// 3, whatever their number.
int MatchStats::GetPeriodIndex(int periodNumber, PeriodType periodType) const {
    // The shootout keeps the number of the overtime before it, and must not be taken for a
    // regulation period.
    return periodType == PeriodType::Regulation ? periodNumber - 1
                                                : PeriodCountIncludingOvertime() - 1;
}

int MatchStats::GetTeamIndex(const Team* team) {
    return team->IsHome() ? 0 : 1;
}

// A regulation period number of 0 gives index -1, which becomes a huge unsigned value, so `at`
// throws.
const PeriodStats& MatchStats::GetPeriodStats(int periodNumber, PeriodType periodType) const {
    return _periodStats.at(GetPeriodIndex(periodNumber, periodType));
}

PeriodStats& MatchStats::CurrentPeriodStats() {
    const TimeKeeping& clock = *_match->StateManager->timeKeeping;
    if (clock.currentPeriodNumber == 0) {
        Engine::Log::Error(
            "Invalid period number (zero), timekeeping class uses 1-based period numbers.");
    }
    // A zero period number is logged and then treated as 1, so that early events land in the first
    // period instead of throwing.
    return _periodStats.at(
        GetPeriodIndex(std::max(clock.currentPeriodNumber, 1), clock.currentPeriodType));
}

const TeamPeriodStats& MatchStats::GetTeamPeriodStats(const Team* team, int periodNumber,
                                                      PeriodType periodType) const {
    return GetPeriodStats(periodNumber, periodType).TeamPeriodStats[GetTeamIndex(team)];
}

int MatchStats::GetShotCount(const Team* team, int periodNumber, PeriodType periodType) const {
    return static_cast<int>(GetTeamPeriodStats(team, periodNumber, periodType).ShotStats.size());
}

int MatchStats::GetGoalCountNoAdvantage(const Team* team, int periodNumber,
                                        PeriodType periodType) const {
    return CountGoals(GetTeamPeriodStats(team, periodNumber, periodType), std::equal_to());
}

int MatchStats::GetGoalCountPowerplay(const Team* team, int periodNumber,
                                      PeriodType periodType) const {
    return CountGoals(GetTeamPeriodStats(team, periodNumber, periodType), std::greater());
}

int MatchStats::GetGoalCountShorthanded(const Team* team, int periodNumber,
                                        PeriodType periodType) const {
    return CountGoals(GetTeamPeriodStats(team, periodNumber, periodType), std::less());
}

int MatchStats::GetGoalCountTotal(const Team* team, int periodNumber, PeriodType periodType) const {
    return static_cast<int>(GetTeamPeriodStats(team, periodNumber, periodType).GoalStats.size());
}

// Shootout goals are not included, as `OnGoalScored` keeps them in the shootout records.
int MatchStats::GetGoalCountTotal(const Team* team) const {
    return SumOverPeriods(_periodStats, team, [](const TeamPeriodStats& stats) {
        return static_cast<int>(stats.GoalStats.size());
    });
}

int MatchStats::GetPenaltyCountTotal(const Team* team) const {
    return SumOverPeriods(_periodStats, team, [](const TeamPeriodStats& stats) {
        return static_cast<int>(stats.PenaltyStats.size());
    });
}

int MatchStats::GetPeriodPossessionPercentage(const Team* team, int periodNumber,
                                              PeriodType periodType) const {
    const auto& [home, away] = GetPeriodStats(periodNumber, periodType).TeamPeriodStats;
    return PossessionShare(*team, home.PossessionDurationTotal(), away.PossessionDurationTotal());
}

// Adds up the durations before taking the share, so a period with more possession time weighs more
// than it would in an average of the periods' percentages.
int MatchStats::GetMatchPossessionPercentage(const Team* team) const {
    return PossessionShare(*team, GetMatchPossessionDurationTotal(_match->HomeTeam()),
                           GetMatchPossessionDurationTotal(_match->AwayTeam()));
}

float MatchStats::GetMatchPossessionDurationTotal(const Team* team) const {
    return SumOverPeriods(_periodStats, team, &TeamPeriodStats::PossessionDurationTotal);
}

const ShootoutStats& MatchStats::GetShootoutStats(const Team* team) const {
    return _shootoutStats[GetTeamIndex(team)];
}

int MatchStats::GetWorstGoalDifference(const Team* team) const {
    return _worstGoalDifference[GetTeamIndex(team)];
}

// Overwrites without comparing; `OnGoalScored` is what keeps the lowest value.
void MatchStats::SetWorstGoalDifference(const Team* team, int value) {
    _worstGoalDifference[GetTeamIndex(team)] = value;
}

void MatchStats::ResetShotInProgress() {
    _shotInProgressIndex = -1;
    _shotInProgressTeamIndex = -1;
}

bool MatchStats::InShootout() const {
    return _match->StateManager->timeKeeping->IsShootout();
}

ShootoutStats& MatchStats::ShootingSideStats() {
    return _shootoutStats[GetTeamIndex(_match->ShootingTeam)];
}

// The index counts within the current period's list. One left over from the period before finds
// the new list too short, and null is returned. The pointer holds only until another shot is
// added, since the vector may move its entries.
ShotStat* MatchStats::ShotInProgress() {
    if (_shotInProgressIndex < 0) return nullptr;
    auto& shots = CurrentPeriodTeamStats()[_shotInProgressTeamIndex].ShotStats;
    return _shotInProgressIndex < std::ssize(shots) ? &shots[_shotInProgressIndex] : nullptr;
}

void MatchStats::OnPuckShot(std::optional<Engine::Vector2> target) {
    if (InShootout()) {
        RecordShootoutShot(target.has_value());
        return;
    }
    const PossessionKeeping& possession = *_match->StateManager->possessionKeeping;
    const std::array holders{possession.PossessionPlayer(), possession.PreviousPossessionPlayer(),
                             possession.PreviousPreviousPossessionPlayer(),
                             possession.EvenMorePreviousPossessionPlayer()};
    // The puck may have left the stick by now, and then the shooter is the previous holder. With
    // holders (none, A, B, C) the shooter is A and the assists go to B and C; with (A, B, C, D)
    // the names are the same and D is not used.
    const size_t shooter = holders.front() ? 0 : 1;

    // Cleared with each shot outside a shootout, so that a hit on the frame counts only for a goal
    // that follows the same shot.
    _puckHitPost = false;
    _shotInProgressTeamIndex = possession.PossessionTeam() == _match->AwayTeam() ? 1 : 0;
    auto& shots = CurrentPeriodTeamStats()[_shotInProgressTeamIndex].ShotStats;
    _shotInProgressIndex = static_cast<int>(shots.size());
    shots.push_back({.ShotFromPosition = _match->GetPuck()->Position(),
                     .ScoringPlayer = holders[shooter],
                     .AssistPlayer = holders[shooter + 1],
                     .SecondAssistPlayer = holders[shooter + 2]});
}

void MatchStats::RecordShootoutShot(bool onTarget) {
    ShootoutStats& side = ShootingSideStats();
    side.PlayedShootout = true;
    side.ShootoutStat.push_back({.ShotOnTarget = onTarget});
    _shootoutShotThisTurn = true;
}

// A null `next` means that nobody has the puck yet, so the shot stays in progress. Once somebody
// gathers it the shot is over, and it counts as on target if that player is a goalie.
void MatchStats::OnChangedPossession(Player*, Player* next) {
    if (!next || InShootout()) return;
    if (ShotStat* shot = ShotInProgress(); shot && next->IsGoalieOrExtra()) shot->OnTarget = true;
    ResetShotInProgress();
}

void MatchStats::OnGoalScored(const ScoredGoalInfo& info) {
    if (InShootout()) {
        // A goal may come without a recorded shot in this turn. One is added first, as `back()`
        // would otherwise mark the shot of an earlier turn, or read an empty list.
        if (!_shootoutShotThisTurn) RecordShootoutShot(true);
        ShootingSideStats().ShootoutStat.back().ShotScored = true;
    } else {
        RecordGoal(info);
    }
    for (const Team* team : _match->Teams) {
        // At 1-3 the home side's difference is -2 and the away side's is 2; each side keeps the
        // lowest it has had.
        const int difference = team->score - team->OpposingTeam()->score;
        SetWorstGoalDifference(team, std::min(difference, GetWorstGoalDifference(team)));
    }
}

void MatchStats::RecordGoal(const ScoredGoalInfo& info) {
    const Engine::Vector3 puckPosition = _match->GetPuck()->Position();
    if (ShotStat* shot = ShotInProgress()) {
        shot->OnTarget = true;
        shot->CrossedLinePosition = puckPosition;
    }
    // The goal goes to the side that attacks this net, so an own goal is credited to the opponents
    // and flagged. `ShotStatIndex` is -1 when the last shot had already ended.
    const int credited = GetTeamIndex(_match->FindTeam(*info.Goal, true));
    CurrentPeriodTeamStats()[credited].GoalStats.push_back(
        {.OwnGoal = info.OwnGoal(),
         .InOffPost = _puckHitPost,
         .PuckCrossedLinePosition = puckPosition,
         .ShotStatIndex = _shotInProgressIndex,
         .ScoringTeamAdvantage = info.ScoringTeamAdvantage});
}

// The winner is read as the faceoff state is left; a faceoff without one adds to neither side's
// wins.
void MatchStats::OnFaceoffExit() {
    const auto* faceoff =
        _match->StateManager->StateMachine.GetState<MatchStateFaceoff>(kFaceoffState);
    if (!faceoff) return;
    if (const Team* winner = faceoff->FaceoffWinningTeam) {
        ++CurrentPeriodTeamStats()[GetTeamIndex(winner)].FaceoffWins;
    } else {
        Engine::Log::Info("MatchStats: Face off apparently has no winner.");
    }
}

}  // namespace HockeyBase
