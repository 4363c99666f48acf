/*
 * Makes one team's decisions on every frame: tactics and line first, then the goalie, the
 * formation and the chaser. The order matters, as the line step also refreshes the tactic and the
 * defensive aggression before the later steps run. The chaser is kept from frame to frame and
 * passed on to the players' state managers, with rules that stop the job from jumping between
 * skaters. The late update drops an expected pass receiver whose time has run out, and the static
 * helpers at the end run an action on a list of players, at once or after random delays.
 */
#include "players/team_ai.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {

using namespace Engine;
using Advantage = Rulebook::AdvantageType;

ENGINE_ENUM(TeamAI::Tactic).Values({"Normal", "FullDefense", "DesperateOffense"});

ENGINE_TYPE(TeamAI, Engine::Component)
    .Field("team", &TeamAI::team)
    .Field("tactic", &TeamAI::tactic);

namespace {

constexpr float kEndgameSeconds = 60.0f;
constexpr float kEndgameAggressionLimit = 0.8f;
constexpr float kShiftSeconds = 30.0f;
constexpr float kPullGoalieSeconds = 20.0f;
constexpr int kPullGoalieLargestDeficit = 2;
constexpr float kChaseIntensity = 0.8f;
constexpr float kChaseReactionSeconds = 0.1f;
constexpr float kTurnBackPenalty = 1.2f;  ///< on the time of a skater who is up-ice of the puck

int LeadOf(const Team& team) {
    return team.score - team.OpposingTeam()->score;
}

}  // namespace

void TeamAI::OnCreate() {
    if (!team) team = Object().GetComponent<Team>();
}

void TeamAI::OnStart() {
    // A set-up chosen before the start is kept. The default is the one for five skaters at the
    // centre spot.
    if (_currentSetupPosition) return;
    SetCurrentSetupPositionName(
        fmt::format("5{}", GetId(RinkFaceoffLocation::Center, team->forwardZValue)));
}

void TeamAI::Update() {
    DecideLine();
    DecidePullGoalie();
    DecideFormation();
    DecideChaser(false, Time::Delta());
}

void TeamAI::LateUpdate() {
    if (Time::Now() <= ExpectedNextPossessionPlayerTime) return;
    ExpectedNextPossessionPlayer = nullptr;
    ExpectedNextPossessionPlayerTime = 0.0f;
}

const TimeKeeping& TeamAI::Clock() const {
    return *team->match->StateManager->timeKeeping;
}

const Puck& TeamAI::GetPuck() const {
    return *team->match->GetPuck();
}

Vector2 TeamAI::TeamHeading() const {
    return {0.0f, team->forwardZValue};
}

TeamAI* TeamAI::OpposingTeamAI() const {
    return team->OpposingTeam()->teamAI;
}

int TeamAI::ForwardPlayerCount() const {
    const Player* lastMan = team->GetFormationPlayer(PlayerPosition::GoalieOrExtra);
    // The slot may be empty or held by someone who does not count as goalie, and then nobody is
    // subtracted. Six on the ice with a goalie gives 5.
    const bool hasGoalie = lastMan && lastMan->IsGoalieOrExtra();
    return static_cast<int>(team->ActiveRinkPlayers().size()) - (hasGoalie ? 1 : 0);
}

Player* TeamAI::NearestPlayerToPuck() const {
    return NearestSkaterToPuck(true);
}

Player* TeamAI::NearestPlayerToPuckNotBehindOwnGoalLine() const {
    return NearestSkaterToPuck(false);
}

// Compares squared distances, which order the same way as real ones. The first of two equals wins,
// and the result is null if no skater qualifies.
Player* TeamAI::NearestSkaterToPuck(bool allowBehindOwnGoalLine) const {
    Player* nearest = nullptr;
    float least = kInfinity;
    for (Player* player : team->ActiveRinkPlayers()) {
        if (player->IsGoalieOrExtra()) continue;
        if (!allowBehindOwnGoalLine && player->CurrentRinkZone() == RinkZone::DefensiveBehindGoal) {
            continue;
        }
        const float sqrDistance = SqrLength(player->Position() - GetPuck().Position());
        if (sqrDistance < least) {
            least = sqrDistance;
            nearest = player;
        }
    }
    return nearest;
}

void TeamAI::DecideTactics() {
    // During a shootout the tactic and the aggression stay as they were.
    if (Clock().IsShootout()) return;
    const bool lastMinute = Clock().RemainingMatchRealtime() <= kEndgameSeconds;
    float aggression = DecideAggression(lastMinute);
    // The cap comes before the difficulty adjustment, so the final level can still pass it: 1.0
    // becomes 0.8, and an adjustment of 0.05 makes it 0.85.
    if (lastMinute) aggression = std::min(aggression, kEndgameAggressionLimit);
    team->teamAttitude.defenseAggressionLevel =
        aggression + team->teamDifficultySettings->defenceAggressionAdjustment;
}

// Sets the tactic as well as returning the level. Being short-handed is tested before the score,
// so a side that trails in the last minute with fewer men still defends. The line's pressure
// formation counts just under the Normal tactic.
float TeamAI::DecideAggression(bool lastMinute) {
    const Advantage advantage = team->currentAdvantage();
    if (advantage > Advantage::NoAdvantage) {
        tactic = Tactic::Normal;
        return 1.0f;
    }
    if (advantage < Advantage::NoAdvantage) {
        tactic = Tactic::FullDefense;
    } else if (lastMinute && LeadOf(*team) != 0) {
        tactic = LeadOf(*team) < 0 ? Tactic::DesperateOffense : Tactic::FullDefense;
    }

    if (tactic != Tactic::Normal) return tactic == Tactic::FullDefense ? 0.0f : 1.0f;
    switch (team->CurrentLineData.PressureFormation) {
        case FormationType::Defensive: return 0.35f;
        case FormationType::Attacking: return 0.6f;
        default: return 0.5f;
    }
}

void TeamAI::DecideLine() {
    DecideTactics();
    const Advantage advantage = team->currentAdvantage();
    // A power play moves the first line on to the second. Short-handed, or in the last minute, the
    // first line is asked for on each frame, and the shift length matters when neither case
    // applies.
    if (advantage > Advantage::NoAdvantage && team->CurrentLineIndex() == 0) {
        team->PrepareLineChange(advantage, 1);
    } else if (advantage < Advantage::NoAdvantage ||
               Clock().RemainingMatchRealtime() < kEndgameSeconds) {
        team->PrepareLineChange(advantage, 0);
    } else if (team->CurrentLineRealtimeDuration > kShiftSeconds) {
        team->PrepareLineCycle(advantage);
    }
}

// While play runs this can pull the goalie but never sends him back. Once off, he stays off until
// play stops, even if the puck is lost or the score is levelled.
void TeamAI::DecidePullGoalie() {
    if (!Clock().inPlay) {
        team->SetPullGoalie(false);
    } else if (team->delayAdvantage() > Advantage::NoAdvantage || IsLateComebackOn()) {
        team->SetPullGoalie(true);
    }
}

// Applies to computer teams that are one or two goals down. The test on the delayed advantage
// rules out a pending penalty against this side, and the zone test relies on the zones being
// ordered towards the attacked end.
bool TeamAI::IsLateComebackOn() const {
    const int deficit = -LeadOf(*team);
    return possession && !team->humanControl && deficit > 0 &&
           deficit <= kPullGoalieLargestDeficit &&
           Clock().RemainingMatchRealtime() <= kPullGoalieSeconds &&
           team->delayAdvantage() >= Advantage::NoAdvantage &&
           GetPuck().GetCurrentRinkZone(team->forwardZValue) >= RinkZone::NeutralOffensive;
}

void TeamAI::DecideChaser(bool forceSwap, float deltaTime) {
    const Player* carrier = GetPuck().PossessionPlayer();
    // Nobody chases a team-mate or a goalie who has the puck, not even on a forced swap. The
    // delays below do not run down in the meantime.
    if (carrier && (possession || carrier->IsGoalieOrExtra())) return ClearChaser();

    if (checkDelay > 0) checkDelay -= deltaTime;
    if (chaseDelay > 0) chaseDelay -= deltaTime;
    if (chaseDelay > 0 && !forceSwap) return ClearChaser();

    // Forgetting the present chaser first lets the quickest skater take over without passing the
    // timeout or the margin.
    if (forceSwap) _currentChaser = nullptr;
    Player* quickest = FindQuickestToPuck();
    _quickestToPuck = quickest;
    if (!quickest) return ClearChaser();
    // When the chaser stays the same his start time is left alone, so the timeout measures the
    // whole chase.
    if (quickest == _currentChaser || !MayTakeOverChase(*quickest)) return;

    _currentChaser = quickest;
    _currentChaserTime = Time::Now();
    // Everyone is told, not just the new chaser, so the previous one loses the job in the same
    // pass.
    for (Player* player : team->AllActivePlayers()) {
        player->stateManager->SetPlayerChaser(player == quickest);
    }
}

Player* TeamAI::FindQuickestToPuck() const {
    const Puck& puck = GetPuck();
    Player* quickest = nullptr;
    float least = kInfinity;
    for (Player* player : team->ActiveRinkPlayers()) {
        if (player->IsGoalieOrExtra()) continue;
        float time =
            puck.GetPuckPositionIntersectionForPlayerAlongGoalProjection(
                    *player, player->GetSprintSpeed(kChaseIntensity), kChaseReactionSeconds)
                .time;
        if (!std::isfinite(time)) {
            // He stays on a puck that outruns everybody.
            if (player != _currentChaser) continue;
            time = kInfinity;
        }
        // With the puck at 10 and a skater at 12, attacking towards positive y, his 2.0 seconds
        // count as 2.4, and a team-mate who needs 2.3 is preferred.
        if ((puck.RinkPosition().y - player->RinkPosition().y) * team->forwardZValue < 0) {
            time *= kTurnBackPenalty;
        }
        // The null test is needed for a chaser with an infinite time, which is not less than the
        // starting value. He is then chosen if nobody has a finite time.
        if (!quickest || time < least) {
            least = time;
            quickest = player;
        }
    }
    return quickest;
}

// The candidate was picked by time, but an early takeover is judged by distance. With a margin of
// 2 and the chaser 8 metres from the puck, he must be nearer than 6. After the timeout being
// quickest is enough. Loose and carried pucks have limits of their own.
bool TeamAI::MayTakeOverChase(const Player& candidate) const {
    if (!_currentChaser) return true;
    const TeamDifficultySettings& difficulty = *team->teamDifficultySettings;
    const bool isLoose = !GetPuck().PossessionPlayer();
    const float timeout =
        isLoose ? difficulty.newChaserLoosePuckTimeout : difficulty.newChaserTimeout;
    if (Time::Now() - _currentChaserTime > timeout) return true;

    const float margin = isLoose ? difficulty.newChaserDistanceLoosePuckThreshold
                                 : difficulty.newChaserDistanceThreshold;
    const Vector2 puck = GetPuck().RinkPosition();
    return Distance(candidate.RinkPosition(), puck) <
           Distance(_currentChaser->RinkPosition(), puck) - margin;
}

void TeamAI::ClearChaser() {
    _currentChaser = nullptr;
    _currentChaserTime = 0.0f;
    for (Player* player : team->AllActivePlayers()) player->stateManager->SetPlayerChaser(false);
}

void TeamAI::DoActionOnPlayers(const Players& players, const PlayerAction& action) {
    for (Player* player : players) action(*player->stateManager);
}

// Each player gets his own team's AI, so one list may hold players of both sides.
void TeamAI::DoActionOnPlayers(const Players& players, const TeamPlayerAction& action) {
    for (Player* player : players) action(*player->team->teamAI, *player->stateManager);
}

void TeamAI::DoActionOnPlayersWithRandomTime(const Players& players, const PlayerAction& action,
                                             float maximumRandomDuration) {
    DoActionOnPlayers(players, [&](PlayerStateManager& brain) {
        // The action is copied because it runs after this call has returned. The state manager is
        // held by reference and has to outlive the delay.
        brain.DoActionAfterRandomTime([action, &brain] { action(brain); }, maximumRandomDuration);
    });
}

void TeamAI::DoActionOnPlayersWithRandomTime(const Players& players, const TeamPlayerAction& action,
                                             float maximumRandomDuration) {
    // The lambda takes one parameter, which selects the PlayerAction overload and not this one
    // again. The team AI is looked up when the action runs.
    DoActionOnPlayersWithRandomTime(
        players, [action](PlayerStateManager& brain) { action(*brain.teamAI, brain); },
        maximumRandomDuration);
}

}  // namespace HockeyBase
