/*
 * Runs a whole tutorial match by rewiring the match's own states, rules and clock from one period
 * to the next. PlayPeriods awaits the stages in order, while the lessons of the first two periods
 * run beside it on _tutorialActionsQueue. Each stage builds on or undoes settings of the stage
 * before, so their order matters: the first period plays without a running clock until a goal, the
 * second is rigged for checking, and the third brings back full lines, faceoffs and the suspended
 * rules. When the component is destroyed, the match is logged and the starting rules are written
 * to the settings.
 */
#include "controls/tutorials/tutorial_match.h"

#include "controls/human/human_game_controls.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/input/game_controls.h"
#include "controls/tutorials/tutorial_club.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/match_presentation.h"
#include "match/rink/goal.h"
#include "match/rink/goal_puck_collider.h"
#include "match/rink/layer.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/rules/time_keeping.h"
#include "match/states/ceremony_states.h"
#include "match/states/goal_states.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/states/period_states.h"
#include "match/teams/team.h"
#include "online/metrics.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "players/team_ai.h"
#include "shell/settings/starting_rules.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::StartingRules;
using Shell::UserSettings;
using Shell::UserSettingsAccessor;

using Online::Metrics;

namespace WexmoorGameControls {

ENGINE_TYPE(TutorialMatch, TutorialBase)
    .Field("ZoneHighlight", &TutorialMatch::ZoneHighlight, Engine::kRequired)
    .Field("ArrowHighlight", &TutorialMatch::ArrowHighlight, Engine::kRequired);

using namespace HockeyBase;
using Engine::Routine;

namespace {

// The path of the state that OnStart adds under the post-match state; the last part must match the
// name given there.
constexpr std::string_view kResults = "PostMatch.TutorialMatchResults";

constexpr float kResultsSeconds = 6.0f;
// Used from the second interval on; the first one is cut to 0 seconds.
constexpr float kIntervalSeconds = 1.0f;
constexpr float kEndPeriodSeconds = 2.5f;
constexpr float kStoppageSeconds = 0.5f;
constexpr int kFullLineSize = 5;

/// Switched off until the third period.
constexpr bool Rulebook::* kSuspendedRules[] = {&Rulebook::offsideRule, &Rulebook::icingRule,
                                                &Rulebook::checkingFromBehindRule,
                                                &Rulebook::chargingRule, &Rulebook::trippingRule};

template <class T>
T& StateAs(MatchStateManager& states, std::string_view stateName) {
    // A cast to a reference throws std::bad_cast on a mismatch, so a state of another type fails
    // here and not at some later use.
    return dynamic_cast<T&>(states.State(stateName));
}

}  // namespace

void TutorialMatch::OnStart() {
    // The base finds _humanGameControls, which is used below without a check.
    TutorialBase::OnStart();
    if (const MatchGenerator* generator = GetMatch()->Generator)
        _matchId = generator->UniqueMatchId;

    auto& postMatch = StateAs<MatchStateSubStateMachine>(States(), kPostMatchState);
    // With this as the entry, the post-match state opens on the tutorial's results, which hold for
    // 6 seconds and then lead to EndMatch.
    postMatch.EntrySubStateName = "TutorialMatchResults";
    auto& results = postMatch.AddSubState<MatchStateTimeout>(postMatch.EntrySubStateName);
    results.TimeoutDuration = kResultsSeconds;
    results.LeadTo("EndMatch");
    _humanGameControls->AddMenuFlowState(kResults);

    auto& goal = *StateAs<MatchStateComposite>(States(), kStopPlayGoalState)
                      .GetCompositeState<MatchStateGoalScore>();
    // The stages below choose for themselves where play goes after a goal, through
    // TimeoutOf(kStopPlayGoalState).
    goal.DisableTimelineCelebrations = goal.DisableModifyingExitState = true;

    auto& hub = *_humanGameControls->GetGameControls();
    hub.FadeOutDelay = Engine::kInfinity;
    hub.SetFadeOutSettings();

    // The hint waits and the end of period one read this flag, since a card hidden by the pause
    // menu looks the same as one that has ended.
    GetMatch()->OnPauseRequest.Add(this, [this] { _matchPaused = true; });
    GetMatch()->OnResumeRequest.Add(this, [this] { _matchPaused = false; });
    // Started last: the routine runs up to its first wait within this call, so the states are
    // rewired before the intro ends.
    StartRoutine(PlayPeriods());
}

void TutorialMatch::OnDestroy() {
    const TutorialClub& club = TutorialClub::Answer();
    // The log is null without a club, and then there is nothing to save. The event is added
    // however far the match got.
    if (TutorialProgressData* log = club.Log()) {
        log->AddEvent(TutorialEvents::kMatchPlayed);
        club.Save();
    }
    // Covers a match that is left before the end of period two; after that the metrics have
    // already gone out and the call does nothing.
    SendTackleMetrics();
    ForceRuleDefaults();
}

Routine TutorialMatch::PlayPeriods() {
    co_await PreparePeriodOne();
    co_await WaitForEndOfPeriodOne();
    co_await PreparePeriodTwo();
    co_await WaitForEndOfPeriodTwo();
    co_await PreparePeriodThree();
    co_await Finish();
}

Routine TutorialMatch::PreparePeriodOne() {
    // No faceoffs, no replays and no statistics: play simply begins again behind the transition.
    StateAs<MatchStateSubStateMachine>(States(), kPeriodState).EntrySubStateName = "InPlay";
    TimeoutOf(kStopPlayGoalState).TransitionOnTimeout = true;
    TimeoutOf(kStopPlayGoalState).LeadTo("Exit");
    StateAs<MatchStateComposite>(States(), kStopPlayGoalState)
        .AddCompositeState<MatchStateClearMessages>();
    TimeoutOf(kStopPlayNormalState).TransitionOnTimeout = true;
    TimeoutOf(kStopPlayNormalState).ExitStateName = "Exit";
    StateAs<MatchStateIntro>(States(), kIntroState).TransitionAtEnd = true;
    TimeoutOf(kEndPeriodState).ExitStateName = "Exit";
    // Everything above must be in place before this wait, as the intro leads straight into play.
    co_await WaitForMatchState(kIntroState, Trigger::Exit);

    GetMatch()->Presentation().ResetFollowCamera();
    ResetPlayersForPeriodOne();
    SuspendRulesAndClock();
    _humanGameControls->PossessionOverrideLayoutRinkzoneNonOffensive = "PossessionPassOnly";
    // The queue was idle, so MovementTutorial starts inside this call and has switched the
    // controls off before the other lessons are even queued. They then run in the order given
    // here.
    _tutorialActionsQueue.Enqueue(MovementTutorial());
    _tutorialActionsQueue.Enqueue(PassingTutorial());
    _tutorialActionsQueue.Enqueue(MoveUpTutorial());
    _tutorialActionsQueue.Enqueue(ShootingTutorial());
    _tutorialActionsQueue.Enqueue(ScoreAgainTutorial());
}

Routine TutorialMatch::WaitForEndOfPeriodOne() {
    TimeoutOf(kIntervalState).TimeoutDuration = 0.0f;
    Engine::Event<>& onRestart = States().State(kOutOfPlayState).OnExitState;
    // Leaving the out-of-play state is the restart of play, so the players are put back just as it
    // begins.
    onRestart.Add(this, &TutorialMatch::ResetPlayersForPeriodOne);
    co_await Engine::WaitUntil([this] { return HumanTeam().score > 0; });

    // The old handler goes first, or each restart would place the players twice. The new one also
    // brings back the real clock, so the period begins to run down at the restart after the first
    // goal.
    onRestart.Remove(this);
    onRestart.Add(this, &TutorialMatch::ResetPlayersForPeriodOneAndResetTimeProfile);
    // Taken once, before the wait below, so that an end of period is remembered even if it comes
    // while the match is paused or still in play.
    const auto hasPeriodEnded = WaitFor(Clock().onEndPeriod).condition;
    co_await Engine::WaitUntil([this, hasPeriodEnded] {
        // Goals add up over the period: the first took the score to 1, so a score of 2 ends it
        // early. Either way play must have stopped first.
        return !_matchPaused && !Clock().inPlay && (hasPeriodEnded() || HumanTeam().score > 1);
    });

    onRestart.Remove(this);
    // After a second goal the end-of-period pause is dropped; if the clock ran out, it keeps its
    // length.
    if (HumanTeam().score > 1) TimeoutOf(kEndPeriodState).TimeoutDuration = 0.0f;
    // Until now this state led back into play. PreparePeriodTwo points it at InPlay again.
    States().State(kOutOfPlayState).LeadTo("EndPeriod");
    if (GoalieStateManager* goalie = OpposingGoalie()) goalie->SetIgnoreSaving(false);
    co_await WaitForMatchState(kIntervalState, Trigger::Exit);
    UserSettingsAccessor::Instance().SnapshotCurrentKeyValuePairControlsData();
}

Routine TutorialMatch::PreparePeriodTwo() {
    // Keep this above zero: WaitForEndOfPeriodTwo starts to watch for the interval's exit only
    // after it has seen the entry, and could miss an exit that follows at once.
    TimeoutOf(kIntervalState).TimeoutDuration = kIntervalSeconds;
    TimeoutOf(kEndPeriodState).TimeoutDuration = kEndPeriodSeconds;
    TimeoutOf(kStopPlayNormalState).TimeoutDuration = kStoppageSeconds;
    States().State(kOutOfPlayState).LeadTo("InPlay");
    GetMatch()->GetStadium()->SetGateOpen(false);
    SetPlayersCollideWithBoards(true);
    ResetPlayersForPeriodTwo();
    RigForChecking(true);
    co_await Engine::NextFrame();

    // The poke check drill is queued first and the other follows it. The assists level is read
    // now, for both, and not when each drill begins.
    for (const bool pokeCheck : {true, false}) {
        _tutorialActionsQueue.Enqueue(
            CheckTutorial(pokeCheck, UserSettingsAccessor::Instance().AssistsLevel()));
    }
    // It waits for the next faceoff, which opens the third period.
    StartRoutine(FaceoffTutorial());
    Metrics::LogUsageGoal(Metrics::UsageGoal::TutorialStartPeriod2);
    // The next stage starts to listen for the end of the period only once the clock is in play.
    co_await Engine::WaitUntil([this] { return Clock().inPlay; });
}

Routine TutorialMatch::WaitForEndOfPeriodTwo() {
    // The clock can run out in the middle of a drill.
    Clock().onEndPeriod.Add(this, &TutorialMatch::AbandonDrills);
    co_await WaitForMatchState(kIntervalState, Trigger::Entry);
    Clock().onEndPeriod.Remove(this);

    // Undoes the shortcuts of PreparePeriodOne: the period now opens at StartPeriod and stoppages
    // lead to a faceoff. It is done during the interval, before the third period picks its entry
    // state.
    StateAs<MatchStateSubStateMachine>(States(), kPeriodState).EntrySubStateName = "StartPeriod";
    TimeoutOf(kStopPlayGoalState).ExitStateName = "PrepareFaceoff";
    TimeoutOf(kStopPlayNormalState).ExitStateName = "PrepareFaceoff";
    co_await WaitForMatchState(kIntervalState, Trigger::Exit);
    // Both checking drills are over by now, finished or abandoned, so their results are final.
    SendTackleMetrics();
}

Routine TutorialMatch::PreparePeriodThree() {
    _humanGameControls->PossessionOverrideLayoutRinkzoneNonOffensive.clear();
    _humanGameControls->NonPossessionOverrideLayout.clear();
    // Just these five flags are copied back. The permission to tie stays as SuspendRulesAndClock
    // set it, so the match can still end level.
    for (const auto rule : kSuspendedRules)
        GetMatch()->GetRulebook()->*rule = (*_oldRulebook).*rule;
    ResetPlayers(kFullLineSize);
    RigForChecking(false);
    TimeoutOf(kStopPlayGoalState).LeadTo("PrepareFaceoff");
    co_await WaitForMatchState(kPrepareFaceoffState, Trigger::Entry);

    if (const Hint hint = TriggerEvent("PeriodThreeTutorial"))
        co_await WaitUntilGoneOr(hint, "Submit");
    Metrics::LogUsageGoal(Metrics::UsageGoal::TutorialStartPeriod3);
}

Routine TutorialMatch::Finish() {
    // OnStart added this state, so the wait ends when the post-match sequence opens on it.
    co_await WaitForMatchState(kResults, Trigger::Entry);
    TriggerEvent("MatchCompleteTutorial");
    Metrics::LogUsageGoal(Metrics::UsageGoal::TutorialMatchComplete);
}

void TutorialMatch::SuspendRulesAndClock() {
    // Two copies are made: one keeps the old values for period three, the other is changed and
    // installed. The rulebook that the match came with is left as it was.
    _oldRulebook = Engine::Clone(*GetMatch()->GetRulebook());
    const auto rules = Engine::Clone(*_oldRulebook);
    for (const auto rule : kSuspendedRules) (*rules).*rule = false;
    rules->canTieMatchInRegulation = rules->canTieMatchInOvertime = true;
    GetMatch()->SetRulebook(rules);

    const auto endless = Engine::Clone(*Clock().timeProfile);
    endless->RegulationPeriodRealtimeDuration = endless->OvertimePeriodRealtimeDuration =
        Engine::kInfinity;
    // Installs the endless profile and keeps the one it replaces, which the restart after the
    // first goal puts back.
    _oldTimeProfile = std::exchange(Clock().timeProfile, endless);
    // The multiplier follows from the profile, so it has to be worked out again after each change
    // of profile.
    Clock().UpdateRealtimeMultiplier();
}

void TutorialMatch::ResetPlayersForPeriodOneAndResetTimeProfile() {
    ResetPlayersForPeriodOne();
    // Later restarts in the same period assign the same profile again, so the time already played
    // is not touched here.
    Clock().timeProfile = _oldTimeProfile;
    Clock().UpdateRealtimeMultiplier();
}

/// While it is rigged the opponents keep the puck to themselves, every check works, and both goals
/// are shut.
void TutorialMatch::RigForChecking(bool rigged) {
    for (const auto& opponent : GetMatch()->AITeam()->players)
        opponent->stateManager->SetCanDecidePass(!rigged);
    for (const auto& player : HumanTeam().players) {
        player->stateManager->SetForceGuaranteePokeCheck(rigged);
        player->stateManager->SetForceGuaranteeBodyCheck(rigged);
    }
    for (const auto& end : GetMatch()->GetStadium()->teamObjects)
        end.goal->GetGoalPuckCollider()->ManualOverrideEnable = rigged;
}

void TutorialMatch::ResetPlayers(int lineSize) {
    for (const auto& team : GetMatch()->Teams) {
        // The size has to be set before the line change below, which puts the new line on the ice:
        // the drill size for the lessons, 5 for the third period.
        team->regularLineSize = lineSize;
        team->PrepareLineChange();
        team->DoLineChange(true);
    }
}

/// At a standstill, facing the end that he attacks, and ready to go for the puck.
void TutorialMatch::Place(Player& player, Engine::Vector2 target) {
    PlayerStateManager& brain = *player.stateManager;
    // Reset comes before the two calls below, so that it can't wipe out what they set.
    brain.Reset();
    brain.StartIdle(AvoidanceOption::AllNormal);
    brain.SetOpposingTeamPossession(true);

    const float facing = RinkHeadingAngle(player.team->teamAI->TeamHeading());
    player.movementAI->WarpToTarget(target, facing);
    // The same angle goes to the warp and to the animation, so that body and movement agree; the
    // three zeros leave him without motion.
    player.Motion().ForceCurrentState(facing, 0.0f, 0.0f, 0.0f, AnimationState::Skate);
}

void TutorialMatch::SendTackleMetrics() {
    // The exchange returns the old value and sets the flag in one step. The first call, at the end
    // of period two or in OnDestroy, gets false and sends; a later one gets true and returns.
    if (std::exchange(_tackleMetricsSent, true)) return;
    Metrics::TutorialTackle(_matchId, _pokeCheckCompletedAfterAttempt,
                            _bodyCheckCompletedAfterAttempt);
}

void TutorialMatch::ForceRuleDefaults() {
    const std::optional<UserSettings::RulesSettings> rules = StartingRules::Answer().Read();
    // With no economy to answer, the user's settings are left alone and no metric is sent.
    if (!rules) return;
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    settings.SetFranchiseRules(*rules);
    // Online play gets all four rules switched on, whatever the live values say; those go to the
    // franchise rules alone.
    settings.SetOnlineRules({true, true, true, true});
    settings.Save();
    Metrics::RuleChange(*rules, true);
}

MatchStateManager& TutorialMatch::States() const {
    return *GetMatch()->StateManager;
}

/// The state itself, or the member of a composite that ends it.
MatchStateTimeout& TutorialMatch::TimeoutOf(std::string_view stateName) const {
    // The pointer cast gives null for a plain state, which must then be a timeout itself or
    // StateAs throws. A composite passed here must have a timeout among its members, because the
    // result is used without a check.
    auto* composite = dynamic_cast<MatchStateComposite*>(&States().State(stateName));
    return composite ? *composite->GetCompositeState<MatchStateTimeout>()
                     : StateAs<MatchStateTimeout>(States(), stateName);
}

TimeKeeping& TutorialMatch::Clock() const {
    return *States().timeKeeping;
}

Team& TutorialMatch::HumanTeam() const {
    return *GetMatch()->HumanTeam();
}

GoalieStateManager* TutorialMatch::OpposingGoalie() const {
    const Player* goalie = GetMatch()->AITeam()->GetActivePlayer(PlayerPosition::GoalieOrExtra);
    // The position can also be held by an extra skater, whose state manager is not a goalie's. The
    // cast then gives null, as does an empty position, so callers must test the result.
    return goalie ? dynamic_cast<GoalieStateManager*>(goalie->stateManager.Get()) : nullptr;
}

bool TutorialMatch::HumanTeamHasPuck() const {
    // There is no carrier while the puck is loose, and that counts as not having it.
    const Player* carrier = GetMatch()->PossessionPlayer();
    return carrier && carrier->team->humanControl;
}

Engine::Wait TutorialMatch::WaitUntilGoneOr(Hint hint, const char* inputName) const {
    // The pause menu hides the hints without ending them.
    return Engine::WaitUntil([this, hint, inputName] {
        // The button ends the wait even during a pause, while a vanished card ends it only when
        // the match is running.
        return (!_matchPaused && IsGone(hint)) || Engine::Input::Axis(inputName) > 0.0f;
    });
}

}  // namespace WexmoorGameControls
