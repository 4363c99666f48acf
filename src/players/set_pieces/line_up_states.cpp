/*
 * Holds players still, brings them to their places before play, and sets the faceoff stances. A
 * place comes from the team's AI by formation position, and the player either skates there, with
 * the spot looked up again each frame, or is put there at once on entry. The skating state also
 * answers whether he has arrived, from the spot that its last frame stored. The faceoff states do
 * no steering and just switch the animation on entry and exit.
 */
#include "players/set_pieces/line_up_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;
using enum AvoidanceOption;

// The options combine as bits, as in RinkWall | GoalNet, so the names after the first three are
// tied to their values one by one.
ENGINE_ENUM(AvoidanceOption)
    .Values({"None", "RinkWall", "Players"})
    .Value("GoalNet", GoalNet)
    .Value("GoalCrease", GoalCrease)
    .Value("WidePlayers", WidePlayers)
    .Value("AllNormal", AllNormal)
    .Value("AllNormalExceptPlayers", AllNormalExceptPlayers)
    .Value("AllWithWidePlayers", AllWithWidePlayers);

ENGINE_TYPE(PlayerStateIdle, PlayerStateBase)
    .Field("Deceleration", &PlayerStateIdle::Deceleration)
    .Field("Avoidance", &PlayerStateIdle::Avoidance)
    .Field("ForceLookInHeadingDirection", &PlayerStateIdle::ForceLookInHeadingDirection);
ENGINE_TYPE(PlayerStateGoToSetupPosition, PlayerStateBase)
    .Field("normalIntensity", &PlayerStateGoToSetupPosition::normalIntensity)
    .Field("minimumIntensity", &PlayerStateGoToSetupPosition::minimumIntensity)
    .Field("intensityFalloffDistance", &PlayerStateGoToSetupPosition::intensityFalloffDistance)
    .Field("stopDistance", &PlayerStateGoToSetupPosition::stopDistance);
ENGINE_TYPE(PlayerStateWarpToSetupPosition, PlayerStateBase);
ENGINE_TYPE(PlayerStateFaceoff, PlayerStateBase);
ENGINE_TYPE(PlayerStateFaceoffReady, PlayerStateBase);

namespace {

constexpr float kReadyDistance = 0.2f;
constexpr float kReadyAngle = 5.0f;
constexpr float kReadySpeed = 0.01f;

}  // namespace

void PlayerStateIdle::OnFrame() {
    Step();
    if (ForceLookInHeadingDirection) {
        Steering().Coast(TeamHeading(), 1, Avoidance, 1, Deceleration);
    } else {
        Steering().Coast(Avoidance, 1, Deceleration);
    }
}

void PlayerStateGoToSetupPosition::OnFrame() {
    Step();
    const Player& player = GetPlayer();
    // Asked for on each frame, so he follows if the team's set-up changes while he is on his way.
    _setupPosition = GetTeamAI().GetSetupPositionForPlayer(player.FormationPosition(), true);
    const float distance = Distance(RinkPosition(), _setupPosition);
    // With the defaults he skates at 0.7 from 1.8 metres out and beyond, at 0.4 from 0.9 metres,
    // and close to 0.1 at the spot, so the minimum keeps him moving to the end.
    const float intensity =
        std::min(normalIntensity, minimumIntensity + distance / intensityFalloffDistance);
    Steering().GoToTargetByForward(
        _setupPosition, interestPoint - _setupPosition, 0, player.GetNonSprintSpeed(intensity),
        player.IsGoalieOrExtra() ? RinkWall | GoalNet : AllNormalExceptPlayers, stopDistance, 1);
}

// Needs OnFrame to have run since the state began, because it compares against the stored spot. He
// must be both near and almost at a standstill, so passing over the spot does not count, and the
// facing matters just when the caller asks for it.
bool PlayerStateGoToSetupPosition::IsReadyAtSetupPosition(const Animator& animator,
                                                          bool facingAlsoReady) {
    GetStateManager(animator);
    if (facingAlsoReady && std::abs(TurnTo(interestPoint - _setupPosition)) > kReadyAngle) {
        return false;
    }
    return Distance(RinkPosition(), _setupPosition) < kReadyDistance &&
           Length(GetPlayer().Velocity()) <= kReadySpeed;
}

void PlayerStateWarpToSetupPosition::OnEnter() {
    Begin();
    const Vector2 spot =
        GetTeamAI().GetSetupPositionForPlayer(GetPlayer().FormationPosition(), true);
    PlayerIK().ResetIK();
    Steering().WarpToTarget(spot, interestPoint - spot);
    // Taking the pose out empties the field, so a later entry without a new pose leaves the
    // animation as it is.
    if (const auto pose = std::exchange(animationState, {}))
        PlayerMotion().SetAnimationState(*pose);
}

void PlayerStateFaceoff::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::Faceoff);
}

// Leaves him in FaceoffReady and not in Skate, so the state that follows has to choose another
// pose if he is to come out of the stance.
void PlayerStateFaceoff::OnExit() {
    PlayerMotion().SetAnimationState(AnimationState::FaceoffReady);
}

void PlayerStateFaceoffReady::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::Faceoff);
}

void PlayerStateFaceoffReady::OnExit() {
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

}  // namespace HockeyBase
