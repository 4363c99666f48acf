/*
 * Carries a pass from request to contact. A start call stores either a velocity or a receiver with
 * an intensity, and the hit event turns that into a planned pass. A plan by velocity may be
 * redirected to a team-mate near its line, and one by player falls back to a shot of the puck
 * straight ahead. If the plan has a receiver, he and the team AI are told the arrival time before
 * the puck leaves.
 */
#include "players/on_puck/pass_state.h"

#include "players/brain/state_world.h"
#include "players/on_puck/receive_states.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStatePass, PlayerStateAction);

void PlayerStatePass::StartPassWithVelocity(Vector3 targetVelocity, bool correctVelocity) {
    _targetPlayer = nullptr;
    _targetVelocity = targetVelocity;
    _correctVelocity = correctVelocity;
    AimAnimation(WorldToRinkVector(targetVelocity));
}

void PlayerStatePass::StartPassWithDirectionAndIntensity(Vector3 direction, float intensity,
                                                         bool correctVelocity) {
    _targetIntensity = intensity;
    StartPassWithVelocity(Normalized(direction) * GetPlayer().GetPassSpeed(intensity),
                          correctVelocity);
}

void PlayerStatePass::StartPassToPlayer(Player* targetPlayer, float intensity) {
    // No target, the passer himself or a hidden player all end up as null, which makes
    // PlanToPlayer look for a receiver at contact.
    const bool isAvailable =
        targetPlayer && targetPlayer != &GetPlayer() && targetPlayer->IsVisible();
    _targetPlayer = isAvailable ? targetPlayer : nullptr;
    // An earlier request may never have reached the state, whose exit would have cleared this.
    _targetVelocity = {};
    _targetIntensity = intensity;
    _correctVelocity = false;
    if (isAvailable) AimAnimation(targetPlayer->RinkPosition() - RinkPosition());
}

void PlayerStatePass::StartPassToBestPlayer(float intensity, bool longPass) {
    StartPassToPlayer(Targets().ChooseBestPassPlayerDirectional(longPass, {}), intensity);
}

void PlayerStatePass::OnEnter() {
    Begin();
    Play(AnimationState::Pass);
}

void PlayerStatePass::OnFrame() {
    Step();
    Glide();
}

void PlayerStatePass::OnExit() {
    PlayerStateAction::OnExit();
    _targetPlayer = nullptr;
    _targetVelocity = {};
}

void PlayerStatePass::OnHitEvent() {
    if (!HasPuck()) return;
    const PlannedPass pass = Plan();
    // With a receiver the puck merely has no holder; without one it is declared loose.
    if (pass.receiver) {
        PrepareTargetPlayer(pass);
        GetMatch().SetPossessionPlayer(nullptr);
    } else {
        GetMatch().PuckGoesLoose();
    }
    GetPuck().SetVelocity(pass.velocity);
}

PlannedPass PlayerStatePass::Plan() const {
    // The zero velocity left by StartPassToPlayer selects the pass to a player.
    PlannedPass pass =
        _targetVelocity == Vector3(0) ? PlanToPlayer() : PlannedPass{nullptr, _targetVelocity};
    if (!_correctVelocity) return pass;

    auto corrected =
        Targets().ChooseBestPassPlayer(pass.velocity, Difficulty().passAimAngleErrorMargin);
    // Nobody fits within the error margin, so the puck goes where it was aimed, without a
    // receiver.
    if (!corrected) return {nullptr, pass.velocity};
    RevisePassIfTargetPlayerWillHangBackToAvoidOffside(*corrected);
    return *corrected;
}

PlannedPass PlayerStatePass::PlanToPlayer() const {
    const float speed = GetPlayer().GetPassSpeed(_targetIntensity);
    Player* receiver =
        _targetPlayer ? _targetPlayer.Get() : Targets().ChooseBestShortPassPlayerDirectional({});
    if (receiver) {
        // If no meeting with the receiver can be worked out, the pass drops through to the heading
        // below.
        if (const auto pass = Targets().ComputePassVelocityToPlayer(*receiver, speed)) return *pass;
    }
    return {nullptr,
            RinkToWorldVector(RinkHeadingVector(PlayerMotion().CurrentHeadingAngle()) * speed)};
}

void PlayerStatePass::RevisePassIfTargetPlayerWillHangBackToAvoidOffside(PlannedPass& pass) const {
    const float forwardZ = ForwardZ();
    // Matters only for a pass that crosses into the attacking end from outside it. The time must
    // be positive because the velocity below is divided by it.
    if (!GetMatch().GetRulebook()->offsideRule || pass.interceptTime <= 0 ||
        IsAttackingEnd(GetPuck().GetCurrentRinkZone(forwardZ)) ||
        !IsAttackingEnd(GetRinkZone(pass.intercept, forwardZ))) {
        return;
    }
    pass.intercept.y = forwardZ * PlayerStatePrepareReceivePass::kOnSideWaitingLine;
    pass.velocity =
        RinkToWorldVector((pass.intercept - GetPuck().RinkPosition()) / pass.interceptTime);
}

void PlayerStatePass::PrepareTargetPlayer(const PlannedPass& pass) {
    const float arrival = Time::Now() + pass.interceptTime;
    // The team AI and the receiver get the same arrival time, so their expectations agree.
    GetTeamAI().ExpectedNextPossessionPlayer = pass.receiver;
    GetTeamAI().ExpectedNextPossessionPlayerTime = arrival;
    pass.receiver->stateManager->StartReceivePass(pass.intercept, arrival);
}

}  // namespace HockeyBase
