/*
 * Plays a match through the controls, one decision a frame. Play counts down the timers, Decide
 * sets the stick and at most one button, and the hands then work both. Decide goes by the
 * situation: first a shootout save, then Attack or Defend while the user controls a player, and
 * otherwise the faceoff and the screens that wait for a press. Presses go through Tap, whose hold
 * and rest timers also keep the stick still after a press in Attack and Defend.
 */
#include "lab/scripted_player/scripted_player.h"

#include <algorithm>
#include <cmath>

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/player.h"

using WexmoorGameControls::HumanGameControls;

namespace Lab {

using namespace HockeyBase;
using Button = Hands::Button;
using Engine::Vector2;

ENGINE_ENUM(Hands::Device).Values({"keys", "pad", "touch", "mouse"});

namespace {

// Frames.
constexpr int kTapLength = 4;
constexpr int kRestAfterTap = 14;
constexpr int kReactionTime = 18;
constexpr int kSettleOnPuck = 30;

// A practised person's reaction to the faceoff's cue: about as quick as the fixed one, spread as
// reactions are (of its logarithm), and never quicker than a person can be.
constexpr float kFramesPerSecond = 60;
constexpr float kMedianFaceoffReaction = 0.3f;
constexpr float kFaceoffReactionSpread = 0.2f;
constexpr float kQuickestFaceoffReaction = 0.17f, kSlowestFaceoffReaction = 0.8f;

// Metres.
constexpr float kSlotDepth = 4.0f;
constexpr float kShootWithin = 9.5f;
constexpr float kPressureWithin = 3.0f;
constexpr float kCheckWithin = 2.2f;

/// The team-mate who is furthest up the ice.
const Player* Outlet(const Player& skater) {
    // Stays null when no outfield mate is onside; Attack then carries on without a pass. On a tie
    // the first in the list wins.
    const Player* best = nullptr;
    for (const Player* mate : skater.team->ActiveRinkPlayers()) {
        if (mate == &skater || !mate->IsOutfield() || mate->Offside()) continue;
        if (!best || mate->CurrentTeamZ() > best->CurrentTeamZ()) best = mate;
    }
    return best;
}

}  // namespace

// The way must be in rink coordinates, not turned to the attack; its length doesn't matter. The
// dot product leaves out opponents level with him or behind him, however close.
bool IsUnderPressure(const Player& skater, Vector2 way, float within) {
    return std::ranges::any_of(
        skater.team->OpposingTeam()->ActiveRinkPlayers(), [&](const Player* opponent) {
            const Vector2 offset = opponent->RinkPosition() - skater.RinkPosition();
            return opponent->IsOutfield() && Engine::Length(offset) < within &&
                   Engine::Dot(offset, way) > 0;
        });
}

// The timers run before Decide, so a press made in this frame gets its full length: Tap sets 4,
// this frame's Work presses, the next three frames count 3, 2, 1 and still press, and at 0 the
// button is let go.
void ScriptedPlayer::Play() {
    if (!_controls) _controls = Engine::Scenes::FindComponent<HumanGameControls>();
    --_framesToRest;
    if (--_framesToHold <= 0) _button.reset();
    if (_controls && _controls->GetMatch()) Decide();
    _hands.Work(_stick, _button);
}

/// At a save of the shootout, as quick as at a faceoff.
Reaction ScriptedPlayer::SaveReaction() {
    return {kMedianFaceoffReaction, kFaceoffReactionSpread, kQuickestFaceoffReaction,
            kSlowestFaceoffReaction};
}

void ScriptedPlayer::Decide() {
    using Mode = HumanGameControls::InputMode;
    // Saving nearly every shot, he would draw a scenario's shootout out for minutes: there he
    // leaves the save to his goalie.
    if (const auto way = _variesReaction ? _save.Steer(_random) : std::nullopt) {
        _stick = *way;
        return;
    }
    const Match& match = *_controls->GetMatch();
    const Player* skater = _controls->GetHumanController()->ControlledPlayer();
    const Player* carrier = match.PossessionPlayer();
    // Frames since possession last changed, whoever has the puck; a loose puck counts as a carrier
    // of its own. Attack reads it to let him settle before he passes.
    _framesCarrying = carrier == std::exchange(_lastCarrier, carrier) ? _framesCarrying + 1 : 0;
    if (skater) return skater == carrier ? Attack(*skater) : Defend(*skater);

    // From here he controls nobody, so the stick is centred rather than left where the last play
    // had it.
    _stick = {};
    const std::string state = match.StateManager->StateMachine.CurrentPath();
    if (_controls->CurrentInputMode() == Mode::Faceoff) return TakeFaceoff();
    if (state == kIntroState || state == kReplayState || state == kEndPeriodStatsState)
        Tap(Button::Confirm);
    // The rewards count up by themselves, and then wait for the user to go on.
    if (state == kMatchResultsState) Tap(Button::Continue);
}

void ScriptedPlayer::TakeFaceoff() {
    const auto& states = _controls->GetMatch()->StateManager->StateMachine;
    const bool hasLanded = states.GetState<MatchStateFaceoff>(kFaceoffState)->HitGround();
    _framesSincePuckLanded = hasLanded ? _framesSincePuckLanded + 1 : 0;
    // The count is 1 in just the first frame after the landing, so the reaction is drawn once a
    // faceoff and not anew in each frame. After it has passed, Tap's rest spaces out further
    // presses while the faceoff lasts.
    if (_framesSincePuckLanded == 1) _faceoffReaction = ChooseFaceoffReaction();
    if (hasLanded && _framesSincePuckLanded >= _faceoffReaction) Tap(Button::Confirm);
}

int ScriptedPlayer::ChooseFaceoffReaction() {
    if (!_variesReaction) return kReactionTime;
    // The logarithm of the median is the mean of the logarithms, so half the draws fall below 0.3
    // s, and about two thirds between 0.25 and 0.37 s. After clamping and rounding, the result
    // lies between 10 and 48 frames.
    const float seconds = std::lognormal_distribution<float>(std::log(kMedianFaceoffReaction),
                                                             kFaceoffReactionSpread)(_random);
    return static_cast<int>(std::clamp(seconds, kQuickestFaceoffReaction, kSlowestFaceoffReaction) *
                                kFramesPerSecond +
                            0.5f);
}

void ScriptedPlayer::Attack(const Player& skater) {
    // The stick aims whatever he has just pressed for.
    if (_framesToRest > 0) return;
    const float forward = skater.team->forwardZValue;
    const Vector2 goal(0.0f, forward * kGoalLineOffset);
    // Turned to the attack, so that y is positive in front of the goal line whichever way the team
    // plays. Two metres to the side and 6 m out gives a length of 6.3 and |x| = 2 < 6: in the
    // slot. Behind the net y is negative, which fails the test at any distance.
    const Vector2 toGoal = (goal - skater.RinkPosition()) * forward;
    const bool isInSlot = Engine::Length(toGoal) < kShootWithin && std::abs(toGoal.x) < toGoal.y;
    const Player* outlet = Outlet(skater);

    if (isInSlot && _controls->GetGameControls()->IsActionAvailable("WristShot")) {
        // Aims diagonally, across to the far side of the net from where he stands.
        _stick = Engine::Normalized(Vector2(Engine::Sign(toGoal.x), 1.0f));
        Tap(Button::Shoot);
    } else if (outlet && _framesCarrying > kSettleOnPuck &&
               (!skater.IsOutfield() ||
                IsUnderPressure(skater, toGoal * forward, kPressureWithin))) {
        // A goalie with the puck passes as soon as he has settled, pressed or not. The stick is
        // set before the press because it aims the pass.
        SteerTowards(skater, outlet->RinkPosition());
        Tap(Button::Pass);
    } else {
        // Heads for a point 4 m in front of the goal line rather than the net itself, which keeps
        // him on the side he can shoot from.
        SteerTowards(skater, goal - Vector2(0.0f, forward * kSlotDepth));
    }
}

void ScriptedPlayer::Defend(const Player& skater) {
    const Match& match = *_controls->GetMatch();
    const Vector2 puck = match.GetPuck()->RinkPosition();
    if (_framesToRest <= 0) SteerTowards(skater, puck);

    const Player* carrier = match.PossessionPlayer();
    // He chases a loose puck or one that a goalie holds, but presses for a check only near an
    // outfield carrier. Which check it is depends on what the controls offer, the poke first.
    if (!carrier || !carrier->IsOutfield() ||
        Engine::Distance(skater.RinkPosition(), puck) > kCheckWithin)
        return;
    const auto& hub = *_controls->GetGameControls();
    if (hub.IsActionAvailable("PokeCheckChaseStart")) {
        Tap(Button::Poke);
    } else if (hub.IsActionAvailable("BodyCheckChaseStart")) {
        Tap(Button::Body);
    }
}

void ScriptedPlayer::SteerTowards(const Player& skater, Vector2 rinkPoint) {
    // Turns a rink direction into the stick's, where up is the team's attack: with a forwardZValue
    // of -1, a point straight down the rink's z gives (0, 1).
    _stick = Engine::Normalized(rinkPoint - skater.RinkPosition()) * skater.team->forwardZValue;
}

// A request during the rest is dropped, not queued, so callers may ask in every frame. With 4 + 14
// frames, presses start at least 18 frames apart, and the button is up in between.
void ScriptedPlayer::Tap(Button button) {
    if (_framesToRest > 0) return;
    _button = button;
    _framesToHold = kTapLength;
    _framesToRest = kTapLength + kRestAfterTap;
}

}  // namespace Lab
