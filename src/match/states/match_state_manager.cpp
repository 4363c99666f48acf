/*
 * Holds the match's state tree and is the way in for code that wants to stop play, skip or place a
 * faceoff. The tree is built and checked in the constructor, while the match is fetched later, in
 * OnCreate. State changes take effect inside the call, so data for a state is written into it
 * before the tree is moved. The player methods gather both teams and run an action on each
 * player's state manager.
 */
#include "match/states/match_state_manager.h"

#include <stdexcept>

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/rink/rink_out_of_bounds.h"
#include "match/rink/stadium.h"
#include "match/rules/ai_goalie_force_miss_assist_keeping.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/frozen_puck_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/poke_check_keeping.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/goal_states.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

using Reason = StopPlayInfo::Reason;

// Joins one list of each team, in the order of match.Teams. The getter is called twice per team,
// so both calls must return a reference to the same list; a getter returning by value would give
// iterators of two different containers.
std::vector<Player*> OfBothTeams(const Match& match, const PlayerList& (Team::*group)() const) {
    std::vector<Player*> players;
    for (const Team* team : match.Teams)
        players.insert(players.end(), (team->*group)().begin(), (team->*group)().end());
    return players;
}

void DoAction(const std::vector<Player*>& players, const MatchStateManager::PlayerAction& action) {
    for (const Player* player : players) action(*player->stateManager);
}

}  // namespace

ENGINE_TYPE(MatchStateManager, Engine::Component)
    .Field("timeKeeping", &MatchStateManager::timeKeeping, Engine::kRequired)
    .Field("sinBinKeeping", &MatchStateManager::sinBinKeeping, Engine::kRequired)
    .Field("possessionKeeping", &MatchStateManager::possessionKeeping, Engine::kRequired)
    .Field("icingKeeping", &MatchStateManager::icingKeeping, Engine::kRequired)
    .Field("frozenPuckKeeping", &MatchStateManager::frozenPuckKeeping, Engine::kRequired)
    .Field("offsideKeeping", &MatchStateManager::offsideKeeping, Engine::kRequired)
    .Field("bodyCheckKeeping", &MatchStateManager::bodyCheckKeeping, Engine::kRequired)
    .Field("pokeCheckKeeping", &MatchStateManager::pokeCheckKeeping, Engine::kRequired)
    .Field("goalKeeping", &MatchStateManager::goalKeeping, Engine::kRequired)
    .Field("aiGoalieForceMissAssistKeeping", &MatchStateManager::aiGoalieForceMissAssistKeeping,
           Engine::kRequired);

MatchStateManager::MatchStateManager() {
    SetupStateMachine();
    // This check and the look-ups after it throw, so a tree with a dead target or without a listed
    // path does not get past construction.
    StateMachine.CheckTargets();
    for (const std::string_view path : kMatchStatePaths) State(path);
}

// The match must be a component of the same object. GetMatch and the player lists rely on it, so
// they may be used only after this.
void MatchStateManager::OnCreate() {
    match = Object().GetComponent<Match>();
}

void MatchStateManager::OnDestroy() {
    // A pending change is stored outside this object but refers to its machines, so it has to go
    // before they do.
    MatchStateMachine::FinishMatchStateMachines();
}

void MatchStateManager::EnableKeepers(bool enabled) {
    const std::array<RuleKeeper*, 10> keepers{timeKeeping,       sinBinKeeping,
                                              possessionKeeping, icingKeeping,
                                              frozenPuckKeeping, offsideKeeping,
                                              bodyCheckKeeping,  pokeCheckKeeping,
                                              goalKeeping,       aiGoalieForceMissAssistKeeping};
    for (RuleKeeper* keeper : keepers) {
        if (keeper) keeper->SetEnabled(enabled);
    }
}

MatchStateBase& MatchStateManager::State(std::string_view path) {
    MatchStateBase* state = StateMachine.Item(path);
    if (!state) throw std::out_of_range(fmt::format("There is no match state '{}'.", path));
    return *state;
}

// Enters the path level by level. For "Period.OutOfPlay" the dot is at index 6: Period is set on
// the root machine, then seven characters are dropped and OutOfPlay is set on Period's own
// machine. It ends after the last part, or at a state without a machine, ignoring the rest. An
// empty path means kLoadState.
void MatchStateManager::Begin(std::string_view initialMatchState) {
    std::string_view path = initialMatchState.empty() ? kLoadState : initialMatchState;
    for (MatchStateMachine* machine = &StateMachine;;) {
        const size_t dot = path.find('.');
        const std::string name(path.substr(0, dot));
        machine->SetState(name);
        auto* nested = machine->GetState<MatchStateSubStateMachine>(name);
        if (!nested || dot == std::string_view::npos) return;
        machine = &nested->SubStateMachine;
        path.remove_prefix(dot + 1);
    }
}

// Skips at once unless the caller and the current root state both allow the transition. With it,
// the skip is stored and runs when the transition calls back; if a transition is already running
// or a change is pending, the request is dropped.
void MatchStateManager::Skip(bool canTransition) {
    const MatchStateBase* current = StateMachine.CurrentState();
    if (!canTransition || !current || !current->SkipCanTransition) {
        StateMachine.Skip();
        return;
    }
    // A busy canvas would drop the call, and the pending skip would then block the tree for good.
    MatchPresentation& presentation = match->Presentation();
    if (presentation.TransitionActive() || !StateMachine.PrepareSkip()) return;
    presentation.DoTransition([this] {
        MatchStateMachine::DoPreparedStateChange();
        match->OnClearMessages();
    });
}

void MatchStateManager::StopPlayNormal(const StopPlayInfo& info) {
    // Stored first, since the new state may read it as soon as it is entered.
    _outOfPlay->StopPlayInfo = info;
    _period->SetSubState("OutOfPlay", "StopPlayNormal");
}

void MatchStateManager::StopPlaySuspend(const StopPlayInfo& info) {
    _outOfPlay->StopPlayInfo = info;
    _period->SetSubState("OutOfPlay", "StopPlaySuspend");
}

void MatchStateManager::StopPlayGoal(const ScoredGoalInfo& info) {
    // Both states hold goal data of their own; one left out would still have that of the previous
    // goal.
    _goalScore->GoalInfo = info;
    _postGoalTimelineCelebration->GoalInfo = info;
    _period->SetSubState("OutOfPlay", "StopPlayGoal");
}

// Like the frozen puck and offside stops, this sets no faceoff location itself.
void MatchStateManager::StopPlayIcing(const IcingInfo& info) {
    StopPlayNormal({info.CommittingPlayer, Reason::Icing});
}

void MatchStateManager::StopPlayFrozenPuck(const FrozenPuckInfo& info) {
    StopPlayNormal({info.CommittingPlayer, Reason::FrozenPuck});
}

void MatchStateManager::StopPlayOffside(const OffsideInfo& info) {
    StopPlayNormal({info.CommittingPlayer, Reason::Offside});
}

void MatchStateManager::StopPlayOutOfBounds(const OutOfBoundsInfo& info) {
    const Player* offender = info.CommittingPlayer;
    // The direction of the offender's team is part of the choice; without an offender there is no
    // team to ask, so the other look-up takes the position alone. The location is set before the
    // stop, which moves the tree at once.
    SetNextFaceoffLocation(
        offender ? GetFaceoffLocationClosestToPositionExcludingCenterAndEndzoneAttacking(
                       info.OutOfBoundsPosition, offender->team->IsHomeDirection())
                 : GetFaceoffLocationClosestToPositionPenaltySpots(info.OutOfBoundsPosition));
    StopPlayNormal({info.CommittingPlayer, Reason::PuckOutOfBounds});
}

// No player is blamed here, so the pointer is null; readers of StopPlayInfo must allow for that.
void MatchStateManager::StopPlayManual() {
    StopPlayNormal({nullptr, Reason::ManualStop});
}

void MatchStateManager::SetNextFaceoffLocation(RinkFaceoffLocation location) {
    _prepareFaceoff->FaceoffLocation = location;
    _faceoff->FaceoffLocation = location;
    // The match is told last, when both getters below already give the new location.
    match->OnFaceoffLocationSet(location);
}

RinkFaceoffLocation MatchStateManager::FaceoffLocation() const {
    return _prepareFaceoff->FaceoffLocation;
}

RinkFaceoffLocation MatchStateManager::GetNextFaceoffLocation() const {
    return _faceoff->FaceoffLocation;
}

void MatchStateManager::ResetTeamBenches() {
    DoActionOnActiveRinkPlayers(
        [](PlayerStateManager& brain) { brain.StartIdle(AvoidanceOption::AllNormal); });
    for (const Player* player : AllInactivePlayers()) {
        // A binned player who is also on the inactive list is left to the next loop, which uses
        // the other bench.
        if (!player->sinBinned)
            player->stateManager->WarpToBench(player->team->PermanentTeamObjects().regularBench);
    }
    for (const Player* player : SinBinnedPlayers()) {
        player->stateManager->WarpToBench(player->team->PermanentTeamObjects().sinBinBench);
    }
}

std::vector<Player*> MatchStateManager::AllPlayers() const {
    return OfBothTeams(*match, &Team::AllPlayers);
}

std::vector<Player*> MatchStateManager::AllActivePlayers() const {
    return OfBothTeams(*match, &Team::AllActivePlayers);
}

std::vector<Player*> MatchStateManager::AllInactivePlayers() const {
    return OfBothTeams(*match, &Team::AllInactivePlayers);
}

std::vector<Player*> MatchStateManager::ActiveRinkPlayers() const {
    return OfBothTeams(*match, &Team::ActiveRinkPlayers);
}

std::vector<Player*> MatchStateManager::LinePlayers() const {
    return OfBothTeams(*match, &Team::PreparedLinePlayers);
}

std::vector<Player*> MatchStateManager::SinBinnedPlayers() const {
    return OfBothTeams(*match, &Team::SinBinnedPlayers);
}

void MatchStateManager::DoActionOnTeams(const std::function<void(TeamAI&)>& action) const {
    for (const Team* team : match->Teams) action(*team->teamAI);
}

// The players are gathered before the first action runs, so one who leaves the group because of an
// earlier action still gets his turn. The same holds for the other groups below.
void MatchStateManager::DoActionOnAllPlayers(const PlayerAction& action) const {
    DoAction(AllPlayers(), action);
}

void MatchStateManager::DoActionOnAllActivePlayers(const PlayerAction& action) const {
    DoAction(AllActivePlayers(), action);
}

void MatchStateManager::DoActionOnAllInactivePlayers(const PlayerAction& action) const {
    DoAction(AllInactivePlayers(), action);
}

void MatchStateManager::DoActionOnActiveRinkPlayers(const PlayerAction& action) const {
    DoAction(ActiveRinkPlayers(), action);
}

void MatchStateManager::DoActionOnLinePlayers(const PlayerAction& action) const {
    DoAction(LinePlayers(), action);
}

void MatchStateManager::DoActionOnSinBinnedPlayers(const PlayerAction& action) const {
    DoAction(SinBinnedPlayers(), action);
}

}  // namespace HockeyBase
