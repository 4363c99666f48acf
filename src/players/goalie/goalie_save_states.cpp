/*
 * Carries a save from the shot's flight to the end of the pose. Entering the save finds where and
 * when the puck crosses his plane, settles save and catch by force or by dice, and sets the
 * reaching hand; the frame updates then count down, blend the pose in and turn the puck aside on
 * arrival. The end state eases out from whatever intensity the save left in the shared motion. The
 * loose-puck state starts the same process for a free puck that will reach him soon.
 */
#include "players/goalie/goalie_save_states.h"

#include "engine/scene/scene_object.h"
#include "players/brain/state_world.h"
#include "players/goalie/goalie_player.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_goalie_motion.h"
#include "players/player_cheats.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(GoalieStateSave, GoalieStateBase)
    .Field("animationDuration", &GoalieStateSave::animationDuration)
    .Field("animationAheadTime", &GoalieStateSave::animationAheadTime);
ENGINE_TYPE(GoalieStateEndSave, GoalieStateBase)
    .Field("animationDuration", &GoalieStateEndSave::animationDuration)
    .Field("markFinishedSave", &GoalieStateEndSave::markFinishedSave);
ENGINE_TYPE(GoalieStateLooseSave, GoalieStateBase)
    .Field("SaveInterceptTime", &GoalieStateLooseSave::SaveInterceptTime);

namespace {

constexpr float kGloveReachToTheRight = 0.2f;
// A reflected velocity of 4 across and 20 along leaves as 0.4 and 1, so rebounds stay slow and
// near him.
constexpr Vector2 kReboundShare{0.1f,
                                0.05f};  ///< of the shot's velocity, across and along the rink

float ClampPercent(float percent) {
    return Clamp(percent, 0.0f, 100.0f);
}

/// Through the values at no time, and at a quick, a normal and an ample response time.
float ByResponseTime(float time, const std::array<float, 4>& values) {
    constexpr std::array kTimes{0.0f, GOALIE_QUICK_SAVE_RESPONSE_TIME,
                                GOALIE_NORMAL_SAVE_RESPONSE_TIME,
                                GOALIE_MAXIMUM_SAVE_RESPONSE_TIME};
    // Picks the segment that holds the time. For the values 0, 40, 40 and 100, half the quick
    // response time gives 20, and anything from quick to normal gives 40.
    const size_t from = time < kTimes[1] ? 0 : time < kTimes[2] ? 1 : 2;
    return Lerp(values[from], values[from + 1], InverseLerp(kTimes[from], kTimes[from + 1], time));
}

}  // namespace

// Must be called before the state is entered, since entry computes the intercept from these two
// values.
void GoalieStateSave::SetPuckMotion(Vector3 initialPosition, Vector3 velocity) {
    _puckInitialPosition = initialPosition;
    _puckVelocity = velocity;
}

void GoalieStateSave::OnEnter() {
    Begin();
    const auto intercept = Goalie().ComputePlanarIntercept(_puckInitialPosition, _puckVelocity);
    _localInterceptPosition = intercept ? intercept->localPosition : Vector3(0);
    // Infinity marks a shot that never crosses his plane; the frame update tests for it as well.
    _remainingSaveTime = intercept ? intercept->time : kInfinity;
    if (!intercept) return GoalieManager().EndSave();
    // An empty option leaves it to the dice. The assist can only force a save, never a miss.
    StartSave(ShouldForceSave() ? std::optional(true) : std::nullopt);
}

bool GoalieStateSave::ShouldForceSave() const {
    return GetMatch().HumanGoalieAssist && GetTeam().humanControl && !Clock().IsShootout() &&
           GetTeam().score <= Opponents().score + 1;
}

void GoalieStateSave::StartSave(std::optional<bool> forceSave, bool forceCatch) {
    if (PlayerCheats::Current().DisableSaving) return;
    // A forced result skips the decision, and with it both reach tests.
    if (forceSave) {
        _willSave = *forceSave;
        _willCatch = forceCatch;
    } else if (!MakeDecision()) {
        return GoalieManager().EndSave();
    }
    // Catches always use the left hand. Other saves use it too, up to a little right of centre,
    // and the right hand takes the rest.
    _useLeftHand = _willCatch || _localInterceptPosition.x <= kGloveReachToTheRight;
    // On a miss he aims at a point drawn back towards his own origin by the error distance, so he
    // visibly falls short of the puck.
    ReachFor(_willSave ? _localInterceptPosition
                       : MoveTowards(_localInterceptPosition, Vector3(0),
                                     GOALIE_SAVE_POSITION_ERROR_CORRECTION));
}

bool GoalieStateSave::MakeDecision() {
    const GoaliePlayer& goalie = Goalie();
    _willSave = _willCatch = false;
    // Outside the possible box both results stay false, yet he may still try if the point lies in
    // the attempt box.
    if (goalie.IsSavePossible(_localInterceptPosition)) {
        const Chances chances = ComputeSaveAndCatchPercentages(
            _remainingSaveTime,
            goalie.GetNormalisedCalculatedSavePosition(_localInterceptPosition));
        // Save and catch are rolled separately against their own percentages, and a chance of 0
        // never succeeds.
        _willSave = Random::Range(0.0f, 100.0f) < chances.savePercent;
        _willCatch = Random::Range(0.0f, 100.0f) < chances.catchPercent;
    }
    return goalie.IsSaveAttemptable(_localInterceptPosition);
}

GoalieStateSave::Chances GoalieStateSave::ComputeSaveAndCatchPercentages(
    float interceptTime, Vector2 normalisedSavePosition) const {
    const Player& goalie = GetPlayer();
    const Vector2 spot = normalisedSavePosition;
    // The low attribute counts fully at the ice and the high one at the top. At a height of -0.5
    // the mix is three quarters low and one quarter high.
    const float skill = Lerp(goalie.NormalisedSavingAttributeLow(),
                             goalie.NormalisedSavingAttributeHigh(), InverseLerp(-1, 1, spot.y));
    // Less time picks a harsher matrix, and ample time gives 100 before skill and the match adjust
    // it.
    const float save =
        ByResponseTime(interceptTime, {GOALIE_MINIMUM_SAVE_MATRIX.GetSuccessValue(spot),
                                       GOALIE_NORMAL_SAVE_MATRIX.GetSuccessValue(spot),
                                       GOALIE_MAXIMUM_SAVE_MATRIX.GetSuccessValue(spot), 100});
    // Skill scales between the minimum multiplier and 1. Were that minimum 0.5, a skill of 0.5
    // would turn 80 into 60.
    Chances chances{
        AdjustForMatch(save * Lerp(GOALIE_MINIMUM_SAVE_CHANCE_MULTIPLIER, 1.0f, skill))};

    // A glove value of 0 rules out a catch at this spot even with ample time, because the 100 at
    // the end of the curve is then never used.
    if (const float glove = GOALIE_CATCH_MATRIX.GetSuccessValue(spot); glove > 0) {
        const float clean = glove * goalie.NormalisedControlAttribute();
        chances.catchPercent = ByResponseTime(interceptTime, {0, clean, clean, 100});
    }
    return chances;
}

float GoalieStateSave::AdjustForMatch(float savePercent) const {
    const int deficit = Opponents().score - GetTeam().score;
    // The first goal at the threshold already counts as one step. With a threshold of 4, trailing
    // by 5 gives 2 steps and trailing by 3 gives none.
    const int routGoals = std::max(deficit - GOALIE_RUNAWAY_IMPROVE_MINIMUM_GOAL_DIFFERENCE + 1, 0);
    // Clamped before the boost is added, so a harsh difficulty can't swallow it: 10 less 30
    // becomes 0, and a boost of 5 then gives 5.
    savePercent = ClampPercent(savePercent + Difficulty().goalieSavePercentageAdjustment);
    savePercent = ClampPercent(savePercent + GOALIE_RUNAWAY_IMPROVE_PER_GOAL_SAVE_PERCENT_BOOST *
                                                 static_cast<float>(routGoals));
    if (!Clock().IsShootout() || GetTeam().humanControl) return savePercent;

    // In a shootout an AI goalie gets a full 100 against a shot released before the puck has
    // passed the blue line.
    if (std::abs(GetPuck().RinkPosition().y) < kBlueLineOffset) return 100;
    return savePercent * GetMatch().ShootoutAIGoalieSavePercentAdjustment;
}

void GoalieStateSave::ReachFor(Vector3 localPosition) {
    HockeyGoalieMotion& motion = GoalieMotion();
    motion.ForceCurrentState(motion.CurrentHeadingAngle(), 0, 0, 0, 0, AnimationState::GoalieSave);
    motion.desiredSaveNormalisedPosition =
        Goalie().GetNormalisedCalculatedSavePosition(localPosition);

    HockeyPlayerIK& ik = PlayerIK();
    ik.ResetIK();
    (_useLeftHand ? ik.desiredLeftHandPosition : ik.desiredRightHandPosition) =
        Goalie().Object().TransformPoint(localPosition);
}

void GoalieStateSave::OnFrame() {
    Step();
    UpdateSave();
}

void GoalieStateSave::UpdateSave() {
    // The save is dropped if the shot had no intercept, or if somebody picks the puck up before it
    // arrives.
    if (!std::isfinite(_remainingSaveTime) || Carrier()) return GoalieManager().EndSave();
    _remainingSaveTime -= Time::Delta();
    // Finishes when no more than one frame is left, so the puck is turned before it passes him. At
    // 0.02 a frame, 0.03 falls to 0.01 and the save completes now.
    if (_remainingSaveTime <= Time::Delta()) FinishSave();

    // The range runs backwards. With the default times the pose starts 0.3 seconds before arrival,
    // is half complete at 0.2 and full at 0.1.
    const float intensity =
        InverseLerp(animationDuration, 0, _remainingSaveTime - animationAheadTime);
    GoalieMotion().desiredSaveIntensity = intensity;
    (_useLeftHand ? PlayerIK().desiredLeftHandWeight : PlayerIK().desiredRightHandWeight) =
        intensity;
}

void GoalieStateSave::FinishSave() {
    if (_willCatch) GoalieManager().StartHoldToChest();
    if (_willSave) {
        Puck& puck = GetPuck();
        // The puck bounces off the line from him to it, so a shot to one side leaves to that side.
        const Vector2 rebound =
            Reflect(puck.GetRinkVelocity(), Normalized(puck.RinkPosition() - RinkPosition()));
        puck.SetVelocity(RinkToWorldVector(rebound * kReboundShare));
        GetMatch().OnShotSaved(&GetPlayer());
    }
    GoalieManager().EndSave();
}

void GoalieStateEndSave::OnEnter() {
    Begin();
    // Starts in proportion to how far he had stretched: at intensity 0.5 the default 0.2 seconds
    // shrinks to 0.1, so the pose continues without a jump.
    _remainingTime = Lerp(0, animationDuration, GoalieMotion().desiredSaveIntensity);
}

void GoalieStateEndSave::OnFrame() {
    Step();
    _remainingTime -= Time::Delta();
    if (_remainingTime <= 0 && markFinishedSave) GoalieManager().FinishSave();

    const float intensity = InverseLerp(0, animationDuration, _remainingTime);
    GoalieMotion().desiredSaveIntensity = intensity;
    for (float* hand : {&PlayerIK().desiredLeftHandWeight, &PlayerIK().desiredRightHandWeight}) {
        // Only a hand that was reaching is eased out; one at zero stays there and isn't pulled
        // into the pose.
        if (*hand > 0) *hand = intensity;
    }
}

void GoalieStateLooseSave::OnAIStateUpdate() {
    if (Carrier()) return;
    const Puck& puck = GetPuck();
    const GoaliePlayer& goalie = Goalie();
    // His own pass crosses the plane too, on its way out.
    if (Dot(puck.GetVelocity(), goalie.Forward()) >= 0) return;
    const auto intercept = goalie.ComputePlanarIntercept(puck.Position(), puck.GetVelocity());
    // The puck must arrive soon and within the possible box; a slow or wide one leaves him as he
    // is. The save then works from the puck's present position and velocity.
    if (intercept && intercept->time <= SaveInterceptTime &&
        goalie.IsSavePossible(intercept->localPosition)) {
        GoalieManager().StartSave(puck.Position(), puck.GetVelocity());
    }
}

}  // namespace HockeyBase
