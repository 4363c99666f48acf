#pragma once

#include "engine/content/asset.h"

namespace HockeyBase {

class Match;
class Team;

/// How hard one side plays. Times are in seconds, distances in metres.
class TeamDifficultySettings : public Engine::Asset {
public:
    float statScale = 1.0f;                 ///< multiplies every attribute
    float passAimAngleErrorMargin = 20.0f;  ///< degrees
    float passOpportunityIgnorePercentage = 0.0f;
    float passInterceptFailPercentage = 0.0f;
    bool forceFallbackPass = false;
    float shotErrorRangeScale = 1.0f;
    float defenceAggressionAdjustment = 0.0f;
    float goalieLateralSpeedScale = 1.0f;
    float goalieSavePercentageAdjustment = 0.0f;
    float defenseCoverDistanceAdjustment = 0.0f;
    float chaserImmediateReactionTimeMinimum = 0.0f;
    float chaserImmediateReactionTimeMaximum = 0.0f;

    // A chaser keeps his job this long, unless a team-mate is this much nearer the puck.
    float newChaserTimeout = 2.0f;
    float newChaserDistanceThreshold = 4.0f;
    float newChaserLoosePuckTimeout = 2.0f;
    float newChaserDistanceLoosePuckThreshold = 4.0f;

    float pokeCheckFailPercentage = 0.0f;
    float checkThresholdBaseValue = 0.0f;
    float bodyCheckAggressionAdjustment = 0.0f;
    float pokeCheckAggressionAdjustment = 0.0f;

    // Opposing possession before which no check is made, and after which one is certain (never,
    // for 0 or less). Read them through the getters.
    float checkGracePeriodTeamMinimum = 0.0f;
    float checkGracePeriodTeamMaximum = -1.0f;
    float checkGracePeriodPlayerMinimum = 0.0f;
    float checkGracePeriodPlayerMaximum = -1.0f;
    float checkGracePeriodStationaryPlayerMaximum = -1.0f;

    float penaltyKillQuickBreakVersusClearRatio = 1.0f;
    float faceoffMinigameWinningTapDuration = 0.2f;
    float shootoutMinigameSavingTapDuration = 1.0f;

    virtual bool IsDynamic() const { return false; }
    virtual void SetUpForMatch(Match&, Team&) {}

    float GetFaceoffWinningTapDuration() const {
        return Adjusted(faceoffMinigameWinningTapDuration);
    }
    float GetCheckGracePeriodTeamMinimum() const { return Adjusted(checkGracePeriodTeamMinimum); }
    float GetCheckGracePeriodTeamMaximum() const { return Adjusted(checkGracePeriodTeamMaximum); }
    float GetCheckGracePeriodPlayerMinimum() const {
        return Adjusted(checkGracePeriodPlayerMinimum);
    }
    float GetCheckGracePeriodPlayerMaximum() const {
        return Adjusted(checkGracePeriodPlayerMaximum);
    }
    float GetCheckGracePeriodStationaryPlayerMaximum() const {
        return Adjusted(checkGracePeriodStationaryPlayerMaximum);
    }

protected:
    virtual float Adjusted(float value) const { return value; }
};

}  // namespace HockeyBase
