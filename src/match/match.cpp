/*
 * Ties a match together: OnStart fills in the teams, puck and stadium where none were set, then
 * subscribes to the rule keepers, the match states and the match's own requests, and from there
 * the handlers do the work. Handlers for icing, a frozen puck and offside choose the next faceoff
 * spot and then have the StateManager stop play. Pauses are entries of the time-scale stack, each
 * under its own key. The rest answers questions about score, winner and ends of the rink, where
 * the sign of a z value tells the two sides apart.
 */
#include "match/match.h"

#include <stdexcept>

#include "engine/core/debug_panel.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "match/match_generator.h"
#include "match/match_presentation.h"
#include "match/match_stats.h"
#include "match/recorder_manager.h"
#include "match/rink/goal.h"
#include "match/rink/layer.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/frozen_puck_keeping.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/poke_check_keeping.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "match/timescale_stack.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

constexpr float kShortestReplaySeconds = 1.5f;

// Entries of the time-scale stack.
constexpr const char* kGamePause = "GamePause";
constexpr const char* kDebuggerPause = "DebuggerPause";
constexpr const char* kShootoutPanel = "PenaltyShootoutPanelShow";

bool SameSign(float a, float b) {
    // Zero counts as positive: 0 matches 3 but not -3.
    return (a >= 0) == (b >= 0);
}

}  // namespace

ENGINE_TYPE(Match, Engine::Component)
    .Field("StateManager", &Match::StateManager, Engine::kRequired)
    .Field("RecorderManager", &Match::_recorderManager, Engine::kRequired);

ENGINE_ENUM(Match::MatchEndReason)
    .Values({"Unknown", "Quit", "RegulationTimeEnd", "OvertimeEnd", "ShootoutEnd"});

MatchPresentation& Match::Presentation() const {
    // One default object shared by all matches, so callers get a valid reference even when no
    // presentation is set.
    static MatchPresentation unanswered;
    return _presentation ? *_presentation : unanswered;
}

void Match::SetPuck(Puck* puck) {
    _puck = puck;
}

void Match::SetStadium(Stadium* stadium) {
    _stadium = stadium;
}

void Match::OnCreate() {
    _matchStats = Object().GetComponent<MatchStats>();
    Engine::OnDebugPanelVisibilityChanged().Add(this, &Match::OnDebuggerPanelShow);
}

void Match::OnStart() {
    if (!HomeTeam()) {
        const auto teams = Object().GetComponentsInChildren<Team>();
        // Only the first two teams found are used; at() throws if there are fewer.
        Teams = {teams.at(0), teams.at(1)};
    }
    if (!_puck) _puck = Object().GetComponentInChildren<Puck>();
    if (!_stadium) _stadium = Engine::Scenes::FindComponent<Stadium>();

    ListenToRuleKeepers();
    HookStates();
    OnShootoutMinigameStart.Add(this, &Match::OnShootoutMinigameStarted);
    OnShootoutMinigameEnd.Add(this, &Match::OnShootoutMinigameEnded);
    OnPauseRequest.Add(this, &Match::OnPauseRequested);
    OnResumeRequest.Add(this, &Match::OnResumeRequested);
    OnExitRequest.Add(this, &Match::OnExitRequested);
}

// The handlers for checking from behind, charging and tripping only choose the faceoff spot; they
// don't stop play themselves.
void Match::ListenToRuleKeepers() {
    const MatchStateManager& keepers = *StateManager;
    keepers.bodyCheckKeeping->OnCheckingFromBehind.Add(
        this, [this](const CheckingFromBehindInfo& info) {
            SetFaceoffInOwnEnd(*info.CommittingPlayer, info.CheckingFromBehindPosition);
        });
    keepers.bodyCheckKeeping->OnCharging.Add(this, [this](const ChargingInfo& info) {
        SetFaceoffInOwnEnd(*info.CommittingPlayer, info.ChargingPosition);
    });
    keepers.pokeCheckKeeping->OnTripping.Add(this, [this](const TrippingInfo& info) {
        SetFaceoffInOwnEnd(*info.CommittingPlayer, info.TrippingPosition);
    });
    keepers.icingKeeping->OnIcing.Add(this, &Match::OnIcing);
    keepers.frozenPuckKeeping->OnFrozenPuck.Add(this, &Match::OnFrozenPuck);
    keepers.offsideKeeping->OnOffside.Add(this, &Match::OnOffside);
    keepers.goalKeeping->OnGoalScoredHighPriority.Add(this, &Match::OnGoalScored);
    keepers.sinBinKeeping->onConvertDelayPenalties.Add(this, &Match::OnConvertDelayPenalties);
}

// The handlers capture the match and read _puck when a state changes, so a puck given later
// through SetPuck is the one they reach.
void Match::HookStates() {
    MatchStateBase& faceoff = StateManager->State(kFaceoffState);
    faceoff.OnEnterState.Add(this, [this] {
        StateManager->possessionKeeping->ResetPersistentPossession();
        _puck->OnFaceOffEnter();
    });
    faceoff.OnExitState.Add(this, [this] { _puck->OnFaceOffExit(); });
    StateManager->State(kShootoutState).OnEnterState.Add(this, [this] {
        _puck->OnStartShootout();
    });
    StateManager->State(kPostMatchState).OnEnterState.Add(this, [this] { _puck->OnPostMatch(); });

    MatchStateBase& replay = StateManager->State(kReplayState);
    replay.OnEnterState.Add(this, &Match::OnReplayEnterState);
    replay.OnExitState.Add(this, &Match::OnReplayExitState);
}

void Match::OnDestroy() {
    // A quit leaves no state by its exit, and these switches outlive the match.
    Engine::Physics::SetAutoSimulation(true);
    SetPlayersCollideWithEachOther(true);
    SetPlayersCollideWithBoards(true);
}

Team* Match::HumanTeam() const {
    for (Team* team : Teams) {
        if (team && team->humanControl) return team;
    }
    return nullptr;
}

// The team opposite the first human one, or null when nobody plays.
Team* Match::AITeam() const {
    const Team* human = HumanTeam();
    return human ? GetOpposingTeam(human) : nullptr;
}

Rulebook::KitRule Match::KitRule() const {
    return HomeTeam()->teamData->kitStyle;
}

Player* Match::PossessionPlayer() const {
    return StateManager->possessionKeeping->PossessionPlayer();
}

// The puck and the possession keeper each hold the carrier, so both must change together:
// PossessionPlayer() asks the keeper, while OnGoalScored asks the puck.
void Match::SetPossessionPlayer(Player* player) {
    _puck->SetPossessionPlayer(player);
    StateManager->possessionKeeping->SetPossessionPlayer(player);
}

void Match::PuckGoesLoose() {
    _puck->SetPossessionPlayer(nullptr);
    StateManager->possessionKeeping->ResetPossession();
}

bool Match::IsMatchTied() const {
    return HomeTeam()->score == AwayTeam()->score;
}

// Two rules apply: one while regular turns remain, one for sudden death after them.
bool Match::IsShootoutComplete() const {
    const int regularTurns = _rulebook->penaltyShootoutShotCount;
    const ShootoutStats& home = _matchStats->GetShootoutStats(HomeTeam());
    const ShootoutStats& away = _matchStats->GetShootoutStats(AwayTeam());
    const int homeLead = home.Score() - away.Score();
    if (home.TurnsTaken >= regularTurns && away.TurnsTaken >= regularTurns) {
        // In sudden death a lead only counts once both have had the same number of turns: 5 turns
        // against 4 waits for the other side, 5 against 5 with a lead ends it.
        return home.TurnsTaken == away.TurnsTaken && homeLead != 0;
    }
    const ShootoutStats& trailer = homeLead > 0 ? away : home;
    // Over early when the trailer can't catch up. With three turns each and a lead of 2, a trailer
    // who has taken two has one left, and 2 > 1 ends it; after only one turn, 2 > 2 is false and
    // play goes on.
    return std::abs(homeLead) > regularTurns - trailer.TurnsTaken;
}

Team* Match::LeadingTeam() const {
    const auto total = [this](const Team* team) {
        // Shootout goals are kept in the stats and never added to the score, so the sum counts
        // nothing twice: 2-2 with a shootout of 1-0 gives 3-2.
        return team->score + _matchStats->GetShootoutStats(team).Score();
    };
    const int homeLead = total(HomeTeam()) - total(AwayTeam());
    if (homeLead == 0) return nullptr;
    return homeLead > 0 ? HomeTeam() : AwayTeam();
}

// Logs an error and returns null while the totals are level, so callers must be ready for null.
// LosingTeamAtMatchComplete passes that null on.
Team* Match::WinningTeamAtMatchComplete() const {
    Team* winner = LeadingTeam();
    if (!winner) {
        Engine::Log::Error(
            "Shouldn't be calling the Winning/LosingTeamAtMatchComplete property before the match "
            "scores are resolved");
    }
    return winner;
}

Team* Match::LosingTeamAtMatchComplete() const {
    const Team* winner = WinningTeamAtMatchComplete();
    return winner ? GetOpposingTeam(winner) : nullptr;
}

bool Match::ReplayTooShort() const {
    return _recorderManager->Duration() < kShortestReplaySeconds;
}

const TeamObjectCollection& Match::HomeTeamObjects() const {
    return GetTeamObjects(*HomeTeam(), true, false);
}

const TeamObjectCollection& Match::AwayTeamObjects() const {
    return GetTeamObjects(*AwayTeam(), true, false);
}

// With signMatches the result is the collection on the team's own sign, without it the one on the
// other. initialForwardZ chooses between the direction the team started with and its present one.
const TeamObjectCollection& Match::GetTeamObjects(const Team& team, bool signMatches,
                                                  bool initialForwardZ) const {
    return FindTeamObjects(initialForwardZ ? team.initialForwardZValue : team.forwardZValue,
                           signMatches);
}

// Returns a reference into the stadium's own list, so it lasts no longer than that list does.
const TeamObjectCollection& Match::FindTeamObjects(float forwardZValue, bool signMatches) const {
    for (const TeamObjectCollection& objects : _stadium->teamObjects) {
        if (SameSign(objects.forwardZValue, forwardZValue) == signMatches) return objects;
    }
    throw std::runtime_error("Could not deduce the correct team object collection!");
}

// With signMatches this is the team whose forward direction points at the goal, the one that
// scores in it: a goal at z = 30 goes to the team with a positive forwardZValue.
Team* Match::FindTeam(const Goal& goal, bool signMatches) const {
    for (Team* team : Teams) {
        if (SameSign(goal.Object().Position().z, team->forwardZValue) == signMatches) return team;
    }
    throw std::runtime_error("Could not deduce the correct team!");
}

void Match::AddIntroPuck(Puck* puck) {
    _introPucks.emplace_back(puck);
}

Puck* Match::GetNextIntroPuck() {
    // Each call moves on by one, and at() throws when more pucks are asked for than were added.
    return _introPucks.at(_introPuckNextIndex++);
}

void Match::DestroyIntroPucks() {
    for (; !_introPucks.empty(); _introPucks.pop_back()) {
        // A puck may already be gone by now; its entry is removed all the same.
        if (const Puck* puck = _introPucks.back()) Engine::Destroy(&puck->Object());
    }
}

// The end is the offender's own, picked by the team's direction, and the spot is the one there
// closest to the position given.
void Match::SetFaceoffInOwnEnd(const Player& offender, Engine::Vector2 position) {
    StateManager->SetNextFaceoffLocation(GetFaceoffLocationClosestToPositionEndzoneDefensive(
        position, offender.team->IsHomeDirection()));
}

void Match::OnIcing(const IcingInfo& info) {
    // The spot is set before play stops, so it is in place for whatever the stop sets off. The
    // frozen puck and offside handlers keep the same order.
    SetFaceoffInOwnEnd(*info.CommittingPlayer, info.MarkerPosition);
    StateManager->StopPlayIcing(info);
}

void Match::OnFrozenPuck(const FrozenPuckInfo& info) {
    SetFaceoffInOwnEnd(*info.CommittingPlayer, info.FrozenPuckPosition);
    StateManager->StopPlayFrozenPuck(info);
}

void Match::OnOffside(const OffsideInfo& info) {
    // Unlike icing, offside may use any faceoff spot, not just those in the offender's end.
    StateManager->SetNextFaceoffLocation(
        GetFaceoffLocationClosestToPositionAny(info.OffsidePosition));
    StateManager->StopPlayOffside(info);
}

void Match::OnConvertDelayPenalties(const PlayerPenaltyTimer& timer) {
    // Once play has stopped there is nothing to halt, so no second stop is requested.
    if (!StateManager->timeKeeping->inPlay) return;
    StateManager->StopPlayNormal({.TargetPlayer = timer.player,
                                  .StopReason = timer.penaltyType,
                                  .Penalty = true,
                                  .Major = timer.majorPenalty});
}

// In normal play a goal adds to the score and stops play. In a shootout the score stays as it is,
// and the handler only steps in when the puck is still being carried.
void Match::OnGoalScored(const ScoredGoalInfo& info) {
    if (!StateManager->timeKeeping->IsShootout()) {
        ++FindTeam(*info.Goal, true)->score;
        StateManager->StopPlayGoal(info);
        return;
    }
    // A taker who skated the puck in has made no shot, and the attempt waits for one.
    const Player* carrier = _puck->PossessionPlayer();
    // With no carrier the puck had already left the stick, so there is no missing shot to supply.
    if (!carrier || carrier->team != ShootingTeam) return;
    carrier->stateManager->SetShootoutEnabled(false);
    // The puck is released before a shot with a zero vector is reported in the taker's place, so
    // it has no carrier when OnShot runs.
    PuckGoesLoose();
    _puck->OnShot(Engine::Vector2(0));
}

void Match::OnPauseRequested() {
    // The game pause, the debugger panel and the shootout panel use different keys, so lifting one
    // doesn't remove the entry of another.
    TimescaleStack::SetTimescale(kGamePause, 0);
    if (ResetRecordingOnPause) _recorderManager->ResetRecording();
}

void Match::OnResumeRequested() {
    TimescaleStack::UnsetTimescale(kGamePause);
}

void Match::OnReplayEnterState() {
    // Keeps a pause during the replay from wiping the recording that is being shown.
    ResetRecordingOnPause = false;
}

void Match::OnReplayExitState() {
    ResetRecordingOnPause = true;
}

void Match::OnShootoutMinigameStarted() {
    TimescaleStack::SetTimescale(kShootoutPanel, 0);
}

void Match::OnShootoutMinigameEnded() {
    TimescaleStack::UnsetTimescale(kShootoutPanel);
}

void Match::OnExitRequested() {
    // The exit may be requested while paused, so the stack is emptied first; otherwise its zero
    // time scale would outlast the match.
    TimescaleStack::ResetStack();
    Generator->EndMatch(MatchEndReason::Quit, false);
}

void Match::OnDebuggerPanelShow(bool isVisible) {
    if (isVisible) {
        TimescaleStack::SetTimescale(kDebuggerPause, 0);
    } else {
        TimescaleStack::UnsetTimescale(kDebuggerPause);
    }
}

}  // namespace HockeyBase
