/*
 * Lists the tunable values of TeamDifficultySettings in the engine's type table, pairing each name
 * with the member that holds it and naming Engine::Asset as the base type. The table reaches the
 * members directly, so what passes through it is the plain value. Match code that calls the
 * getters gets that value after Adjusted, which returns it unchanged here but can be overridden by
 * a derived class. A value without an entry here is unknown to the table, so a new member needs a
 * line of its own.
 */
#include "match/teams/team_difficulty_settings.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

// The string and the member pointer are independent, so renaming a member leaves its table name as
// it was until the string is changed too. The spellings differ between entries, as in
// defenceAggressionAdjustment and defenseCoverDistanceAdjustment, and each string follows its own
// member. The face-off duration and the five grace periods are entered unadjusted; a maximum of -1
// stands for "never" and is an ordinary value to the table.
ENGINE_TYPE(TeamDifficultySettings, Engine::Asset)
    .Field("statScale", &TeamDifficultySettings::statScale)
    .Field("passAimAngleErrorMargin", &TeamDifficultySettings::passAimAngleErrorMargin)
    .Field("passOpportunityIgnorePercentage",
           &TeamDifficultySettings::passOpportunityIgnorePercentage)
    .Field("passInterceptFailPercentage", &TeamDifficultySettings::passInterceptFailPercentage)
    .Field("forceFallbackPass", &TeamDifficultySettings::forceFallbackPass)
    .Field("shotErrorRangeScale", &TeamDifficultySettings::shotErrorRangeScale)
    .Field("defenceAggressionAdjustment", &TeamDifficultySettings::defenceAggressionAdjustment)
    .Field("goalieLateralSpeedScale", &TeamDifficultySettings::goalieLateralSpeedScale)
    .Field("goalieSavePercentageAdjustment",
           &TeamDifficultySettings::goalieSavePercentageAdjustment)
    .Field("defenseCoverDistanceAdjustment",
           &TeamDifficultySettings::defenseCoverDistanceAdjustment)
    .Field("chaserImmediateReactionTimeMinimum",
           &TeamDifficultySettings::chaserImmediateReactionTimeMinimum)
    .Field("chaserImmediateReactionTimeMaximum",
           &TeamDifficultySettings::chaserImmediateReactionTimeMaximum)
    .Field("newChaserTimeout", &TeamDifficultySettings::newChaserTimeout)
    .Field("newChaserDistanceThreshold", &TeamDifficultySettings::newChaserDistanceThreshold)
    .Field("newChaserLoosePuckTimeout", &TeamDifficultySettings::newChaserLoosePuckTimeout)
    .Field("newChaserDistanceLoosePuckThreshold",
           &TeamDifficultySettings::newChaserDistanceLoosePuckThreshold)
    .Field("pokeCheckFailPercentage", &TeamDifficultySettings::pokeCheckFailPercentage)
    .Field("checkThresholdBaseValue", &TeamDifficultySettings::checkThresholdBaseValue)
    .Field("bodyCheckAggressionAdjustment", &TeamDifficultySettings::bodyCheckAggressionAdjustment)
    .Field("pokeCheckAggressionAdjustment", &TeamDifficultySettings::pokeCheckAggressionAdjustment)
    .Field("checkGracePeriodTeamMinimum", &TeamDifficultySettings::checkGracePeriodTeamMinimum)
    .Field("checkGracePeriodTeamMaximum", &TeamDifficultySettings::checkGracePeriodTeamMaximum)
    .Field("checkGracePeriodPlayerMinimum", &TeamDifficultySettings::checkGracePeriodPlayerMinimum)
    .Field("checkGracePeriodPlayerMaximum", &TeamDifficultySettings::checkGracePeriodPlayerMaximum)
    .Field("checkGracePeriodStationaryPlayerMaximum",
           &TeamDifficultySettings::checkGracePeriodStationaryPlayerMaximum)
    .Field("penaltyKillQuickBreakVersusClearRatio",
           &TeamDifficultySettings::penaltyKillQuickBreakVersusClearRatio)
    .Field("faceoffMinigameWinningTapDuration",
           &TeamDifficultySettings::faceoffMinigameWinningTapDuration)
    .Field("shootoutMinigameSavingTapDuration",
           &TeamDifficultySettings::shootoutMinigameSavingTapDuration);

}  // namespace HockeyBase
