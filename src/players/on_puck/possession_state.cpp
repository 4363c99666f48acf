/*
 * Turns the puck carrier's situation into a movement mode and an action. On entering the carrier's
 * machine, PlayerStatePlayerPossession stores a tactic in the movement state's reactiveDecision,
 * which that state reads when it is next entered. At each AI update the carrier, unless on
 * autopilot, sets thresholds, estimates his shot and his best pass, picks an action and starts it
 * through the state manager. Short-handed, a last step may replace that action with a clearance or
 * a break.
 */
#include "players/on_puck/possession_state.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;
using enum MovementMode::OwnPossession::OwnPossessionMode;
using Advantage = Rulebook::AdvantageType;
using Possessor = PlayerStatePlayerPossession;

ENGINE_TYPE(PlayerStateDecideMovementWithPossession, PlayerStateBase);
ENGINE_TYPE(PlayerStatePlayerPossession, PlayerStateMachineBase)
    .Field("CanDecidePass", &PlayerStatePlayerPossession::CanDecidePass);
ENGINE_TYPE(PlayerStatePossessionChange, PlayerStateBase)
    .Field("hasPossession", &PlayerStatePossessionChange::hasPossession);

namespace {

// Inclusive: two blockers still allow a break, three do not.
constexpr int kMostBlockersForABreak = 2;
constexpr float kMisjudgement = 0.15f;  ///< of an opportunity, either way
// Up to and including this pressure he winds up a slap shot; above it he takes a wrist shot.
constexpr float kWristShotPressure = 0.5f;
constexpr float kAlwaysClearDepth = 18.0f;  ///< into his own half, short-handed
constexpr float kAutoplayFrom = 8.0f;       ///< up-ice

}  // namespace

void PlayerStateDecideMovementWithPossession::OnEnter() {
    Begin();
    const bool headsForGoal = reactiveDecision == MoveUp || reactiveDecision == QuickBreak ||
                              reactiveDecision == MoveRoundGoal ||
                              reactiveDecision == MoveTowardsGoal;
    // The request itself is wiped, not just skipped, so it does not come back once the team is
    // onside again. WaitForFormation is not among the goal-bound modes and survives an offside.
    if (MovementMode::OwnPossession::IsAutoplay(reactiveDecision) ||
        (headsForGoal && GetTeam().Offside())) {
        reactiveDecision = MovementMode::None;
    }
    StateManager().SetMovementMode(reactiveDecision == MovementMode::None ? Decide()
                                                                          : reactiveDecision);
}

int PlayerStateDecideMovementWithPossession::Decide() const {
    const RinkZone zone = GetPlayer().CurrentRinkZone();
    const float offCenter = std::abs(RinkPosition().x);
    if (GetTeam().Offside()) {
        if (!IsNeutralZone(zone)) return MoveUp;
        // From out wide he cuts to the middle, and from the middle he drifts wide, so he moves
        // across the ice while his team-mates clear the zone.
        return offCenter >= kRinkWidth / 4 ? AvoidOffsideToCenter : AvoidOffsideToSide;
    }
    if (zone == RinkZone::OffensiveBehindGoal) {
        if (offCenter < kGoalSize.x) return MoveRoundGoal;
        return IsOnAutopilot() ? AutoplayReturnToFrontOfGoal : MoveTowardsGoal;
    }
    if (zone != RinkZone::Offensive) return MoveUp;
    // Multiplying by ForwardZ() makes up-ice positive for both teams: y = -10 with a forward of -1
    // gives 10, which is past 8.
    const bool holdsInFront = IsOnAutopilot() && RinkPosition().y * ForwardZ() > kAutoplayFrom;
    return holdsInFront ? AutoplayInFrontOfGoal : MoveTowardsGoal;
}

void Possessor::OnEnterMachine() {
    Begin();
    DecideOnImmediateTactic();
}

void Possessor::OnAIStateUpdate() {
    // A think can fall in the frame in which he is robbed.
    if (!IsOnAutopilot() && Carrier() == &GetPlayer()) DecideOnAction();
}

// Only stores the wish, replacing any earlier one. The mode changes when the movement state is
// next entered; without such a behaviour the wish is dropped.
void Possessor::React(int movementMode) {
    if (auto* movement = Brain().GetBehaviour<PlayerStateDecideMovementWithPossession>()) {
        movement->reactiveDecision = movementMode;
    }
}

void Possessor::DecideOnImmediateTactic() {
    const RinkZone puckZone = GetPuck().GetCurrentRinkZone(ForwardZ());
    if (!IsAttackingEnd(puckZone) && !GetTeam().Offside() &&
        Attitude().runBlockCount <= kMostBlockersForABreak) {
        React(QuickBreak);
    } else if (IsOwnEnd(puckZone) && !Possession().PreviousPossessionPlayer() &&
               GetTeam().currentAdvantage() > Advantage::NoAdvantage) {
        React(WaitForFormation);
    } else {
        // Storing none matters too: it clears a reaction left from an earlier spell with the puck.
        React(MovementMode::None);
    }
}

void Possessor::DecideOnAction() {
    const Thresholds thresholds = ComputeThresholds();
    const Opportunity opportunity = ComputeOpportunity(thresholds);
    ActionDecision action = SelectAction(thresholds, opportunity);
    // Pressure can force a pass that missed its threshold: at 0.3, about three thinks in ten that
    // found no action end in one, provided there is a receiver.
    if (action == ActionDecision::None && Random::Value() < Attitude().pressure && CanDecidePass &&
        opportunity.passPlayer) {
        action = ActionDecision::Pass;
    }
    // Comes last so that it can overrule a pass or shot already chosen.
    if (GetTeam().currentAdvantage() < Advantage::NoAdvantage) {
        action = ReselectActionForPenaltyKill(action);
    }
    DoAction(action, opportunity.passPlayer);
}

Possessor::Thresholds Possessor::ComputeThresholds() const {
    Thresholds thresholds{BASE_PASS_THRESHOLD, BASE_SHOT_THRESHOLD};
    const RinkZone zone = GetPlayer().CurrentRinkZone();
    if (IsAttackingEnd(zone)) {
        const bool isBehindGoal = zone == RinkZone::OffensiveBehindGoal;
        thresholds.shot += isBehindGoal ? 0.1f : -0.25f;
        thresholds.pass -= isBehindGoal ? 0.2f : 0.1f;
        // Adds to the zone's change. In front of the goal the shot threshold falls by 0.35 in the
        // Normal tactic and 0.55 in others; behind it, by 0 and 0.2.
        thresholds.shot -= GetTeamAI().tactic == TeamAI::Tactic::Normal ? 0.1f : 0.3f;
    }
    const int mode = StateManager().GetMovementMode();
    if (mode == WaitForFormation) {
        thresholds.pass += 0.2f;
    } else if (mode == QuickBreak) {
        thresholds.pass += 0.1f;
        thresholds.shot -= 0.05f;
    }
    // Must follow the adjustments above, or the quick break's 0.05 would bring the threshold under
    // 1 and allow shots from here. Relies on the order of the RinkZone values.
    if (zone <= RinkZone::NeutralCenter) thresholds.shot = 1;
    return thresholds;
}

Possessor::Opportunity Possessor::ComputeOpportunity(Thresholds thresholds) const {
    Opportunity opportunity;
    if (thresholds.shot < 1) {
        opportunity.shot =
            Attitude().shotOpportunity + Random::Range(-kMisjudgement, kMisjudgement);
    }
    if (thresholds.pass < 1) {
        opportunity.passPlayer =
            StateManager().ChooseBestPassPlayerFromOpportunity(opportunity.pass, false);
        opportunity.pass += Random::Range(-kMisjudgement, kMisjudgement);
    }
    // Only the value is cleared. The receiver stays, so the pressure draw in DecideOnAction can
    // still send him the puck.
    if (Random::Range(0.0f, 100.0f) < Difficulty().passOpportunityIgnorePercentage) {
        opportunity.pass = 0;
    }
    return opportunity;
}

Possessor::ActionDecision Possessor::SelectAction(Thresholds thresholds,
                                                  const Opportunity& opportunity) const {
    const bool canPass =
        CanDecidePass && opportunity.passPlayer && opportunity.pass > thresholds.pass;
    if (opportunity.shot <= thresholds.shot) {
        return canPass ? ActionDecision::Pass : ActionDecision::None;
    }
    // With both options open, the pass must be worth more than the shot and the mate must also
    // have the better shot himself. With a shot of 0.6, a pass of 0.7 and a mate's shot of 0.5, he
    // shoots.
    const bool mateHasBetterShot =
        canPass && opportunity.pass > opportunity.shot &&
        opportunity.passPlayer->playerAttitude.shotOpportunity > opportunity.shot;
    return mateHasBetterShot ? ActionDecision::Pass : ActionDecision::Shot;
}

Possessor::ActionDecision Possessor::ReselectActionForPenaltyKill(ActionDecision originalDecision) {
    const float depth = -RinkPosition().y * ForwardZ();
    if (depth >= kAlwaysClearDepth) return ActionDecision::Clearance;
    if (depth < kBlueLineOffset || StateManager().GetMovementMode() == QuickBreak) {
        return originalDecision;
    }
    // Between the blue line and the always-clear depth it is a draw: a ratio of 0.3 breaks about
    // three times in ten and clears otherwise. A break returns no action, so he keeps the puck.
    if (Random::Value() >= Difficulty().penaltyKillQuickBreakVersusClearRatio) {
        return ActionDecision::Clearance;
    }
    React(QuickBreak);
    return ActionDecision::None;
}

void Possessor::DoAction(ActionDecision action, Player* passOpportunityPlayer) {
    PlayerStateManager& brain = StateManager();
    switch (action) {
        case ActionDecision::Clearance:
            return Random::Range(0, 2) == 1 ? brain.StartHardClearance()
                                            : brain.StartFloatClearance();
        case ActionDecision::Shot:
            if (Attitude().pressure <= kWristShotPressure) return brain.StartSlapShot();
            return brain.StartWristShot(RandomRangeNormalDistribution(0, 1));
        case ActionDecision::Pass:
            return brain.StartPass(passOpportunityPlayer, RandomRangeNormalDistribution(0.5f, 1));
        case ActionDecision::None: return;
    }
}

void PlayerStatePossessionChange::OnEnterMachine() {
    StateManager().ResetActions();
}

// The flag is a registered field, so the one class serves both for gaining and for losing the
// puck.
void PlayerStatePossessionChange::OnEnter() {
    Begin();
    PlayerMotion().SetPossession(hasPossession);
}

}  // namespace HockeyBase
