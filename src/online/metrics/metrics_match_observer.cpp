/*
 * Follows one match through its events, counts what the user and the computer do, and turns the
 * counts into reports for Metrics. Listen hooks the handlers up when the component is enabled and
 * takes them off when it is disabled. A shot is settled in steps: OnShot opens an entry, and later
 * events write its outcome while the time window lasts. At a goal or a period's end, Summary joins
 * the counters to the match's own statistics and settings. It gives nothing once the user has
 * completed more than the first few matches, so the handlers check for that.
 */
#include "online/metrics/metrics_match_observer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/match_stats.h"
#include "match/rink/puck.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/check_failed_info.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/poke_check_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "online/metrics/counted_controls.h"
#include "players/player.h"
#include "players/team_ai.h"
#include "shell/active_mode.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/user_team.h"

using Shell::UserSettingsAccessor;

using Shell::GameModeConstants;

namespace Online {

using Shell::UserStatsAccessor;

ENGINE_TYPE(MetricsMatchObserver, HockeyBase::MatchObserver);

using namespace HockeyBase;
using PeriodType = Rulebook::PeriodType;

namespace {

// Rink lines, in metres from centre ice along the rink and from the left boards across it.
constexpr float kGoalLine = 27.165f, kForwardLine = 17.928902f, kCentreLine = 8.964451f;
// The first moves x from centre ice to the left boards, so that it can be held against the two
// columns, which are measured from there.
constexpr float kHalfWidth = 13, kRightColumn = 17.16f, kCentreColumn = 8.58f;
constexpr float kClearanceBand = 3.0f;  ///< either side of the centre line
// Compared with "greater than", so counts of 0, 1 and 2 get a summary: the user's first three
// matches.
constexpr int kSummarisedMatches = 2;   ///< completed matches after which no summary goes out

int CompletedMatches() {
    return UserStatsAccessor::Instance().MatchesCompleted();
}

/// Listens or stops listening, with one call for both.
template <class Event, class Handler>
void Hook(bool on, Event& event, MetricsMatchObserver* owner, Handler handler) {
    // Removal goes by owner alone and needs no handler. Sharing one call for both directions keeps
    // the two lists of events from drifting apart.
    if (on) {
        event.Add(owner, handler);
    } else {
        event.Remove(owner);
    }
}

}  // namespace

// Entries of shots with no outcome yet are empty, and an empty optional equals none of the values
// asked for, so such shots are left out of each count.
int MetricsMatchObserver::UserShotOutcomeCount(ShotOutcomeType outcome) const {
    return static_cast<int>(std::ranges::count(_shotOutcomes, std::optional(outcome)));
}

// The list takes in the user's shots alone, since OnShot returns before adding a location for
// anyone else.
int MetricsMatchObserver::UserShotFromCount(ShotLocationType location) const {
    return static_cast<int>(std::ranges::count(_shotLocations, location));
}

// Sorts a position into a 3 by 3 grid in front of the goal line, or into the strip behind it.
// Multiplying by the heading turns both axes, so the user attacks towards positive y whichever end
// that is. With heading -1, the point (-5, -20) becomes x = 18 and y = 20, which is row 0 and
// column 2: ForwardRight.
MetricsMatchObserver::ShotLocationType MetricsMatchObserver::LocationOf(
    Engine::Vector2 rinkPosition, float heading) {
    using enum ShotLocationType;
    const float x = rinkPosition.x * heading + kHalfWidth, y = rinkPosition.y * heading;
    if (y > kGoalLine) return BehindGoalLine;
    const int row = y > kForwardLine ? 0 : y > kCentreLine ? 1 : 2;
    const int column = x > kRightColumn ? 2 : x > kCentreColumn ? 1 : 0;
    // Relies on the nine grid values of the enum following one another from ForwardLeft, row by
    // row and left to right. Row 1 and column 1 give ForwardLeft + 4.
    return static_cast<ShotLocationType>(static_cast<int>(ForwardLeft) + row * 3 + column);
}

void MetricsMatchObserver::OnEnable() {
    Listen(true);
}

void MetricsMatchObserver::OnDisable() {
    Listen(false);
}

// Hooks up or takes off the handlers in one pass. It does nothing without a match and its state
// manager, or when already in the state asked for, so enabling twice does not count each event
// twice.
void MetricsMatchObserver::Listen(bool on) {
    Match* match = GetMatch();
    if (!match || !match->StateManager || on == _listening) return;
    _listening = on;
    MatchStateManager& states = *match->StateManager;
    // Found once, when listening starts, and kept, so that stopping works on the same object. A
    // faceoff state of another type leaves it null, and early and late faceoffs are then not
    // counted.
    if (on) _faceoff = dynamic_cast<MatchStateFaceoff*>(&states.State(kFaceoffState));
    // Asked for anew on each call. When listening stops, an observer that has already gone gives
    // null events, and the checks below pass over them.
    const CountedControls::Events controls = CountedControls::Answer().Of(*match);
    using Self = MetricsMatchObserver;
    Hook(on, states.icingKeeping->OnIcing, this, &Self::OnIcing);
    Hook(on, states.offsideKeeping->OnOffside, this, &Self::OnOffside);
    Hook(on, states.pokeCheckKeeping->OnTripping, this, &Self::OnTripping);
    Hook(on, states.bodyCheckKeeping->OnCharging, this, &Self::OnCharging);
    Hook(on, states.bodyCheckKeeping->OnCheckingFromBehind, this, &Self::OnCheckingFromBehind);
    Hook(on, match->OnPokeCheckStarted, this, &Self::OnPokeCheckStarted);
    Hook(on, match->OnPokeCheckSucceeded, this, &Self::OnPokeCheckSucceeded);
    Hook(on, match->OnPokeCheckFailed, this, &Self::OnPokeCheckFailed);
    Hook(on, match->OnBodyCheckStarted, this, &Self::OnBodyCheckStarted);
    Hook(on, match->OnBodyCheckSucceeded, this, &Self::OnBodyCheckSucceeded);
    Hook(on, match->OnBodyCheckFailed, this, &Self::OnBodyCheckFailed);
    Hook(on, match->OnShotSaved, this, &Self::OnShotSaved);
    if (Puck* puck = match->GetPuck()) {
        Hook(on, puck->OnHitFrame, this, &Self::OnHitFrame);
        Hook(on, puck->OnHitPlayer, this, &Self::OnHitPlayer);
        Hook(on, puck->OnClearance, this, &Self::OnClearance);
        Hook(on, puck->OnShot, this, &Self::OnShot);
        // A puck that crosses the goal line outside the goal is what counts as a miss.
        Hook(on, puck->OnEnterBehindGoalLineOutsideGoal, this, &Self::OnMissed);
    }
    if (_faceoff) {
        Hook(on, _faceoff->OnFaceoffOutcomeTooEarly, this, &Self::OnFaceoffTooEarly);
        Hook(on, _faceoff->OnFaceoffOutcomeTooLate, this, &Self::OnFaceoffTooLate);
    }
    if (controls.TutorialFaceoff)
        Hook(on, *controls.TutorialFaceoff, this, &Self::OnTutorialFaceoff);
    Hook(on, states.timeKeeping->onEndPeriod, this, &Self::OnEndPeriod);
    // The match counts as complete on entering the post-match state, not when the last period
    // ends.
    Hook(on, states.State(kPostMatchState).OnEnterState, this, &Self::OnMatchComplete);
    Hook(on, states.goalKeeping->OnGoalScored, this, &Self::OnGoalScored);
    for (const auto& [event, handler] :
         {std::pair(controls.PokeCheckPressed, &Self::OnPokePressed),
          std::pair(controls.PokeCheckReleased, &Self::OnPokeReleased),
          std::pair(controls.BodyCheckPressed, &Self::OnBodyPressed),
          std::pair(controls.BodyCheckReleased, &Self::OnBodyReleased)}) {
        // The controls may have none of these events, in which case presses and holds stay at 0.
        if (event) Hook(on, *event, this, handler);
    }
}

// A null player, or one without a team, is not human. The handlers that choose between two
// counters therefore enter such a case on the computer's side.
bool MetricsMatchObserver::IsHuman(const Player* player) const {
    return player && player->team && player->team->humanControl;
}

void MetricsMatchObserver::OnIcing(const IcingInfo& info) {
    if (IsHuman(info.CommittingPlayer)) ++UserIcingCount;
}

// Besides the count, an offside settles a recent shot of the user's, whichever side committed it.
void MetricsMatchObserver::OnOffside(const OffsideInfo& info) {
    ++(IsHuman(info.CommittingPlayer) ? UserOffsideCount : AIOffsideCount);
    ProcessPotentialShotOutcome(ShotOutcomeType::Offside);
}

void MetricsMatchObserver::OnTripping(const TrippingInfo& info) {
    ++(IsHuman(info.CommittingPlayer) ? UserTrippingCount : AITrippingCount);
}

void MetricsMatchObserver::OnCharging(const ChargingInfo& info) {
    ++(IsHuman(info.CommittingPlayer) ? UserChargingCount : AIChargingCount);
}

void MetricsMatchObserver::OnCheckingFromBehind(const CheckingFromBehindInfo& info) {
    ++(IsHuman(info.CommittingPlayer) ? UserCheckingFromBehindCount : AICheckingFromBehindCount);
}

void MetricsMatchObserver::OnPokeCheckStarted(Player* player) {
    if (IsHuman(player)) ++UserPokeCheckAttempts;
}

void MetricsMatchObserver::OnPokeCheckSucceeded(Player* checker, Player*) {
    if (IsHuman(checker)) ++UserPokeCheckSuccesses;
}

// Failures are split in two: out of range, and any other reason. The computer's are not counted.
void MetricsMatchObserver::OnPokeCheckFailed(const CheckFailedInfo& info) {
    if (!IsHuman(info.Player)) return;
    ++(info.Reason == CheckFailedInfo::FailedReason::OutOfRange ? UserPokeChecksFailedRange
                                                                : UserPokeChecksFailedStats);
}

void MetricsMatchObserver::OnBodyCheckStarted(Player* player) {
    if (IsHuman(player)) ++UserBodyCheckAttempts;
}

void MetricsMatchObserver::OnBodyCheckSucceeded(Player* checker, Player*) {
    if (IsHuman(checker)) ++UserBodyCheckSuccesses;
}

void MetricsMatchObserver::OnBodyCheckFailed(const CheckFailedInfo& info) {
    if (!IsHuman(info.Player)) return;
    ++(info.Reason == CheckFailedInfo::FailedReason::OutOfRange ? UserBodyChecksFailedRange
                                                                : UserBodyChecksFailedStats);
}

// Counts the press as a hold at once, and the release takes that back if it comes too soon. A
// button still down when a summary is made is thus included among the holds.
void MetricsMatchObserver::OnPokePressed() {
    ++UserPokeCheckPresses;
    ++UserPokeCheckHolds;
    _pokeCheckChaseTriggeredStartTime = Engine::Time::Now();
    _pokePressed = true;
}

void MetricsMatchObserver::OnPokeReleased() {
    ++UserPokeCheckReleases;
    // The flag makes sure that a hold is taken back only for a press that was counted here. A
    // release with no press before it, as when listening began with the button down, would
    // otherwise lower the count.
    if (_pokePressed &&
        Engine::Time::Now() - _pokeCheckChaseTriggeredStartTime < kMinimumHoldDuration)
        --UserPokeCheckHolds;
    _pokePressed = false;
}

void MetricsMatchObserver::OnBodyPressed() {
    ++UserBodyCheckPresses;
    ++UserBodyCheckHolds;
    _bodyCheckChaseTriggeredStartTime = Engine::Time::Now();
    _bodyPressed = true;
}

// Works as for the poke check, with a start time and a flag of its own, so the two buttons can
// overlap.
void MetricsMatchObserver::OnBodyReleased() {
    ++UserBodyCheckReleases;
    if (_bodyPressed &&
        Engine::Time::Now() - _bodyCheckChaseTriggeredStartTime < kMinimumHoldDuration)
        --UserBodyCheckHolds;
    _bodyPressed = false;
}

void MetricsMatchObserver::OnShot(std::optional<Engine::Vector2>) {
    // An empty entry stands for a shot whose outcome is not known yet.
    _shotOutcomes.emplace_back();
    const Match* match = GetMatch();
    if (!match || !IsHuman(match->PossessionPlayer())) return;
    // Opens the window in which later events may settle the shot.
    _userPuckShotTime = Engine::Time::Now();
    const Team* user = match->HumanTeam();
    // Without a team AI to ask, the user is taken to attack towards positive z.
    const float heading = user && user->teamAI ? user->teamAI->TeamHeading().y : 1;
    // The rink lies in the world's x and z, so z becomes the y that LocationOf reads.
    const Engine::Vector3 puck = match->GetPuck()->Object().Position();
    _shotLocations.push_back(LocationOf({puck.x, puck.z}, heading));
}

// Writes the outcome into the latest entry if the user's last shot is recent enough. After
// kShotOutcomeMaximumElapsed, a hit or a save is no longer put down to that shot.
void MetricsMatchObserver::ProcessPotentialShotOutcome(ShotOutcomeType outcome) {
    if (Engine::Time::Now() > _userPuckShotTime + kShotOutcomeMaximumElapsed ||
        _shotOutcomes.empty())
        return;
    _shotOutcomes.back() = outcome;
    // A block or a hit on the frame may not be the end: the puck can still go in, and the goal
    // then overwrites the entry. Other outcomes are final. A time of 0 moves the window's end back
    // to kShotOutcomeMaximumElapsed on the clock, so past that moment nothing more is accepted
    // until the user's next shot.
    if (outcome != ShotOutcomeType::Block && outcome != ShotOutcomeType::HitFrame)
        _userPuckShotTime = 0;
}

void MetricsMatchObserver::OnHitFrame() {
    ProcessPotentialShotOutcome(ShotOutcomeType::HitFrame);
}

void MetricsMatchObserver::OnMissed() {
    ProcessPotentialShotOutcome(ShotOutcomeType::Miss);
}

// Tells a save from a block by whether the object hit is the computer's goalie.
void MetricsMatchObserver::OnHitPlayer(Engine::SceneObject* hit) {
    const Match* match = GetMatch();
    const Team* computer = match ? match->AITeam() : nullptr;
    const Player* goalie =
        computer ? computer->GetActivePlayer(PlayerPosition::GoalieOrExtra) : nullptr;
    // The order matters, because each step is looked up through the one before it, and the message
    // names the first link that is missing.
    const char* missing = !match      ? "OnPuckHitPlayer Match is null"
                          : !computer ? "OnPuckHitPlayer Match.AITeam is null"
                          : !goalie   ? "OnPuckHitPlayer goalie is null"
                          : !hit      ? "OnPuckHitPlayer hit object is null"
                                      : nullptr;
    // The puck did hit something, so the shot is still entered as a block, and the missing link is
    // reported besides.
    if (missing) {
        Metrics::GenericException(missing);
        return ProcessPotentialShotOutcome(ShotOutcomeType::Block);
    }
    ProcessPotentialShotOutcome(hit == &goalie->Object() ? ShotOutcomeType::Save
                                                         : ShotOutcomeType::Block);
}

// A second way to a save, for when the match itself announces one. If OnHitPlayer entered a block
// first, the window is still open and this overwrites it; if it entered a save, the window has
// closed.
void MetricsMatchObserver::OnShotSaved(Player* player) {
    const Match* match = GetMatch();
    const Team* computer = match ? match->AITeam() : nullptr;
    if (computer && player && player == computer->GetActivePlayer(PlayerPosition::GoalieOrExtra))
        ProcessPotentialShotOutcome(ShotOutcomeType::Save);
}

void MetricsMatchObserver::OnClearance() {
    const Match* match = GetMatch();
    if (!match || !match->GetPuck()->PossessionPlayer() || !IsHuman(match->PossessionPlayer()))
        return;
    // Both sides of the centre line count: a z of -2.5 or 2.5 is inside the band, and 3.0 is not.
    if (std::abs(match->GetPuck()->Object().Position().z) < kClearanceBand)
        ++UserClearanceFromJustBehindCenterLineCount;
}

void MetricsMatchObserver::OnEndPeriod() {
    const Match* match = GetMatch();
    if (!match) return;
    const TimeKeeping& clock = *match->StateManager->timeKeeping;
    const UserStatsAccessor& stats = UserStatsAccessor::Instance();
    // The usage goal belongs to the first regulation period of the user's first match: at least
    // one match started and none completed.
    if (clock.currentPeriodNumber == 1 && clock.currentPeriodType == PeriodType::Regulation &&
        stats.MatchesStarted() >= 1 && stats.MatchesCompleted() == 0)
        Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_CompletePeriod);
    // The summary is for the period that the clock names as this event arrives. An empty one means
    // that nothing is sent.
    if (const auto summary = Summary(clock.currentPeriodNumber, clock.currentPeriodType, true))
        Metrics::EndPeriod(*summary);
}

// Reports the user's first three completed matches as usage goals.
void MetricsMatchObserver::OnMatchComplete() {
    const Match* match = GetMatch();
    const Team* user = match ? match->HumanTeam() : nullptr;
    // A match played with a team other than the user's own does not count, unless the active mode
    // is one where teams are picked. A match without team data goes on to the count.
    if (user && user->teamData && user->teamData->TeamId != GameModeConstants::kUserTeamId &&
        !Shell::ActiveMode::Answer().PlaysAPickedTeam())
        return;
    // Needs the number of completed matches from before this one is added, since 0 stands for the
    // first match. Were it raised earlier, FTF_CompleteMatch would not be reported.
    switch (CompletedMatches()) {
        case 0: return Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_CompleteMatch);
        case 1: return Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteMatch2);
        case 2: return Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteMatch3);
        default: return;
    }
}

// Works out who scored, reports the goal, then settles the shot. With a scorer, an own goal turns
// the answer round: a player of the computer's who scores one gives false != true, so the user
// scored. With neither a scorer nor a goal known, the user is taken not to have scored.
void MetricsMatchObserver::OnGoalScored(const ScoredGoalInfo& goal) {
    const Match* match = GetMatch();
    if (!match) return;
    // A goal may have no scorer; then the side that attacks the goal it went into scored.
    const bool userScored = goal.ScoringPlayer
                                ? (goal.ScoringPlayer->team == match->HumanTeam()) != goal.OwnGoal()
                            : goal.Goal ? match->FindTeam(*goal.Goal, true) == match->HumanTeam()
                                        : false;
    const TimeKeeping& clock = *match->StateManager->timeKeeping;
    if (auto summary = Summary(clock.currentPeriodNumber, clock.currentPeriodType, false)) {
        // Whole seconds, rounded down: 61.9 left on the clock is reported as 61.
        summary->PeriodTime = Engine::FloorToInt(clock.remainingTime);
        summary->UserScored = userScored;
        Metrics::GoalScored(*summary);
    }
    // Comes after the report, so a shot that went in off the frame still stands as a frame hit in
    // its own goal's event and as a goal in later ones.
    ProcessPotentialShotOutcome(ShotOutcomeType::Goal);
}

// Copies the running counters, which cover the match so far and not the last period alone. Summary
// then overrules some of them.
void MetricsMatchObserver::FillCounters(Metrics::MatchOptions& o) const {
    using enum ShotOutcomeType;
    using enum ShotLocationType;
    o.UserIcingCount = UserIcingCount;
    o.UserOffsides = UserOffsideCount;
    o.AIOffsides = AIOffsideCount;
    o.UserTrippingCount = UserTrippingCount;
    o.AITrippingCount = AITrippingCount;
    o.UserChargingCount = UserChargingCount;
    o.AIChargingCount = AIChargingCount;
    o.UserCheckingFromBehindCount = UserCheckingFromBehindCount;
    o.AICheckingFromBehindCount = AICheckingFromBehindCount;
    o.UserFaceoffLostEarlyCount = UserFaceoffLostEarlyCount;
    o.UserFaceoffLostLateCount = UserFaceoffLostLateCount;
    o.TutorialTriggeredFaceoffCount = TutorialTriggeredFaceoffCount;
    o.UserPokeCheckAttempts = UserPokeCheckAttempts;
    o.UserPokeCheckSuccesses = UserPokeCheckSuccesses;
    o.UserBodyCheckAttempts = UserBodyCheckAttempts;
    o.UserBodyCheckSuccesses = UserBodyCheckSuccesses;
    o.PokePressed = UserPokeCheckPresses;
    o.PokeHeld = UserPokeCheckHolds;
    o.PokeFailedRange = UserPokeChecksFailedRange;
    o.PokeFailedStats = UserPokeChecksFailedStats;
    o.BodyCheckPressed = UserBodyCheckPresses;
    o.BodyCheckHeld = UserBodyCheckHolds;
    o.BodyCheckFailedRange = UserBodyChecksFailedRange;
    o.BodyCheckFailedStats = UserBodyChecksFailedStats;
    // Shot outcomes are counted from the list each time instead of being kept as totals, because a
    // later event can still change the latest entry.
    o.UserShotOutcomeMissCount = UserShotOutcomeCount(Miss);
    o.UserShotOutcomeSaveCount = UserShotOutcomeCount(Save);
    o.UserShotOutcomeBlockCount = UserShotOutcomeCount(Block);
    o.UserShotOutcomeHitFrameCount = UserShotOutcomeCount(HitFrame);
    o.UserShotOutcomeOffsideCount = UserShotOutcomeCount(Offside);
    o.UserShotOutcomeGoalCount = UserShotOutcomeCount(Goal);
    o.UserShotFromBehindGoalLineCount = UserShotFromCount(BehindGoalLine);
    o.UserShotFromForwardLeftCount = UserShotFromCount(ForwardLeft);
    o.UserShotFromForwardCenterCount = UserShotFromCount(ForwardCenter);
    o.UserShotFromForwardRightCount = UserShotFromCount(ForwardRight);
    o.UserShotFromCenterLeftCount = UserShotFromCount(CenterLeft);
    o.UserShotFromCenterCount = UserShotFromCount(Center);
    o.UserShotFromCenterRightCount = UserShotFromCount(CenterRight);
    o.UserShotFromBackLeftCount = UserShotFromCount(BackLeft);
    o.UserShotFromBackCenterCount = UserShotFromCount(BackCenter);
    o.UserShotFromBackRightCount = UserShotFromCount(BackRight);
    o.UserClearanceFromJustBehindHalfwayLineCount = UserClearanceFromJustBehindCenterLineCount;
}

// Gathers the match so far for a period's end, or for a goal when forPeriod is false. It is empty
// when there is no match, when either team is missing, or when the user is past the first matches.
std::optional<Metrics::MatchOptions> MetricsMatchObserver::Summary(int periodNumber,
                                                                   PeriodType periodType,
                                                                   bool forPeriod) const {
    const Match* match = GetMatch();
    if (!match || CompletedMatches() > kSummarisedMatches) return std::nullopt;
    const Team *user = match->HumanTeam(), *computer = match->AITeam();
    if (!user || !computer) return std::nullopt;
    const Rulebook& rules = *match->GetRulebook();
    Metrics::MatchOptions o;
    o.UserScore = user->score;
    o.AIScore = computer->score;

    const Shell::ActiveMode& mode = Shell::ActiveMode::Answer();
    // With no active mode the field stays unset, and the report then has no "gamemode".
    if (!mode.IsNone()) o.GameMode = mode.InternalName();
    // League level and gamepad are filled in for periods alone, since the goal's report sends
    // neither.
    if (forPeriod) o.LeagueLevel = Metrics::ActiveModeLeagueLevel();
    o.Difficulty = Metrics::ActiveModeDifficulty();

    // The user's own team goes out under one fixed name, whatever the user calls it; other teams
    // go by their own.
    o.UserTeamName = user->teamData->TeamId == GameModeConstants::kUserTeamId
                         ? Metrics::kFranchiseTeamName
                         : user->teamData->TeamName;
    o.UserTeamOverall = user->teamData->TeamAttributes.Overall;
    o.AITeamName = computer->teamData->TeamName;
    if (forPeriod) o.GamePadConnected = !Engine::Input::JoystickNames().empty();
    o.MatchesPlayed = CompletedMatches();
    o.MatchesStarted = UserStatsAccessor::Instance().MatchesStarted();
    // Without a generator there is no id, and the attribute is left out.
    if (match->Generator) o.MatchGUID = match->Generator->UniqueMatchId;

    const MatchStats& stats = *match->GetMatchStats();
    const int side = MatchStats::GetTeamIndex(user);
    // Counts regulation and overtime in one run, while the statistics number each from 1. With
    // three regulation periods, p = 4 reads the first overtime.
    for (int p = 1; p <= stats.PeriodCountIncludingOvertime(); ++p) {
        const bool regulation = p <= rules.regulationPeriodCount;
        const PeriodStats& period =
            regulation
                ? stats.GetPeriodStats(p, PeriodType::Regulation)
                : stats.GetPeriodStats(p - rules.regulationPeriodCount, PeriodType::Overtime);
        if (!period.Played) continue;
        // A team's index is 0 or 1, so 1 - side is the other team.
        const TeamPeriodStats &ours = period.TeamPeriodStats[side],
                              &theirs = period.TeamPeriodStats[1 - side];
        o.UserShots += static_cast<int>(ours.ShotStats.size());
        o.AIShots += static_cast<int>(theirs.ShotStats.size());
        o.FaceOffs += ours.FaceoffWins + theirs.FaceoffWins;
        o.UserFaceOffWins += ours.FaceoffWins;
        using enum RinkZone;
        // Adds up the user's possession time in the zones given, for the period at hand.
        const auto seconds = [&ours](auto... zones) {
            return (ours.PossessionDurationRinkZone[static_cast<int>(zones)] + ...);
        };
        // The three fields hold seconds until the loop is done, and are turned into percentages
        // below.
        o.UserPossessionDefensive += seconds(DefensiveBehindGoal, Defensive);
        o.UserPossessionNeutral += seconds(NeutralDefensive, NeutralCenter, NeutralOffensive);
        o.UserPossessionAttacking += seconds(Offensive, OffensiveBehindGoal);
    }
    o.UserPossession = static_cast<float>(stats.GetMatchPossessionPercentage(user));
    const float total =
        o.UserPossessionDefensive + o.UserPossessionNeutral + o.UserPossessionAttacking;
    // Each share is taken of the user's own possession: 30, 60 and 30 seconds become 25, 50 and
    // 25. If the user never had the puck they stay at 0, and the check avoids a division by zero.
    if (total > 0) {
        for (float* share :
             {&o.UserPossessionDefensive, &o.UserPossessionNeutral, &o.UserPossessionAttacking})
            *share = *share * 100 / total;
    }

    // Has to come before the lines that set some of these counters back to 0, or it would fill
    // them in again.
    FillCounters(o);
    // These go out only with the end of the match.
    o.UserTrippingCount = o.AITrippingCount = o.UserChargingCount = o.AIChargingCount = 0;
    o.UserCheckingFromBehindCount = o.AICheckingFromBehindCount = 0;
    o.UserFaceoffLostEarlyCount = o.UserFaceoffLostLateCount = o.TutorialTriggeredFaceoffCount = 0;
    // A goal's summary leaves out the count of goals, while a period's keeps it.
    if (!forPeriod) o.UserShotOutcomeGoalCount = 0;

    // The average is taken over the engine's whole clock: 9000 frames at 150 seconds give 60. At
    // time 0 it stays 0.
    if (Engine::Time::Now() > 0)
        o.AverageFrameRate = static_cast<float>(Engine::Time::FrameCount()) / Engine::Time::Now();
    // Numbers the period across the match. With three regulation periods, the second is 2, the
    // first overtime is 1 + 3 = 4, and a shootout numbered 1 is 1 + 3 + 1 = 5, which leaves room
    // for one overtime before it.
    o.Period = periodNumber;
    if (periodType == PeriodType::Overtime) o.Period += rules.regulationPeriodCount;
    if (periodType == PeriodType::Shootout) o.Period += rules.regulationPeriodCount + 1;
    // Full means exactly three regulation periods, so a match of any other length reports false.
    o.FullPeriodsOn = rules.regulationPeriodCount == 3;
    // Penalties count as on only if all three rules are; switching one off reports false.
    o.PenaltiesOn = rules.checkingFromBehindRule && rules.chargingRule && rules.trippingRule;
    o.OffsidesOn = rules.offsideRule;
    o.IcingsOn = rules.icingRule;
    const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    o.ControlScheme = settings.AssistsLevel();
    o.AutopilotActive = settings.AssistAutopilot();
    return o;
}

}  // namespace Online
