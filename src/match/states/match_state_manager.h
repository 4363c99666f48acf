#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "match/rink/rink_geometry.h"
#include "match/rules/stop_play_info.h"
#include "match/states/match_state_machine.h"
#include "match/states/match_state_paths.h"

namespace HockeyBase {

class AIGoalieForceMissAssistKeeping;
class BodyCheckKeeping;
class FrozenPuckKeeping;
class GoalKeeping;
class IcingKeeping;
class MatchStateFaceoff;
class MatchStateGoalScore;
class MatchStateOutOfPlay;
class MatchStatePostGoalCelebration;
class MatchStatePrepareFaceoff;
class MatchStateSubStateMachine;
class OffsideKeeping;
class PlayerStateManager;
class PokeCheckKeeping;
class PossessionKeeping;
class SinBinKeeping;
class Team;
class TeamAI;
class TimeKeeping;
struct FrozenPuckInfo;
struct IcingInfo;
struct OffsideInfo;
struct OutOfBoundsInfo;
struct ScoredGoalInfo;

/// Builds and runs the match's state tree, and holds the rule keepers.
///
///     Load, Intro
///     Period: StartPeriod, InPlay, EndPeriod, EndPeriodStats,
///             OutOfPlay: StopPlayNormal, StopPlaySuspend, StopPlayGoal,
///                        PostGoalTimelineCelebration, Replay, PrepareFaceoff, Faceoff
///     Interval
///     Shootout: PrepareShootout, SkateOn, InPlay, EndPlay, Celebrate
///     PostMatch: MatchResults, EndMatch
class MatchStateManager : public Engine::Component {
public:
    using PlayerAction = std::function<void(PlayerStateManager&)>;

    Engine::Ref<TimeKeeping> timeKeeping;
    Engine::Ref<SinBinKeeping> sinBinKeeping;
    Engine::Ref<PossessionKeeping> possessionKeeping;
    Engine::Ref<IcingKeeping> icingKeeping;
    Engine::Ref<FrozenPuckKeeping> frozenPuckKeeping;
    Engine::Ref<OffsideKeeping> offsideKeeping;
    Engine::Ref<BodyCheckKeeping> bodyCheckKeeping;
    Engine::Ref<PokeCheckKeeping> pokeCheckKeeping;
    Engine::Ref<GoalKeeping> goalKeeping;
    Engine::Ref<AIGoalieForceMissAssistKeeping> aiGoalieForceMissAssistKeeping;
    Engine::Ref<Match> match;
    Engine::Event<> onResetRink;
    MatchStateMachine StateMachine{this};

    /// The tree exists from construction, so that anything can hook it at any time.
    MatchStateManager();

    /// For hooks: `State(kInPlayState).OnEnterState.Add(this, ...)`. An unknown path throws.
    MatchStateBase& State(std::string_view path);
    /// Enters each state along the path in turn; empty is "Load".
    void Begin(std::string_view initialMatchState);
    void Skip(bool canTransition);

    void StopPlayNormal(const StopPlayInfo& info);
    /// Stays stopped until it is skipped.
    void StopPlaySuspend(const StopPlayInfo& info);
    void StopPlayGoal(const ScoredGoalInfo& info);
    void StopPlayIcing(const IcingInfo& info);
    void StopPlayFrozenPuck(const FrozenPuckInfo& info);
    void StopPlayOffside(const OffsideInfo& info);
    /// Unlike the others, chooses the faceoff spot itself.
    void StopPlayOutOfBounds(const OutOfBoundsInfo& info);
    void StopPlayManual();

    void SetNextFaceoffLocation(RinkFaceoffLocation location);
    RinkFaceoffLocation FaceoffLocation() const;
    RinkFaceoffLocation GetNextFaceoffLocation() const;
    void ResetRink() { onResetRink(); }
    /// Idles those on the ice and puts everybody else on his bench at once.
    void ResetTeamBenches();

    // The groups of both sides together, home first, as they are now.
    std::vector<Player*> AllPlayers() const;
    std::vector<Player*> AllActivePlayers() const;
    std::vector<Player*> AllInactivePlayers() const;
    std::vector<Player*> ActiveRinkPlayers() const;
    std::vector<Player*> LinePlayers() const;
    std::vector<Player*> SinBinnedPlayers() const;

    void DoActionOnTeams(const std::function<void(TeamAI&)>& action) const;
    void DoActionOnAllPlayers(const PlayerAction& action) const;
    void DoActionOnAllActivePlayers(const PlayerAction& action) const;
    void DoActionOnAllInactivePlayers(const PlayerAction& action) const;
    void DoActionOnActiveRinkPlayers(const PlayerAction& action) const;
    void DoActionOnLinePlayers(const PlayerAction& action) const;
    void DoActionOnSinBinnedPlayers(const PlayerAction& action) const;

    void OnCreate() override;
    void OnEnable() override { EnableKeepers(true); }
    void OnDisable() override { EnableKeepers(false); }
    void Update() override { StateMachine.Update(); }
    void OnDestroy() override;

private:
    void SetupStateMachine();
    void SetupPeriod();
    void SetupOutOfPlay();
    void SetupShootout();
    void EnableKeepers(bool enabled);

    MatchStateSubStateMachine* _period = nullptr;
    MatchStateOutOfPlay* _outOfPlay = nullptr;
    MatchStatePrepareFaceoff* _prepareFaceoff = nullptr;
    MatchStateFaceoff* _faceoff = nullptr;
    MatchStateGoalScore* _goalScore = nullptr;
    MatchStatePostGoalCelebration* _postGoalTimelineCelebration = nullptr;
};

}  // namespace HockeyBase
