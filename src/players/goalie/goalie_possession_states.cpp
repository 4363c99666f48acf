/*
 * Takes a goalie from covering a loose or carried puck to getting rid of it. Smothering waits out
 * a timer and then claims possession; once he has the puck, the outlet states look for a pass, and
 * their hooks decide what happens when he is crowded, finds nobody or has passed. Opponents within
 * the hold range drive both sides: they keep him down on the puck, and they stop him from looking
 * for an outlet.
 */
#include "players/goalie/goalie_possession_states.h"

#include "players/brain/state_world.h"
#include "players/goalie/goalie_state_manager.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(GoalieStateSmother, GoalieStateBase)
    .Field("smotherStealPuckTime", &GoalieStateSmother::smotherStealPuckTime);
ENGINE_TYPE(GoalieStateSmotherPlayerPossession, GoalieStateBase);
ENGINE_TYPE(GoalieStateOutlet, GoalieStateBase)
    .Field("ForcePassOut", &GoalieStateOutlet::ForcePassOut);
ENGINE_TYPE(GoalieStateHeldPlayerPossession, GoalieStateOutlet);
ENGINE_TYPE(GoalieStatePlayerPossession, GoalieStateOutlet);
ENGINE_TYPE(GoalieStateDropPuck, GoalieStateBase);

namespace {

constexpr float kWorthwhileOutlet = 0.15f;

}  // namespace

void GoalieStateSmother::OnEnter() {
    // Refilled on each entry, so an interrupted smother starts its wait afresh.
    _smotherStealPuckTimeRemaining = smotherStealPuckTime;
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::GoalieSmotherPuck);
}

void GoalieStateSmother::OnAIStateUpdate() {
    if (!StateManager().puckInStealRange) return GoalieManager().EndSmother();
    // Counts think steps, not frames: 0.5 seconds in steps of 0.2 leaves 0.3, 0.1 and -0.1, so he
    // may claim the puck on the third update.
    _smotherStealPuckTimeRemaining -= minimumThinkTime;
    if (_smotherStealPuckTimeRemaining >= 0 || !IsPuckLive()) return;

    Player* carrier = Carrier();
    // An opponent's or team-mate's wind-up is cancelled before the puck changes hands; the goalie
    // himself is left out.
    if (carrier && carrier != &GetPlayer()) carrier->stateManager->CancelSlapShot();
    GetMatch().SetPossessionPlayer(&GetPlayer());
}

void GoalieStateSmotherPlayerPossession::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::GoalieSmotherPuck);
}

void GoalieStateSmotherPlayerPossession::OnAIStateUpdate() {
    if (!IsOpponentWithin(GOALIE_HOLD_OPPONENT_RANGE)) GoalieManager().EndSmother();
}

void GoalieStateOutlet::OnHumanStateUpdate(HumanController& human) {
    GoalieStateBase::OnHumanStateUpdate(human);
    // Passing is left to the human, but the crowded and no-outlet hooks still run.
    DecideOnAction(false);
}

void GoalieStateOutlet::DecideOnAction(bool mayPass) {
    const bool isCrowded = IsOpponentWithin(GOALIE_HOLD_OPPONENT_RANGE);
    Player* outlet = isCrowded ? nullptr : ChooseOutlet();
    // A forced pass goes ahead even when he is crowded or has no outlet, and then the receiver is
    // null.
    if (mayPass && (outlet || ForcePassOut)) {
        StateManager().StartPass(outlet, RandomRangeNormalDistribution(0.5f, 1));
        OnPassed();
    } else if (isCrowded) {
        OnCrowded();
    } else if (!outlet) {
        OnNoOutlet();
    }
}

Player* GoalieStateOutlet::ChooseOutlet() const {
    float value = 0.0f;
    Player* best = StateManager().ChooseBestPassPlayerFromOpportunity(value, true);
    if (best && value > kWorthwhileOutlet) return best;
    // A poor option is taken about as often as the pressure says: at 0.3 he declines roughly seven
    // times in ten. Otherwise he takes the weak candidate, or failing that a directional one.
    if (Random::Value() >= Attitude().pressure) return nullptr;
    return best ? best : StateManager().ChooseBestPassPlayerDirectional(false, {});
}

void GoalieStateHeldPlayerPossession::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::GoalieHoldToChest);
}

void GoalieStateHeldPlayerPossession::OnNoOutlet() {
    // Also reached after a pass, so the hold ends either way. Being crowded has no hook in this
    // state, so he keeps holding.
    GoalieManager().EndHoldToChest();
}

void GoalieStatePlayerPossession::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

void GoalieStatePlayerPossession::OnCrowded() {
    GoalieManager().StartSmother();
}

void GoalieStateDropPuck::OnEnter() {
    Begin();
    PlayerMotion().SetAnimationState(AnimationState::Skate);
}

}  // namespace HockeyBase
