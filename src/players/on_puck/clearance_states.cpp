/*
 * Sends the puck away at the animation's hit event. The velocity is either the one set beforehand
 * or a lob at a target, and the float and hard versions differ in the target they choose and the
 * speed they ask of the player. Leaving the state wipes both settings, so the next clearance
 * starts from its own choice.
 */
#include "players/on_puck/clearance_states.h"

#include "players/brain/state_world.h"
#include "players/on_puck/puck_flight.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateClearance, PlayerStateAction);
ENGINE_TYPE(PlayerStateFloatClearance, PlayerStateClearance);
ENGINE_TYPE(PlayerStateHardClearance, PlayerStateClearance);

namespace {

constexpr float kFullStrengthDistance = 25.0f;
constexpr float kFloatShare = 0.6f;
constexpr float kShortOfCorner = 7.5f;

}  // namespace

void PlayerStateClearance::SetClearanceVelocity(Vector3 clearanceVelocity) {
    // A velocity replaces an earlier target. A target set afterwards counts only if the velocity
    // is zero.
    _targetPosition.reset();
    _targetVelocity = clearanceVelocity;
}

void PlayerStateClearance::OnEnter() {
    Begin();
    Play(AnimationState::Clearance);
}

void PlayerStateClearance::OnFrame() {
    Step();
    Glide();
}

void PlayerStateClearance::OnExit() {
    PlayerStateAction::OnExit();
    SetClearanceVelocity({});
}

void PlayerStateClearance::OnHitEvent() {
    // He may have lost the puck since the swing began.
    if (!HasPuck()) return;
    const Vector3 velocity =
        _targetVelocity == Vector3(0) ? ComputeClearanceVelocity() : _targetVelocity;
    Puck& puck = GetPuck();
    puck.OnClearance();
    GetMatch().PuckGoesLoose();
    puck.SetVelocity(velocity);
    puck.SetAngularVelocity(Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                    Random::Range(-1.0f, 1.0f)});
}

Vector3 PlayerStateClearance::ComputeClearanceVelocity() const {
    const Vector2 target = _targetPosition.value_or(ChooseBestClearanceTarget());
    // A target 10 away gives 0.4 and one 25 away gives 1; farther ones go above 1, as nothing caps
    // it here.
    const float intensity = Distance(GetPuck().RinkPosition(), target) / kFullStrengthDistance;
    return LobTo(GetPlayer(), target, 0, ClearanceSpeed(intensity));
}

Vector2 PlayerStateClearance::FacedCorner() const {
    return {Sign(RinkPosition().x) * kHalfRinkWidth,
            Sign(GetPlayer().RinkForward().y) * kHalfRinkLength};
}

float PlayerStateFloatClearance::ClearanceSpeed(float intensity) const {
    return GetPlayer().GetFloatClearanceSpeed(intensity);
}

Vector2 PlayerStateFloatClearance::ChooseBestClearanceTarget() const {
    // With the corner 20 away the puck is aimed 12 along the way.
    return Lerp(RinkPosition(), FacedCorner(), kFloatShare);
}

float PlayerStateHardClearance::ClearanceSpeed(float intensity) const {
    return GetPlayer().GetHardClearanceSpeed(intensity);
}

Vector2 PlayerStateHardClearance::ChooseBestClearanceTarget() const {
    Vector2 target = FacedCorner();
    const Vector2 way = glm::abs(target - RinkPosition());
    // A reference, so the next step changes the target itself. With 5 to go across and 20 along, y
    // is pulled 7.5 back towards the centre and the puck meets the side boards before the corner.
    float& longerWay = way.x > way.y ? target.x : target.y;
    longerWay = MoveTowards(longerWay, 0, kShortOfCorner);
    return target;
}

}  // namespace HockeyBase
