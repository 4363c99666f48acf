/*
 * Brings both sides to a faceoff and plays the draw. The first state changes lines, sends the
 * players to the spot and leaves behind a transition once all are ready. The second warps them
 * into place, drops the puck and times the user's press against its landing; FaceoffWinningTeam
 * holds the outcome, and once it is set the contest is closed. OnExit names a winner if there is
 * none yet and then starts play with a pass, so a draw that runs out of time ends in one as well.
 */
#include "match/states/faceoff_states.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_presentation.h"
#include "match/recorder_manager.h"
#include "match/rink/layer.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

const int IDLE_STATE_HASH = Engine::NameHash("Idle");
constexpr int kFaceOffPerformAnimationVariation = 0;
constexpr int kFaceOffWatchAnimationVariationMinimum = 1;
constexpr int kFaceOffWatchAnimationVariationCount = 3;

constexpr float kMinigameStartSeconds = 0.25f;
constexpr float kHeldSeconds = 0.5f;
constexpr float kHeldHeight = 30;  ///< out of sight
constexpr float kLandedHeight = kPuckHeight / 2;
constexpr float kSecondsAfterTapWindow = 1;
constexpr float kPassBackIntensity = 0.5f;

int RandomWatchVariant() {
    // The upper bound is exclusive, so this gives 1, 2 or 3; variant 0 belongs to the player
    // taking the draw.
    return Engine::Random::Range(
        kFaceOffWatchAnimationVariationMinimum,
        kFaceOffWatchAnimationVariationMinimum + kFaceOffWatchAnimationVariationCount);
}

/// Home, then away: wingers who stand shoulder to shoulder never strike the same pose.
std::pair<int, int> GetWingerAnimationVariants() {
    const int home = RandomWatchVariant();
    const int step = Engine::Random::Value() < 0.5f ? 1 : kFaceOffWatchAnimationVariationCount - 1;
    // Counts round the three watch variants from zero. The step is 1 or 2, never a full turn, so
    // the sides differ: home 3 with step 1 gives (3 - 1 + 1) % 3 = 0, hence variant 1, and with
    // step 2 it gives variant 2.
    const int away = (home - kFaceOffWatchAnimationVariationMinimum + step) %
                     kFaceOffWatchAnimationVariationCount;
    return {home, away + kFaceOffWatchAnimationVariationMinimum};
}

int ChooseVariant(const Player& player, int wingerVariant) {
    // Tested before the position, since the player taking the draw may himself be a winger.
    if (&player == GetFaceoffPlayer(*player.team)) return kFaceOffPerformAnimationVariation;
    const bool isWinger = player.linePosition == PlayerPosition::LeftWing ||
                          player.linePosition == PlayerPosition::RightWing;
    return isWinger ? wingerVariant : RandomWatchVariant();
}

bool IsInSkaterSlot(const Player& player) {
    return player.linePosition != PlayerPosition::GoalieOrExtra;
}

Player* GetRandomFaceoffPassTarget(const Team& team) {
    return team.GetFormationPlayer(Engine::Random::Range(0, 2) == 0 ? PlayerPosition::LeftDefend
                                                                    : PlayerPosition::RightDefend);
}

void SetChaseAndCheckDelays(const Team& loser) {
    // Only the losers are slowed down. A human side starts to chase sooner than a computer side, 1
    // against 2, but to check later, 1.5 against 0.5.
    loser.teamAI->chaseDelay = loser.humanControl ? 1.0f : 2.0f;
    loser.teamAI->checkDelay = loser.humanControl ? 1.5f : 0.5f;
}

}  // namespace

Player* GetFaceoffPlayer(const Team& team) {
    const PlayerList& players = team.ActiveRinkPlayers();
    if (players.empty()) return nullptr;
    // Relies on the order of the PlayerPosition values: the lowest one on the ice takes the draw,
    // so a missing centre is replaced by the next in line.
    return *std::ranges::min_element(players, {},
                                     [](const Player* player) { return player->linePosition; });
}

void SelectFaceoffLineup(const Team& team, RinkFaceoffLocation location) {
    // The number of skaters and the spot's id are run together to form the name. The id also
    // depends on forwardZValue, so the two sides can have different line-ups at the same spot.
    team.teamAI->SetCurrentSetupPositionName(fmt::format(
        "{0}{1}", team.teamAI->ForwardPlayerCount(), GetId(location, team.forwardZValue)));
}

void MatchStatePrepareFaceoff::OnEnter() {
    MatchStateBase::OnEnter();
    _transitionCalled = false;
    _faceoffCenterPosition = GetPosition(FaceoffLocation, 1);

    Match& match = GetMatch();
    // Keeps the players from blocking each other on the way to their places; OnExit turns
    // collisions back on.
    SetPlayersCollideWithEachOther(false);
    match.PlayFromFaceoff = true;
    match.GetPuck()->ResetPuck(RinkToWorldVector(_faceoffCenterPosition));
    for (Team* team : match.Teams) {
        team->PrepareLineChange();
        team->DoLineChange(false);
        // Comes after the line change, so that the skaters counted are those of the new line.
        SelectFaceoffLineup(*team, FaceoffLocation);
    }
    SendPlayersToTheirPlaces();
    match.Presentation().EndGoalLights();
}

void MatchStatePrepareFaceoff::SendPlayersToTheirPlaces() {
    const auto [homeWingers, awayWingers] = GetWingerAnimationVariants();
    for (const Player* player : StateManager()->ActiveRinkPlayers()) {
        player->stateManager->StartGoToSetup(_faceoffCenterPosition);
        if (!IsInSkaterSlot(*player)) continue;
        player->Motion().SetAnimationVariant(
            ChooseVariant(*player, player->team->IsHome() ? homeWingers : awayWingers));
    }
}

void MatchStatePrepareFaceoff::OnUpdate() {
    bool everyoneIsReady = true;
    for (const Player* player : StateManager()->ActiveRinkPlayers()) {
        PlayerStateManager& brain = *player->stateManager;
        // A player who has dropped back to idle is sent off again, or he might never be ready and
        // the faceoff would wait for him.
        if (brain.GetCurrentStateHash() == IDLE_STATE_HASH)
            brain.StartGoToSetup(_faceoffCenterPosition);
        if (!brain.IsReadyAtSetupPoint(true)) {
            everyoneIsReady = false;
        } else if (player == GetFaceoffPlayer(*player->team)) {
            brain.StartFaceoff();
        } else if (IsInSkaterSlot(*player)) {
            brain.StartFaceoffReady();
        }
    }
    if (everyoneIsReady && !_transitionCalled && !IsTransitionRunning()) {
        _transitionCalled = true;
        LeaveBehindTransition();
    }
}

void MatchStatePrepareFaceoff::OnExit() {
    MatchStateBase::OnExit();
    SetPlayersCollideWithEachOther(true);
}

bool MatchStateFaceoff::IsMinigameStarted() const {
    return ElapsedTime() > kMinigameStartSeconds;
}

bool MatchStateFaceoff::IsMinigameWon() const {
    // With a tap duration of 0.4 s, a press 0.3 s after the landing wins; one before the landing
    // or 0.5 s after it does not.
    return _hitGround && _hitGroundDuration < TapDuration();
}

float MatchStateFaceoff::TapDuration() const {
    const Team* human = GetMatch().HumanTeam();
    return human ? human->teamDifficultySettings->GetFaceoffWinningTapDuration() : 0;
}

void MatchStateFaceoff::OnEnter() {
    MatchStateTimeout::OnEnter();
    Match& match = GetMatch();
    match.PlayFromFaceoff = true;
    // The same state object serves one draw after another, so the last outcome must be cleared
    // before input is taken.
    _hitGround = false;
    _hitGroundDuration = 0;
    FaceoffWinningTeam = nullptr;
    AdjustTimeoutDuration();

    const Engine::Vector2 spot = GetPosition(FaceoffLocation, 1);
    _drop = match.StartRoutine(DropPuck(spot));
    for (const Team* team : match.Teams) SelectFaceoffLineup(*team, FaceoffLocation);
    StateManager()->ResetTeamBenches();
    for (const Player* player : StateManager()->ActiveRinkPlayers()) {
        player->stateManager->WarpToSetup(spot, AnimationState::FaceoffReady);
        if (IsInSkaterSlot(*player)) player->stateManager->StartFaceoffReady();
    }

    if (Team* human = match.HumanTeam()) {
        OnShowControls(true);
        human->OnFaceoffTakePuck.Add(this, &MatchStateFaceoff::OnFaceoffTakePuck);
    }
}

void MatchStateFaceoff::AdjustTimeoutDuration() {
    // The configured timeout is stored on the first entry, so that a stretched value never becomes
    // the new base. With 2 s configured, a tap window of 1.5 s gives max(2, 2.5) = 2.5 s, and a
    // later one of 0.5 s goes back to 2 s. A configured zero is left alone.
    if (_originalTimeOut < 0) _originalTimeOut = TimeoutDuration;
    if (_originalTimeOut > 0)
        TimeoutDuration = std::max(_originalTimeOut, TapDuration() + kSecondsAfterTapWindow);
}

Engine::Routine MatchStateFaceoff::DropPuck(Engine::Vector2 spot) {
    GetMatch().GetPuck()->ResetPuck(RinkToWorldVector(spot, kHeldHeight));
    co_await Engine::WaitForSeconds(kHeldSeconds);
    // The random height varies the length of the fall, so the moment of landing cannot be learnt
    // by heart.
    GetMatch().GetPuck()->ResetPuck(RinkToWorldVector(spot, Engine::Random::Range(2.0f, 2.5f)));
}

void MatchStateFaceoff::OnUpdate() {
    MatchStateTimeout::OnUpdate();
    // The base update can end the state when the time is up. OnExit has then settled the draw, and
    // nothing more may happen here.
    if (!Active()) return;
    if (!_hitGround) {
        WatchForLanding();
        return;
    }
    _hitGroundDuration += Engine::Time::Delta();
    if (GetMatch().HumanTeam() && !FaceoffWinningTeam && _hitGroundDuration > TapDuration())
        LoseDraw(OnFaceoffOutcomeTooLate);
}

void MatchStateFaceoff::WatchForLanding() {
    Puck& puck = *GetMatch().GetPuck();
    if (puck.Position().y >= kLandedHeight) return;
    _hitGround = true;
    // The puck may have sunk below the surface within one frame, so it is lifted back to lie on
    // the ice before it gets its spin.
    puck.ResetPuck(RinkToWorldVector(puck.RinkPosition(), kLandedHeight));
    const float spin = Engine::Random::Range(20.0f, 27.0f);
    const float axis = Engine::Random::Range(0.0f, 360.0f);
    puck.SetAngularVelocity(RinkToWorldVector(RinkHeadingVector(axis) * spin));
}

void MatchStateFaceoff::OnFaceoffTakePuck() {
    // A press in the first 0.25 s is ignored without penalty. From then until the landing it loses
    // the draw, even while the puck is still held out of sight, which lasts 0.5 s.
    if (IgnoreInput || !IsMinigameStarted() || FaceoffWinningTeam) return;
    if (!IsMinigameWon()) {
        LoseDraw(OnFaceoffOutcomeTooEarly);
        return;
    }
    FaceoffWinningTeam = GetMatch().HumanTeam();
    Leave();
}

void MatchStateFaceoff::LoseDraw(const Engine::Event<>& outcome) {
    // Set before the event goes out, so that a further press, OnUpdate and OnExit find the draw
    // decided and do not report it again.
    FaceoffWinningTeam = GetMatch().AITeam();
    outcome();
    OnShowControls(false);
}

void MatchStateFaceoff::OnExit() {
    Match& match = GetMatch();
    if (Team* human = match.HumanTeam()) {
        human->OnFaceoffTakePuck.Remove(this);
        if (!FaceoffWinningTeam) LoseDraw(OnFaceoffOutcomeTooLate);
    } else {
        FaceoffWinningTeam = match.Teams[Engine::Random::Range(0, Match::kTeamCount)];
    }
    // If the state is left within the first half second, the waiting routine would put the puck
    // back above the spot after play has begun.
    _drop.Stop();
    MatchStateTimeout::OnExit();

    StartPlay(*FaceoffWinningTeam, *FaceoffWinningTeam->OpposingTeam());
    // Recording starts afresh with the draw, so a replay does not reach back before it.
    match.GetRecorderManager()->SetRecordMode(Mode::Record);
    match.GetRecorderManager()->ResetRecording();
}

void MatchStateFaceoff::StartPlay(Team& winner, Team& loser) {
    Player* taker = GetFaceoffPlayer(winner);
    // The puck is given to the taker before he is told to pass it.
    GetMatch().SetPossessionPlayer(taker);
    taker->stateManager->StartPass(GetRandomFaceoffPassTarget(winner), kPassBackIntensity);
    for (const Player* player : StateManager()->ActiveRinkPlayers()) {
        player->stateManager->SetOwnTeamPossession(player->team == &winner);
        player->stateManager->SetOpposingTeamPossession(player->team == &loser);
    }
    SetChaseAndCheckDelays(loser);
}

}  // namespace HockeyBase
