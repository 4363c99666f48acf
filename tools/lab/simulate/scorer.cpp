/*
 * Counts what happens in a match by listening to its events, and copies the rest from the match's
 * own statistics in Finish. Passes and shots take several events, so state is kept between them:
 * _passer is the man whose pass is under way, and _shooter the one whose shot may still count as
 * on target. _lastShooter outlives that, so that a goal can be put in the band it was shot from.
 * OnShot opens a shot, Sample judges its flight once, and OnTarget closes it.
 */
#include "lab/simulate/scorer.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "match/match_stats.h"
#include "match/rink/puck.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/states/period_states.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace Lab {

using namespace HockeyBase;

namespace {

/// A goalie who comes by the puck later than this has fetched a shot that missed.
constexpr float kLongestShotSeconds = 1.0f;

bool IsDefender(const Player& player) {
    return player.FormationPosition() == PlayerPosition::LeftDefend ||
           player.FormationPosition() == PlayerPosition::RightDefend;
}

/// Whether it would go in with nobody in the way.
bool IsGoalBound(const Puck& puck, float forwardZ) {
    const Engine::Vector3 velocity = puck.GetVelocity();
    // Time to the goal line at the present speed, then the free flight for that time: from 10 m
    // out at 20 m/s it takes 0.5 s, in which gravity of 9.81 m/s² pulls the puck down 1.2 m. A
    // puck moving away gives a negative time and is refused. Height has no lower limit, since a
    // shot along the ice comes out below it here.
    const float seconds = (forwardZ * kGoalLineOffset - puck.Position().z) / velocity.z;
    const Engine::Vector3 crossing =
        puck.Position() + (velocity + 0.5f * Engine::Physics::Gravity() * seconds) * seconds;
    return seconds > 0 && std::abs(crossing.x) < kGoalSize.x / 2 && crossing.y < kGoalSize.y;
}

}  // namespace

// The handlers hold on to this object, so it must stay where it is for as long as the events can
// fire.
Scorer::Scorer(Match& match, MatchRecord& record) : _match(match), _record(record) {
    Puck& puck = *match.GetPuck();
    puck.OnChangedPossession.Add(this, &Scorer::OnChangedPossession);
    puck.OnShot.Add(this, &Scorer::OnShot);
    puck.OnHitPlayer.Add(this, [this](const Engine::SceneObject* body) {
        if (body->GetComponentInParent<Player>()->IsGoalieOrExtra()) OnTarget();
    });
    match.OnShotSaved.Add(this, &Scorer::OnTarget);
    match.StateManager->goalKeeping->OnGoalScored.Add(this, [this](const ScoredGoalInfo& goal) {
        // Closes the shot, so that a goalie who touches the puck after the goal doesn't add to it.
        _shooter = nullptr;
        if (_match.StateManager->timeKeeping->IsShootout()) return;
        SideRecord& side =
            _record.sides[MatchStats::GetTeamIndex(_match.FindTeam(*goal.Goal, true))];
        ++side.shotsOnTarget;
        const Player* scorer = goal.ScoringPlayer.Get();
        // The band belongs to the last shot, so a goal credited to someone else goes in no band,
        // though it still counts among the defenders' goals if he is one.
        if (scorer && scorer == _lastShooter) ++side.chart.goals[_lastShotBand];
        if (scorer && IsDefender(*scorer)) ++side.chart.goalsByDefenders;
    });

    const auto countCheck = [this](const Player* checker, const Player*) {
        ++SideOf(*checker).checks;
    };
    match.OnBodyCheckSucceeded.Add(this, countCheck);
    match.OnPokeCheckSucceeded.Add(this, countCheck);

    auto& outOfPlay =
        *match.StateManager->StateMachine.GetState<MatchStateOutOfPlay>(kOutOfPlayState);
    outOfPlay.OnEnterState.Add(this, [this, &outOfPlay] {
        // A pass cut short by the whistle must not be completed by whoever has the puck after the
        // restart.
        _passer = nullptr;
        if (outOfPlay.StopPlayInfo)
            ++_record.stoppages.at(static_cast<size_t>(outOfPlay.StopPlayInfo->StopReason));
    });
}

SideRecord& Scorer::SideOf(const Player& player) {
    return _record.sides[MatchStats::GetTeamIndex(player.team)];
}

void Scorer::OnChangedPossession(Player* previous, Player* next) {
    // A pass takes two calls: the puck leaves a man in his Pass state, which counts the pass, and
    // then reaches someone, which completes it if he is another player of the same team. Whoever
    // gets the puck ends both the pass and the shot. OnTarget has to come before that, as it needs
    // _shooter.
    if (next) {
        if (_passer && _passer != next && _passer->team == next->team)
            ++SideOf(*next).passesCompleted;
        if (next->IsGoalieOrExtra()) OnTarget();
        _passer = _shooter = nullptr;
    } else if (previous && _match.StateManager->timeKeeping->inPlay &&
               previous->stateManager->GetCurrentStateHash() == Engine::NameHash("Pass")) {
        _passer = previous;
        ++SideOf(*previous).passes;
    }
}

void Scorer::OnShot() {
    const TimeKeeping& clock = *_match.StateManager->timeKeeping;
    _shooter = clock.inPlay ? _match.PossessionPlayer() : nullptr;
    // Shots of the shootout stay out of the chart, and so do their goals.
    _lastShooter = clock.IsShootout() ? nullptr : _shooter;
    if (_lastShooter) {
        const Engine::Vector2 goal{0, _lastShooter->team->forwardZValue * kGoalLineOffset};
        _lastShotBand = ShotChart::BandOf(Engine::Distance(_lastShooter->RinkPosition(), goal));
        ShotChart& chart = SideOf(*_lastShooter).chart;
        ++chart.shots[_lastShotBand];
        if (IsDefender(*_lastShooter)) ++chart.shotsByDefenders;
    }
    _shotTime = Engine::Time::Now();
    _isShotUnjudged = true;
}

void Scorer::Sample() {
    // The flag is cleared first, so each shot is judged once, even if it has been closed already.
    // A shot going wide is dropped here, or the goalie who picks it up would make it one on
    // target; _lastShooter stays, in case it still goes in off somebody.
    if (std::exchange(_isShotUnjudged, false) && _shooter &&
        !IsGoalBound(*_match.GetPuck(), _shooter->team->forwardZValue))
        _shooter = nullptr;
}

void Scorer::OnTarget() {
    if (_shooter && Engine::Time::Now() - _shotTime < kLongestShotSeconds)
        ++SideOf(*_shooter).shotsOnTarget;
    // One save can be reported as a hit, a save and a change of possession; the first closes the
    // shot, and the others find no shooter.
    _shooter = nullptr;
}

// Call it once, when the match is over: shots and faceoffs are added to the record, not set.
void Scorer::Finish() {
    const MatchStats& stats = *_match.GetMatchStats();
    for (const Team* team : _match.Teams) {
        const int index = MatchStats::GetTeamIndex(team);
        SideRecord& side = _record.sides[index];
        // Copies at most 63 characters and adds no end of its own; the last byte stays zero from
        // the record's initialisation, which the JSON relies on.
        team->teamData->TeamName.copy(side.team.data(), side.team.size() - 1);
        side.overall = team->teamData->TeamAttributes.Overall;
        side.goals = team->score;
        side.penalties = stats.GetPenaltyCountTotal(team);
        side.possessionSeconds = stats.GetMatchPossessionDurationTotal(team);
        side.shootoutTurns = stats.GetShootoutStats(team).TurnsTaken;
        side.shootoutGoals = stats.GetShootoutStats(team).Score();
        for (const PeriodStats& period : stats.Periods()) {
            side.shots += static_cast<int>(period.TeamPeriodStats[index].ShotStats.size());
            side.faceoffsWon += period.TeamPeriodStats[index].FaceoffWins;
        }
        // If neither team leads, the winner stays kNoWinner.
        if (team == _match.LeadingTeam()) _record.winner = index;
    }
}

}  // namespace Lab
