/*
 * Holds the match tuning in one mutable instance per application, so a value written through
 * `Current` is seen by every later reader. The initial values below apply until they are
 * overwritten.
 */
#pragma once

#include "engine/core/per_application.h"

namespace HockeyBase {

/// Tuning of attributes and condition (both 0 to 1) that the economy overwrites with live values.
struct EconomyDerivedMatchData {
    static EconomyDerivedMatchData& Current() {
        return Engine::PerApplication<EconomyDerivedMatchData>();
    }

    float DynamicDifficultyScalingFactor = 1.0f;
    float HomeTeamAdvantage = 0.05f;
    float OutOfPositionPenaltyLow = 0.05f;
    float OutOfPositionPenaltyMedium = 0.07f;
    float OutOfPositionPenaltyHigh = 0.1f;
    float PullGoalieAdjustment = 0.1f;
    float PowerPlayAdjustment = 0.1f;
    float ConditionEffectScale = 0.5f;
    float BodyCheckCheckeeMinimumConditionLoss = 0.0006f;
    float BodyCheckCheckeeMaximumConditionLoss = 0.0015f;
    float BodyCheckCheckerMinimumConditionLoss = 0.0003f;
    float BodyCheckCheckerMaximumConditionLoss = 0.0009f;
    // Over 1000 metres this pair comes to a loss of 0.015 at perfect stamina and 0.028 at zero
    // stamina.
    float ConditionLossPerMeterBasedOnPerfectStamina = 0.000015f;
    float ConditionLossPerMeterBasedOnZeroStamina = 0.000028f;
};

}  // namespace HockeyBase
