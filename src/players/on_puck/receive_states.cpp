/*
 * Steers a receiver to the meeting point that the starter of the state has set, frame by frame,
 * until the pass is overdue. Entry fixes the deadline, heading and arrival speed; each frame then
 * chooses between the meeting point and a waiting spot outside the zone. The one-timer runs the
 * same steps first, then claims the puck and shoots once it is near.
 */
#include "players/on_puck/receive_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStatePrepareReceivePass, PlayerStateBase)
    .Field("timeLeniancy", &PlayerStatePrepareReceivePass::timeLeniancy);
ENGINE_TYPE(PlayerStatePrepareReceiveOneTimer, PlayerStatePrepareReceivePass)
    .Field("shotSetupTime", &PlayerStatePrepareReceiveOneTimer::shotSetupTime);

namespace {

constexpr float kLongestWaitSeconds = 4.0f;
constexpr float kOneTimerReach = 2 * POKE_CHECK_DISTANCE;

}  // namespace

void PlayerStatePrepareReceivePass::OnEnter() {
    Begin();
    _initialVelocity = GetPlayer().Velocity();
    _targetFacingAngle = PlayerMotion().CurrentHeadingAngle();
    // The default target time is infinite, so this cap is what guarantees an end to the wait.
    targetTime = std::min(targetTime, Time::Now() + kLongestWaitSeconds);
    PlayerMotion().SetAnimationState(AnimationState::Skate);
    UpdateExpectPuck();
}

void PlayerStatePrepareReceivePass::OnFrame() {
    Step();
    UpdateExpectPuck();
}

bool PlayerStatePrepareReceivePass::MustWaitOnSide() const {
    const bool isMeetingInZone = targetPosition.y * ForwardZ() > kBlueLineOffset;
    return isMeetingInZone && GetMatch().GetRulebook()->offsideRule &&
           (GetPlayer().Offside() || !IsAttackingEnd(GetPuck().GetCurrentRinkZone(ForwardZ())));
}

void PlayerStatePrepareReceivePass::UpdateExpectPuck() {
    const auto skateTo = [&](Vector2 point, Facing facing, float arrivalSpeed) {
        Steering().GoToTarget2D(point, facing, arrivalSpeed, GetPlayer().GetSprintSpeed(1), 1,
                                AvoidanceOption::None, 0.1f, 1);
    };
    // Asked anew each frame, so he leaves the line as soon as the puck is in the zone and he is
    // onside. He stops there, but reaches the meeting point at the speed he had on entry.
    if (MustWaitOnSide()) {
        skateTo({targetPosition.x, ForwardZ() * kOnSideWaitingLine}, TeamHeading(), 0);
    } else {
        skateTo(targetPosition, _targetFacingAngle, Length(_initialVelocity));
    }
    if (Time::Now() >= targetTime + timeLeniancy) GetMatch().PuckGoesLoose();
}

void PlayerStatePrepareReceiveOneTimer::OnFrame() {
    PlayerStatePrepareReceivePass::OnFrame();
    // With a setup time of 0.3 and the puck due at 10, he may shoot from 9.7. The puck must be
    // free, so he never takes it from a carrier.
    if (targetTime - Time::Now() <= shotSetupTime && Clock().inPlay && !Carrier() &&
        Distance(GetPuck().RinkPosition(), RinkPosition()) <= kOneTimerReach) {
        GetMatch().SetPossessionPlayer(&GetPlayer());
        StateManager().TriggerOneTimerShot();
    }
}

}  // namespace HockeyBase
