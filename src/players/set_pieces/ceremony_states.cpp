/*
 * Plays out the scenes that follow a goal or the end of a match, with some players gliding in
 * celebration, some skating over to join one and others drifting with heads down. Each state
 * chooses its animation on entry, calls Step() and then steers on each frame, and returns the
 * animation to Skate on exit. None of them ends itself, so leaving is up to whoever changes the
 * state.
 */
#include "players/set_pieces/ceremony_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateCelebrate, PlayerStateBase)
    .Field("VariantCount", &PlayerStateCelebrate::VariantCount)
    .Field("Deceleration", &PlayerStateCelebrate::Deceleration)
    .Field("GoalCelebrate", &PlayerStateCelebrate::GoalCelebrate);
ENGINE_TYPE(PlayerStateJoinCelebration, PlayerStateBase)
    .Field("Speed", &PlayerStateJoinCelebration::Speed);
ENGINE_TYPE(PlayerStateDeject, PlayerStateBase).Field("Speed", &PlayerStateDeject::Speed);

namespace {

constexpr float kLapOfHonourLookahead = 8.0f;
constexpr float kHuddleRadius = 2.0f;
constexpr float kGoalieSulkingX = 5.0f;
constexpr float kDowncastGazeDistance = 2.0f;

}  // namespace

void PlayerStateCelebrate::OnEnter() {
    Begin();
    // The variant goes in before the state, so it is already in place when the animation switches.
    PlayerMotion().SetAnimationVariant(Random::Range(0, VariantCount));
    PlayerMotion().SetAnimationState(GoalCelebrate ? AnimationState::Celebrate
                                                   : AnimationState::EndGameCelebrate);
}

void PlayerStateCelebrate::OnFrame() {
    Step();
    Steering().Coast(AvoidanceOption::AllWithWidePlayers, kLapOfHonourLookahead, Deceleration);
}

void PlayerStateCelebrate::OnExit() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

void PlayerStateJoinCelebration::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

void PlayerStateJoinCelebration::OnFrame() {
    Step();
    // With nobody to join, no steering order is given. Otherwise his position is read anew each
    // frame, so a moving player is followed, and avoidance leaves players out because the target
    // is one.
    if (!PlayerToJoin) return;
    Steering().GoToTarget(PlayerToJoin->RinkPosition(), 0, Speed,
                          AvoidanceOption::AllNormalExceptPlayers, kHuddleRadius, 0.1f);
}

void PlayerStateJoinCelebration::OnExit() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

void PlayerStateDeject::OnEnter() {
    Begin();
    _startTime = Time::Now();
    PlayerMotion().SetDejected(true);
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

void PlayerStateDeject::OnFrame() {
    Step();
    const Player& player = GetPlayer();
    const Vector2 position = RinkPosition();
    const bool isGoalie = player.FormationPosition() == PlayerPosition::GoalieOrExtra;
    // A goalie at (-1, 26) heads for (-5, 26), and a skater at (4, -12) for (4, 0).
    const Vector2 target =
        isGoalie ? Vector2(Sign(position.x) * kGoalieSulkingX, position.y) : Vector2(position.x, 0);
    Steering().GoToTarget(target, 0, Speed, AvoidanceOption::AllNormalExceptPlayers,
                          isGoalie ? 1.0f : 2.0f, 1);

    PlayerIK().desiredLookAt = player.Position() + player.Forward() * kDowncastGazeDistance;
    // The gaze sinks over the first second instead of snapping: the weight is about 0.16 after a
    // quarter of a second and 0.5 after half.
    PlayerIK().desiredLookAtWeight = SmoothStep(0, 1, Time::Now() - _startTime);
}

// Undoes both things that outlast the animation, the dejected flag and the pull on the gaze.
void PlayerStateDeject::OnExit() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
    PlayerMotion().SetDejected(false);
    PlayerIK().desiredLookAt = {};
    PlayerIK().desiredLookAtWeight = 0.0f;
}

}  // namespace HockeyBase
