/*
 * Plays a match through Hands at a beginner's pace. Play is the frame's entry: it releases a
 * finished tap, lets a shootout save or a faceoff take over, and otherwise looks and acts, then
 * passes stick and button on. Look judges the play at intervals and queues an Intent with a due
 * frame; Act carries it out once that frame has come, so the hands lag behind the eyes. Time is
 * counted in calls of Play, at 60 to the second, and randomness comes from one seeded generator.
 */
#include "lab/scripted_player/novice_player.h"

#include <algorithm>

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/scene/scenes.h"
#include "lab/scripted_player/scripted_player.h"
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

namespace {

constexpr float kFramesPerSecond = 60;

// Seconds. He glances at the play this often, and his hands follow his eyes this much later.
constexpr float kShortestGlance = 0.17f, kLongestGlance = 0.33f;
constexpr float kShortestReaction = 0.2f, kLongestReaction = 0.33f;
constexpr float kTapSeconds = 0.1f;
constexpr float kRestAfterTap = 0.35f;
/// Before he looks for anyone to pass to, once the puck is his.
constexpr float kSettleOnPuck = 0.6f;

// Seconds from the cue to the press at a faceoff: a person's reaction, spread as reactions are,
// with a long tail of slow ones; now and then he goes before the puck is down.
constexpr float kMedianFaceoffReaction = 0.4f;
constexpr float kFaceoffReactionSpread = 0.28f;  ///< of its logarithm
constexpr float kQuickestFaceoffReaction = 0.18f, kSlowestFaceoffReaction = 1.2f;
constexpr float kJumpsTheGun = 0.08f;
/// While the puck is held up and falls; the faceoff ignores presses before the first.
constexpr float kEarliestGun = 0.35f, kLatestGun = 1.0f;

// Metres.
constexpr float kShootWithin = 9.5f;
constexpr float kPressureWithin = 3.0f;

// Rounds to the nearest frame: 0.17 s is 10.2 and gives 10, 0.33 s is 19.8 and gives 20.
int Frames(float seconds) {
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

Vector2 Towards(const Player& skater, Vector2 rinkPoint) {
    // Turns a rink direction into a stick direction, where up is the way the team attacks: with a
    // forward value of -1, the rink direction (0, -1) becomes (0, 1).
    return Engine::Normalized(rinkPoint - skater.RinkPosition()) * skater.team->forwardZValue;
}

/// He passes to whoever is nearest, onside or not.
const Player* NearestMate(const Player& skater) {
    const Player* nearest = nullptr;
    float best = 0;
    for (const Player* mate : skater.team->ActiveRinkPlayers()) {
        if (mate == &skater || !mate->IsOutfield()) continue;
        const float distance = Engine::Distance(mate->RinkPosition(), skater.RinkPosition());
        if (!nearest || distance < best) nearest = mate, best = distance;
    }
    return nearest;
}

}  // namespace

NovicePlayer::NovicePlayer(Hands::Device device, std::uint64_t seed)
    : _hands(device),
      _random(seed),
      // At a save of the shootout, as slow as at a faceoff.
      _save({kMedianFaceoffReaction, kFaceoffReactionSpread, kQuickestFaceoffReaction,
             kSlowestFaceoffReaction}) {}

float NovicePlayer::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

void NovicePlayer::Play() {
    ++_frame;
    --_framesToRest;
    // Runs before new decisions, so a tap set to 6 frames is sent on 6 calls, the one that sets it
    // included.
    if (--_framesToHold <= 0) _button.reset();
    if (!_controls) _controls = Engine::Scenes::FindComponent<HumanGameControls>();
    if (const auto way = _controls ? _save.Steer(_random) : std::nullopt) {
        _stick = *way;
        // Drops decisions made before the save, which would otherwise come due after it.
        _intents.clear();
    } else if (_controls && _controls->GetMatch()) {
        using Mode = HumanGameControls::InputMode;
        const bool isFaceoff = _controls->CurrentInputMode() == Mode::Faceoff;
        if (isFaceoff) {
            TakeFaceoff();
        } else {
            _faceoffPress.reset();
            if (_frame >= _nextLook) Look();
            Act();
        }
        _wasFaceoff = isFaceoff;
    }
    _hands.Work(_stick, _button);
}

void NovicePlayer::Look() {
    _nextLook = _frame + Frames(Uniform(kShortestGlance, kLongestGlance));
    const Match& match = *_controls->GetMatch();
    const Player* skater = _controls->GetHumanController()->ControlledPlayer();
    const Player* carrier = match.PossessionPlayer();
    // The exchange gives back the carrier of the last look, so a new carrier starts at 0. As looks
    // are 10 to 20 frames apart, passing the 36 frames that Attack wants takes at least three of
    // them.
    _framesCarrying = carrier == std::exchange(_lastCarrier, carrier)
                          ? _framesCarrying + (_nextLook - _frame)
                          : 0;

    Intent intent;
    if (skater) {
        intent = skater == carrier ? Attack(*skater) : Defend(*skater);
    } else {
        const std::string state = match.StateManager->StateMachine.CurrentPath();
        if (state == kIntroState || state == kReplayState || state == kEndPeriodStatsState)
            intent.button = Button::Confirm;
        if (state == kMatchResultsState) intent.button = Button::Continue;
    }
    // The queue stays in due order: the shortest glance plus the shortest reaction, 10 + 12 = 22
    // frames, is more than the longest reaction of 20. Act relies on this when it tests only the
    // front.
    intent.dueFrame = _frame + Frames(Uniform(kShortestReaction, kLongestReaction));
    _intents.push_back(intent);
}

NovicePlayer::Intent NovicePlayer::Attack(const Player& skater) {
    const float forward = skater.team->forwardZValue;
    const Vector2 goal(0.0f, forward * kGoalLineOffset);
    const Vector2 toGoal = (goal - skater.RinkPosition()) * forward;
    // The slot is the area within 9.5 m where the goal lies more ahead than aside: an offset of
    // (3, 5) is in it, (5, 3) is not.
    const bool isInSlot = Engine::Length(toGoal) < kShootWithin && std::abs(toGoal.x) < toGoal.y;
    const auto& hub = *_controls->GetGameControls();

    Intent intent{.stick = Towards(skater, goal), .needsPuck = true};
    if (isInSlot && hub.IsActionAvailable("WristShot")) {
        intent.button = Button::Shoot;
        return intent;
    }
    const Player* mate = NearestMate(skater);
    if (mate && _framesCarrying > Frames(kSettleOnPuck) &&
        IsUnderPressure(skater, toGoal * forward, kPressureWithin)) {
        intent.stick = Towards(skater, mate->RinkPosition());
        intent.button = Button::Pass;
    }
    return intent;
}

NovicePlayer::Intent NovicePlayer::Defend(const Player& skater) {
    const Vector2 puck = _controls->GetMatch()->GetPuck()->RinkPosition();
    return {.stick = Towards(skater, puck)};
}

bool NovicePlayer::HasPuck() const {
    const Player* skater = _controls->GetHumanController()->ControlledPlayer();
    return skater && skater == _controls->GetMatch()->PossessionPlayer();
}

void NovicePlayer::Act() {
    while (!_intents.empty() && _intents.front().dueFrame <= _frame) {
        const Intent intent = _intents.front();
        _intents.pop_front();
        // Too late: without the puck, the same button would check.
        if (intent.needsPuck && !HasPuck()) continue;
        _stick = intent.stick;
        if (!intent.button || _framesToRest > 0) continue;
        _button = intent.button;
        _framesToHold = Frames(kTapSeconds);
        // Counts from the press: 0.45 s is 27 frames, 6 held and 21 free.
        _framesToRest = Frames(kTapSeconds + kRestAfterTap);
    }
}

void NovicePlayer::TakeFaceoff() {
    _stick = {};
    _intents.clear();
    // The early press is drawn once, on the first frame of a faceoff; it then keeps the later
    // reaction from being drawn.
    if (!_wasFaceoff) {
        _faceoffPress.reset();
        if (Uniform(0, 1) < kJumpsTheGun)
            _faceoffPress = _frame + Frames(Uniform(kEarliestGun, kLatestGun));
    }
    const auto& states = _controls->GetMatch()->StateManager->StateMachine;
    const bool hasLanded = states.GetState<MatchStateFaceoff>(kFaceoffState)->HitGround();
    if (hasLanded && !_faceoffPress) {
        // The distribution takes the median's logarithm; a spread of 0.28 puts about two thirds of
        // reactions between 0.30 s and 0.53 s.
        const float seconds = std::lognormal_distribution<float>(std::log(kMedianFaceoffReaction),
                                                                 kFaceoffReactionSpread)(_random);
        _faceoffPress =
            _frame + Frames(std::clamp(seconds, kQuickestFaceoffReaction, kSlowestFaceoffReaction));
    }
    // The frame is kept after the press, so the equality holds once and no second press follows in
    // this faceoff.
    if (_faceoffPress && _frame == *_faceoffPress) {
        _button = Button::Confirm;
        _framesToHold = Frames(kTapSeconds);
    }
}

}  // namespace Lab
