/*
 * Carries a check from waiting for the moment to settling its result. The chase states measure at
 * each AI update how soon stick or body would arrive and then ask the state manager to start the
 * check. The check states play the animation, and their hit event decides the outcome from
 * attributes, speed and chance, then moves the puck and reports to the match. What is within reach
 * comes from the state manager, where the trigger volumes record it, so the hit event judges the
 * situation at contact and not at the start of the swing.
 */
#include "players/checking/check_states.h"

#include "engine/scene/scene_object.h"
#include "players/brain/state_world.h"
#include "players/checking/check_triggers.h"
#include "players/player_cheats.h"

namespace HockeyBase {

using namespace Engine;
using FailedReason = CheckFailedInfo::FailedReason;

ENGINE_TYPE(PlayerStateChaseCheck, PlayerStateBase);
ENGINE_TYPE(PlayerStateChasePokeCheck, PlayerStateChaseCheck)
    .Field("PokeCheckTime", &PlayerStateChasePokeCheck::PokeCheckTime);
ENGINE_TYPE(PlayerStateChaseBodyCheck, PlayerStateChaseCheck)
    .Field("BodyCheckTime", &PlayerStateChaseBodyCheck::BodyCheckTime);
ENGINE_TYPE(PlayerStatePokeCheck, PlayerStateAction);
ENGINE_TYPE(PlayerStateBodyCheck, PlayerStateAction);

namespace {

constexpr float kHumanSideGraceSeconds = 1.0f;
constexpr float kFreshCarrierSeconds = 2.5f;
constexpr float kFreshTeamSeconds = 0.5f;
constexpr float kResistanceStep = 0.5f;
constexpr float kTopSpeed = FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;

// Divides the distance by the part of the velocity that points along the gap: 1.5 units at 6 per
// second take 0.25 s. Parting bodies give a negative time, and no closing speed or no gap gives an
// infinite or undefined one; all of these return false. The callers therefore test nearness
// separately.
bool ClosesWithin(float seconds, Vector2 gap, Vector2 closingVelocity) {
    const float time = Length(gap) / Dot(closingVelocity, Normalized(gap));
    return time >= 0 && time <= seconds;
}

bool IsBusyWithPuck(const Player& player) {
    return BrainState::IsPuckAction(player.stateManager->GetCurrentStateHash());
}

// True also means that `other` is not null, which PlayerStateBodyCheck::OnEnter relies on.
bool IsInBodyCheckRange(const PlayerStateManager& checker, const Player* other) {
    return other && std::ranges::count(checker.playersInBodyCheckRange, other) > 0;
}

}  // namespace

void PlayerStateChaseCheck::OnEnter() {
    humanMode = HumanMode::AI;
    Begin();
}

bool PlayerStateChaseCheck::IsPossessionPlayerStationary() const {
    // A side with a human uses the fixed second in place of the difficulty's limit, where 0 or
    // less turns this rule off.
    const float grace = GetTeam().humanControl
                            ? kHumanSideGraceSeconds
                            : Difficulty().GetCheckGracePeriodStationaryPlayerMaximum();
    return grace > 0 && grace < Possession().PossessionPlayerRealtime() &&
           Length(GetPuck().GetVelocity()) < kPuckStationarySpeed;
}

void PlayerStateChasePokeCheck::OnAIStateUpdate() {
    const Player& player = GetPlayer();
    // With a team-mate on the puck no special case is made here; the poke's hit event is what
    // turns that down.
    if (!Carrier() || Carrier() == &player || GetTeamAI().checkDelay > 0) return;
    // Timing is taken from the point where the stick would reach, not from the skater's body.
    const Vector2 blade = RinkPosition() + player.RinkForward() * POKE_CHECK_DISTANCE;
    const Vector2 gap = GetPuck().RinkPosition() - blade;
    // The last test catches a puck already at the blade, which has no useful closing time.
    if (ClosesWithin(PokeCheckTime, gap, player.Velocity() - GetPuck().GetRinkVelocity()) ||
        IsPossessionPlayerStationary() || Length(gap) <= POKE_CHECK_DISTANCE / 2) {
        StateManager().StartPokeCheck();
    }
}

void PlayerStateChaseBodyCheck::OnAIStateUpdate() {
    const Player& player = GetPlayer();
    const Player* carrier = Carrier();
    if (!carrier || carrier == &player || GetTeamAI().checkDelay > 0) return;
    // Being in range is enough by itself, so a checker who already touches the carrier need not be
    // closing on him.
    if (ClosesWithin(BodyCheckTime, carrier->RinkPosition() - RinkPosition(),
                     player.Velocity() - carrier->Velocity()) ||
        IsPossessionPlayerStationary() || IsInBodyCheckRange(StateManager(), carrier)) {
        StateManager().StartBodyCheck();
    }
}

void PlayerStatePokeCheck::OnEnter() {
    // Looked up once and kept. Inactive objects are included because the volume may be switched
    // off at this moment, and this has to come before Aim(), which does nothing without it.
    if (!_pokeCheckTrigger) {
        _pokeCheckTrigger =
            GetPlayer().Object().GetComponentInChildren<PokeCheckTrigger>(Inactive::Include);
    }
    Begin();
    Play(AnimationState::PokeCheck);
    Aim();
    // A carrier in the middle of a puck action gets no telegraph.
    if (Player* carrier = Carrier(); carrier && !IsBusyWithPuck(*carrier)) {
        carrier->stateManager->StartCheckTelegraph();
    }
    GetMatch().OnPokeCheckStarted(&GetPlayer());
}

void PlayerStatePokeCheck::Aim() {
    if (!_pokeCheckTrigger) return;
    // One angle drives both the animation and the volume, so the reach that is tested follows the
    // stick that is seen. The animation gets it as -1 to 1: half the maximum angle gives 0.5.
    const float angle = Clamp(TurnTo(GetPuck().RinkPosition() - RinkPosition()),
                              -POKE_CHECK_MAX_ANGLE, POKE_CHECK_MAX_ANGLE);
    PlayerMotion().SetActionDirection(angle / POKE_CHECK_MAX_ANGLE);
    _pokeCheckTrigger->Object().SetLocalRotation(AngleAxis(angle, kUp));
}

void PlayerStatePokeCheck::OnExit() {
    PlayerStateAction::OnExit();
    // Turns the volume straight again, so that the aim of this swing doesn't outlast it.
    if (_pokeCheckTrigger) _pokeCheckTrigger->Object().SetLocalRotation({});
}

void PlayerStatePokeCheck::OnHitEvent() {
    Match& match = GetMatch();
    Player* checker = &GetPlayer();
    // Null when the puck is loose, and every use below has to allow for that.
    Player* carrier = Carrier();
    // A team-mate can have won the puck since the swing began.
    if (!StateManager().puckInPokeCheckRange || (carrier && carrier->team == checker->team)) {
        return match.OnPokeCheckFailed({checker, FailedReason::OutOfRange});
    }
    match.OnPokeCheckHitInRange(checker, carrier);

    const Outcome outcome = Decide(carrier);
    const bool isResisted = outcome == Outcome::Resisted;
    // The carrier is told of a resisted poke too, with the flag set. A false return means that he
    // can't be poked now, which overrules even a won contest.
    const bool isImmune =
        carrier && !carrier->stateManager->StartPokeChecked(checker, isResisted, 1);
    if (isResisted || isImmune) {
        // A poke at a loose puck has nobody to resist it, so it ends without a failure event or a
        // count.
        if (!carrier) return;
        // Counted on the carrier's team, where GetSequentialCheckResistanceValue reads it for the
        // next poke.
        ++carrier->team->teamAttitude.pokeCheckResistanceCount;
        return match.OnPokeCheckFailed({checker, FailedReason::Decision});
    }

    // With the clock stopped, a taken puck is knocked loose instead of changing hands.
    if (outcome == Outcome::Taken && Clock().inPlay) {
        match.SetPossessionPlayer(checker);
        PlayerMotion().SetAnimationState(AnimationState::Skate);
    } else {
        KnockPuckLoose();
    }
    match.OnPokeCheckSucceeded(checker, carrier);
}

PlayerStatePokeCheck::Outcome PlayerStatePokeCheck::Decide(const Player* carrier) const {
    float attack = GetPlayer().NormalisedCheckingAttribute() + Random::Range(-1.0f, 1.0f);
    if (!StateManager().activeHumanController) attack += POKE_CHECK_AI_ADJUSTMENT;
    // Without a carrier the defence is infinite, though Contest() turns that case down before it
    // looks at the score. Otherwise each side adds its own roll of up to 1 either way, so luck can
    // outweigh the attributes.
    const float defence =
        !carrier ? kInfinity
                 : carrier->NormalisedControlAttribute() + GetBaseCheckResistanceValue(*carrier) +
                       GetSequentialCheckResistanceValue(*carrier) + Random::Range(-1.0f, 1.0f);
    // Precedence runs from the guarantee, through the always-fail cheats and the human's
    // always-win cheat, down to the contest.
    if (ForceGuaranteePokeCheck) return Outcome::Taken;

    const Outcome outcome = Contest(carrier, attack - defence);
    const PlayerCheats& debug = PlayerCheats::Current();
    const bool isHuman = GetTeam().humanControl;
    if (isHuman ? debug.HumanAlwaysFailPokeChecks : debug.AIAlwaysFailPokeChecks) {
        return Outcome::Resisted;
    }
    return isHuman && debug.HumanAlwaysWinPokeChecks ? Outcome::Taken : outcome;
}

PlayerStatePokeCheck::Outcome PlayerStatePokeCheck::Contest(const Player* carrier,
                                                            float score) const {
    if (!carrier || carrier->IsGoalieOrExtra()) return Outcome::Resisted;
    // Comes before the score, so a puck at rest is taken from a skater whatever the rolls and the
    // fail percentage.
    if (Length(GetPuck().GetVelocity()) < kPuckStationarySpeed) return Outcome::Taken;
    if (score <= -1 || Random::Range(0.0f, 100.0f) < Difficulty().pokeCheckFailPercentage) {
        return Outcome::Resisted;
    }
    // Between the two limits the puck comes free: 0.2 takes it, -0.4 knocks it loose, and -1 has
    // already been resisted.
    return score > 0 ? Outcome::Taken : Outcome::KnockedLoose;
}

float PlayerStatePokeCheck::GetBaseCheckResistanceValue(const Player& possessionPlayer) const {
    const AnimatorStateInfo state = possessionPlayer.stateManager->GetCurrentStateInfo();
    float distraction = 0.0f;
    if (state.shortNameHash == BrainState::kSlapShot) {
        // A slap shot distracts in full for its whole length, while other puck actions lose their
        // effect as the animation runs out.
        distraction = kResistanceStep;
    } else if (BrainState::IsPuckAction(state.shortNameHash)) {
        distraction = Lerp(kResistanceStep, 0, state.normalizedTime);
    }
    // With player and team both 0.25 s on the puck, the terms are 0.45 and 0.25, in all 0.7. A
    // slap shot brings that down to 0.2.
    return Lerp(kResistanceStep, 0,
                Possession().PossessionPlayerRealtime() / kFreshCarrierSeconds) +
           Lerp(kResistanceStep, 0, Possession().PossessionTeamRealtime() / kFreshTeamSeconds) -
           distraction;
}

float PlayerStatePokeCheck::GetSequentialCheckResistanceValue(const Player& possessionPlayer) {
    const int resisted = possessionPlayer.team->teamAttitude.pokeCheckResistanceCount;
    // The curve is sampled at the share of the maximum count, so half that count reads it at 0.5.
    // The whole team shares the count, whoever carries the puck.
    return POKE_CHECK_RESISTANCE_INFLUENCE_FACTOR.GetSampleLerp(
        static_cast<float>(resisted) / POKE_CHECK_RESISTANCE_MAX_INFLUENCE_COUNT);
}

void PlayerStatePokeCheck::KnockPuckLoose() {
    GetMatch().PuckGoesLoose();
    // Normalising below leaves only the heading of this draw; the speed comes from its own range.
    const Vector2 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const float speed = Random::Range(POKE_CHECK_LOOSE_PUCK_VELOCITY_XZ_MINIMUM,
                                      POKE_CHECK_LOOSE_PUCK_VELOCITY_XZ_MAXIMUM);
    const float lift = Random::Range(0.0f, POKE_CHECK_LOOSE_PUCK_VELOCITY_Y_MAXIMUM);
    GetPuck().SetVelocity(RinkToWorldVector(Normalized(direction) * speed, lift));
}

void PlayerStateBodyCheck::OnEnter() {
    Begin();
    // Positive for the swing itself. OnHitEvent replaces it with a negative recoil if somebody is
    // knocked over.
    PlayerMotion().SetActionDirection(1);
    Play(AnimationState::BodyCheck);
    Player* carrier = Carrier();
    if (IsInBodyCheckRange(StateManager(), carrier) && !IsBusyWithPuck(*carrier)) {
        carrier->stateManager->RequestActiveActionOverride();
    }
    GetMatch().OnBodyCheckStarted(&GetPlayer());
}

void PlayerStateBodyCheck::OnHitEvent() {
    Match& match = GetMatch();
    Player& checker = GetPlayer();
    // A copy, because BodyCheckTrigger edits the live list when volumes part or are switched off,
    // and a change during the loop would invalidate the iteration.
    const auto inRange = StateManager().playersInBodyCheckRange;
    if (inRange.empty()) return match.OnBodyCheckFailed({&checker, FailedReason::OutOfRange});

    bool hasLanded = false;
    std::optional<CollisionIntensity> hardest;
    float widestAngle = 0.0f;
    for (Player* checkee : inRange) {
        match.OnBodyCheckHitInRange(&checker, checkee);
        if (checkee->IsGoalieOrExtra()) continue;

        const Outcome outcome = Decide(*checkee);
        const bool knockOver = outcome == Outcome::KnockedOver;
        // Called for an absorbed hit as well, before the outcome is tested, so the checkee can
        // react to a check that doesn't count as landed.
        const bool reacts = checkee->stateManager->StartBodyChecked(
            &checker, !knockOver, GetActionDirectionCheckee(knockOver, checker, *checkee));
        if (outcome == Outcome::Absorbed) continue;

        hasLanded = true;
        // Only a carrier who reacts loses the puck and brings the success event. Landing on anyone
        // else reports neither success nor failure.
        if (reacts && checkee == Carrier()) {
            match.PuckGoesLoose();
            match.OnBodyCheckSucceeded(&checker, checkee);
        }
        if (knockOver) {
            // An empty optional compares below any value, so the first fall always replaces it.
            hardest = std::max(hardest, std::optional(GetCollisionIntensity(checker, *checkee)));
            widestAngle =
                std::max(widestAngle, GetAngleToPlayerBFromPlayerAFacing(checker, *checkee));
        }
    }
    // The hardest hit and the widest angle may come from different opponents: a major hit at 10
    // degrees and a minor one at 40 give the minor recoil.
    if (hardest)
        PlayerMotion().SetActionDirection(GetActionDirectionChecker(*hardest, widestAngle));
    if (!hasLanded) match.OnBodyCheckFailed({&checker, FailedReason::Decision});
}

PlayerStateBodyCheck::Outcome PlayerStateBodyCheck::Decide(const Player& checkee) const {
    if (ForceGuaranteeBodyCheck) return Outcome::KnockedOver;
    const Player& checker = GetPlayer();
    // The length of the difference between the velocities, so it counts relative speed in any
    // direction.
    const float closingSpeed = Distance(checker.Velocity(), checkee.Velocity());
    // 1 when both face the same way, 0 when face to face. It raises the balance, so a hit from
    // behind needs more impact to floor him.
    const float fromBehind = InverseLerp(-1, 1, Dot(checker.RinkForward(), checkee.RinkForward()));
    const float gentleness = InverseLerp(kTopSpeed, 0.4f * kTopSpeed, closingSpeed);
    const float balance =
        Lerp(0.2f, 0.4f, fromBehind) + Lerp(0.2f, 0.4f, gentleness) + Random::Range(-0.2f, 0.0f);
    const float impact = InverseLerp(BODY_CHECK_SUCCESS_SPEED_MINIMUM,
                                     BODY_CHECK_KNOCKOVER_SPEED_MAXIMUM, closingSpeed);
    // Facing the same way at 70% of top speed gives 0.4 + 0.3, and a roll of -0.1 leaves 0.6. An
    // impact of 0.5 doesn't floor him, but with middling control the grip is 0.7, and 0.42 is
    // below 0.5, so he is shaken. Better control raises the grip and absorbs more.
    if (balance < impact) return Outcome::KnockedOver;
    const float grip = Lerp(0.5f, 0.9f, checkee.NormalisedControlAttribute());
    return balance * grip < impact ? Outcome::Shaken : Outcome::Absorbed;
}

PlayerStateBodyCheck::CollisionIntensity PlayerStateBodyCheck::GetCollisionIntensity(
    const Player& checker, const Player& checkee) {
    // The dot product is negative while the two close in, and cancels the distance when they meet
    // head on. At a gap of 1, dots of -0.8, -0.3 and 0 give 0.2, 0.7 and 1: major, normal and
    // minor. The same angle at a wider gap scores higher and so counts as softer.
    const Vector2 gap = checkee.RinkPosition() - checker.RinkPosition();
    const float glance =
        Length(gap) + Dot(gap, Normalized(checkee.Velocity() - checker.Velocity()));
    if (glance < 0.5f) return CollisionIntensity::kMajor;
    return glance < 0.92f ? CollisionIntensity::kNormal : CollisionIntensity::kMinor;
}

float PlayerStateBodyCheck::GetAngleToPlayerBFromPlayerAFacing(const Player& playerA,
                                                               const Player& playerB) {
    // In degrees: 0 when B is straight ahead of A. Swapping the arguments asks a different
    // question.
    return Angle(playerA.Forward(), playerB.Position() - playerA.Position());
}

float PlayerStateBodyCheck::GetActionDirectionCheckee(bool knockOver, const Player& checker,
                                                      const Player& checkee) {
    if (!knockOver) return 0;
    // Measured from the checkee's facing, the reverse of the checker's angle in OnHitEvent. A
    // checker at 120 degrees is behind him, and a major hit then selects 101.
    const float angle = GetAngleToPlayerBFromPlayerAFacing(checkee, checker);
    const float fall = angle < 25 ? 200.0f : angle < 90 ? 1.0f : 100.0f;
    return GetCollisionIntensity(checker, checkee) == CollisionIntensity::kMajor ? fall + 1 : fall;
}

float PlayerStateBodyCheck::GetActionDirectionChecker(CollisionIntensity collisionIntensity,
                                                      float angleToCheckeeFromCheckerFacing) {
    using enum CollisionIntensity;
    // Indexed by CollisionIntensity, so both must keep the order from minor to major.
    constexpr std::array kRecoils{-0.334f, -0.667f, -1.0f};
    const float angle = angleToCheckeeFromCheckerFacing;
    // The angle only caps the intensity: at 20 degrees a major hit recoils as normal (-0.667),
    // while a minor one stays minor.
    const CollisionIntensity most = angle > 30 ? kMinor : angle > 15 ? kNormal : kMajor;
    return kRecoils[static_cast<size_t>(std::min(collisionIntensity, most))];
}

}  // namespace HockeyBase
