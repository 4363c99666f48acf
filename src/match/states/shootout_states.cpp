/*
 * Plays out a shootout: both sides line up, then the teams take turns, each taker skating to his
 * mark and playing the puck, with a short pause before the next. Match.ShootingTeam carries the
 * turn from state to state; SkateOn sets it and the later states read it. When a side without
 * human control shoots at a human one, a timed minigame starts with the shot and holds the turn
 * open until it ends. Collisions between players are switched off in one state and on again in
 * another, so the order of the states matters.
 */
#include "match/states/shootout_states.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "match/live_values.h"
#include "match/match_stats.h"
#include "match/rink/layer.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_ik.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "players/player_data.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr float kOnHisMarkDistance = 0.2f;
constexpr float kWallDistance = kHalfRinkLength / 2;
constexpr float kMinigamePrePuckDuration = 1.0f;
constexpr float kEndGameCheckSecondsLeft = 0.2f;

}  // namespace

void MatchStatePrepareShootout::OnEnter() {
    MatchStateBase::OnEnter();
    GetMatch().GetStadium()->SetGateOpen(false);
    SetPlayersCollideWithEachOther(false);
    GetMatch().GetPuck()->ResetPuck({});

    for (Team* team : GetMatch().Teams) {
        // Overtime may have been played with three or four.
        team->regularLineSize = 5;
        team->PrepareLineChange(Rulebook::AdvantageType::NoAdvantage, 0);
        team->PrepareGoalieLineChange(0);
        team->DoLineChange(false);
        // A sixth taker must not be mistaken for the goalie.
        for (Player* player : team->ActiveRinkPlayers()) {
            if (player->linePosition != PlayerPosition::GoalieOrExtra) continue;
            player->linePosition = player->preparedLinePosition = player->playerData->position;
        }
        team->GetActivePlayer(PlayerPosition::GoalieOrExtra)
            ->stateManager->SetShootoutEnabled(true);
        team->teamAI->SetCurrentSetupPositionName("Shootout_Lineup");
    }
    // Comes after the line changes, since it benches whoever is not on the ice by now. The warp
    // then uses the setup named in the loop.
    StateManager()->ResetTeamBenches();
    StateManager()->DoActionOnActiveRinkPlayers([](PlayerStateManager& brain) {
        brain.playerIK->ResetIK();
        brain.WarpToSetup({0, 0}, AnimationState::Skate);
    });
}

void MatchStatePrepareShootout::OnExit() {
    MatchStateBase::OnExit();
    StateManager()->DoActionOnActiveRinkPlayers(
        [](PlayerStateManager& brain) { brain.StartGoToSetup({0, 0}); });
}

Player* MatchStateShootoutSkateOn::ShootoutTaker() const {
    const Team* team = GetMatch().ShootingTeam;
    return team ? team->CurrentShootoutTaker() : nullptr;
}

void MatchStateShootoutSkateOn::OnEnter() {
    MatchStateBase::OnEnter();
    Match& match = GetMatch();
    SetPlayersCollideWithBoards(true);
    // Has to run before the team changes below, while this still gives the last taker; on the
    // first turn there is none.
    if (const Player* previous = ShootoutTaker()) previous->stateManager->SetShootoutEnabled(false);

    // Home shoots first, then the sides alternate.
    match.ShootingTeam = match.ShootingTeam ? match.ShootingTeam->OpposingTeam() : match.HomeTeam();
    match.ShootingTeam->BeginNewShootoutTaker();
    ShootoutTaker()->stateManager->SetShootoutEnabled(true);
    ShootoutTaker()->stateManager->SetHasEnteredShootoutEnabled(true);
    // The puck waits unowned; InPlay's entry gives it to the taker.
    match.SetPossessionPlayer(nullptr);
    match.GetPuck()->ResetPuck({});
}

void MatchStateShootoutSkateOn::OnUpdate() {
    const Player& taker = *ShootoutTaker();
    const auto mark = taker.movementAI->DesiredTarget();
    // Without a target the state goes on waiting.
    if (mark && Engine::Distance(taker.RinkPosition(), *mark) < kOnHisMarkDistance) Leave();
}

bool MatchStateShootoutInPlay::IsSuddenDeath() const {
    const Match& match = GetMatch();
    // Both sides must have had their regular turns: with a shot count of 3, turns of 3 and 2 are
    // not sudden death, 3 and 3 are.
    return std::ranges::all_of(match.Teams, [&](const Team* team) {
        return match.GetMatchStats()->GetShootoutStats(team).TurnsTaken >=
               match.GetRulebook()->penaltyShootoutShotCount;
    });
}

// Needs a human team, which is there whenever the minigame runs.
float MatchStateShootoutInPlay::GetMinigameTotalDuration() const {
    const Match& match = GetMatch();
    const float tapWindow =
        match.HumanTeam()->teamDifficultySettings->shootoutMinigameSavingTapDuration *
        match.ShootoutMinigameDurationAdjustment;
    // The limit is a floor under the tap window: if it is 0.25 s, a window of 0.1 s is raised to
    // that, and the total is 1.25 s.
    return std::max(tapWindow, LiveHundredths("shootoutMiniGameHardLimit", 25)) +
           kMinigamePrePuckDuration;
}

void MatchStateShootoutInPlay::OnEnter() {
    MatchStateBase::OnEnter();
    Match& match = GetMatch();
    const Team& shooters = *match.ShootingTeam;
    SetPlayersCollideWithEachOther(false);

    // The wall keeps the user from taking the puck for a tour of his own end.
    Engine::SceneObject& wall = *match.GetStadium()->shootoutInvisibleWall;
    // Stands a quarter of the rink's length behind centre: with forwardZValue 1 its y is negative,
    // with -1 positive.
    SetRinkPosition(wall, {0, -kWallDistance * shooters.forwardZValue});
    wall.SetActive(shooters.humanControl);

    match.OnClearMessages();
    match.SetPossessionPlayer(shooters.CurrentShootoutTaker());
    shooters.OpposingTeam()
        ->GetActivePlayer(PlayerPosition::GoalieOrExtra)
        ->stateManager->StartIdle(AvoidanceOption::AllNormal);

    _minigamePuckShown = _minigameInProgress = false;
    _minigameElapsed = 0;
    _minigameNeeded = !shooters.humanControl && match.HumanTeam();
    // Has to follow _minigameNeeded, which decides whether the tap window or the goalie's save
    // rate is tightened.
    UpdateDifficultyAdjustments();
    if (!_minigameNeeded) return;
    match.GetPuck()->OnShot.Add(this, &MatchStateShootoutInPlay::OnPuckShot);
    match.OnPauseRequest.Add(this, [this] { _matchPaused = true; });
    match.OnResumeRequest.Add(this, [this] { _matchPaused = false; });
}

/// Each round of sudden death makes a save a little harder, so that it comes to an end.
void MatchStateShootoutInPlay::UpdateDifficultyAdjustments() {
    float& window = GetMatch().ShootoutMinigameDurationAdjustment;
    float& saves = GetMatch().ShootoutAIGoalieSavePercentAdjustment;
    if (!IsSuddenDeath()) {
        window = saves = 1;
    } else if (_minigameNeeded) {
        // Kept in the match, so it compounds from turn to turn: with a factor of 0.94 the window
        // goes 1, 0.94, 0.8836 and so on down to the floor. A turn outside sudden death sets it
        // back to 1.
        window = std::max(window * LiveHundredths("shootoutMiniGameAdjustment", 94),
                          LiveHundredths("shootoutMiniGameAdjustmentMin", 20));
        Engine::Log::Info(
            "UpdateDifficultyAdjustmentMinigame() - Match.ShootoutMinigameDurationAdjustment == {}",
            window);
    } else {
        saves = std::max(saves * LiveHundredths("shootoutAIGoalieSaveAdjustement", 87),
                         LiveHundredths("shootoutAIGoalieSaveAdjustementM", 20));
        Engine::Log::Info(
            "UpdateDifficultyAdjustmentAIGoalie() - Match.ShootoutAIGoalieSavePercentAdjustment == "
            "{}",
            saves);
    }
}

void MatchStateShootoutInPlay::OnPuckShot(std::optional<Engine::Vector2> target) {
    GetMatch().OnShootoutMinigameStart(target);
    _minigameInProgress = true;
}

void MatchStateShootoutInPlay::OnUpdate() {
    // The minigame counts unscaled time, which a timescale of 0 does not stop, so a pause has to
    // be kept out here.
    if (_matchPaused) return;
    if (_minigameInProgress) UpdateMinigame();
    const Match& match = GetMatch();
    // The taker no longer has the puck. A running minigame holds the state open; if the update
    // above has just ended it, the turn can end at once.
    if (!_minigameInProgress &&
        match.GetPuck()->PossessionPlayer() != match.ShootingTeam->CurrentShootoutTaker())
        Leave();
}

void MatchStateShootoutInPlay::UpdateMinigame() {
    _minigameElapsed += Engine::Time::UnscaledDelta();
    // One step per update: a frame long enough to pass both limits still shows the puck first and
    // ends the game on a later update.
    if (!_minigamePuckShown && _minigameElapsed > kMinigamePrePuckDuration) {
        GetMatch().OnShootoutMinigameShowPuck();
        _minigamePuckShown = true;
    } else if (_minigameElapsed > GetMinigameTotalDuration()) {
        Engine::Log::Info("GetMinigameTotalDuration() == {}", GetMinigameTotalDuration());
        GetMatch().OnShootoutMinigameEnd();
        _minigameInProgress = false;
    }
}

void MatchStateShootoutInPlay::OnExit() {
    MatchStateBase::OnExit();
    Match& match = GetMatch();
    match.GetStadium()->shootoutInvisibleWall->SetActive(false);
    match.GetPuck()->OnShot.Remove(this);
    match.OnPauseRequest.Remove(this);
    match.OnResumeRequest.Remove(this);
}

// Null until the shootout is complete, even if a team is in the lead.
Team* MatchStateShootoutEndPlay::ShootoutWinningTeam() const {
    return GetMatch().IsShootoutComplete() ? GetMatch().LeadingTeam() : nullptr;
}

Team* MatchStateShootoutEndPlay::ShootoutLosingTeam() const {
    const Team* winner = ShootoutWinningTeam();
    return winner ? winner->OpposingTeam() : nullptr;
}

void MatchStateShootoutEndPlay::OnEnter() {
    MatchStateTimeout::OnEnter();
    _endGameCheckPerformed = false;
    SetPlayersCollideWithEachOther(true);
}

void MatchStateShootoutEndPlay::OnUpdate() {
    // Before the timeout, which one long frame could otherwise carry past the check.
    if (!_endGameCheckPerformed && TimeRemaining() < kEndGameCheckSecondsLeft) {
        // With the tree's 2 s this comes after about 1.8 s, so a goal counted during the pause
        // still decides the match.
        _endGameCheckPerformed = true;
        if (GetMatch().IsShootoutComplete()) {
            GetMatch().PuckGoesLoose();
            // Replaces the exit to SkateOn, so no further taker is sent out.
            LeadTo("$.Shootout.Celebrate");
        }
    }
    MatchStateTimeout::OnUpdate();
}

}  // namespace HockeyBase
