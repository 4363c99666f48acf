/*
 * Scales a team's values by the easing that was worked out at match setup.
 */
#include "match/teams/adaptive_team_difficulty.h"

#include "engine/core/type_table.h"
#include "match/teams/team.h"

namespace HockeyBase {

ENGINE_TYPE(AdaptiveTeamDifficulty, TeamDifficultySettings);

void AdaptiveTeamDifficulty::SetUpForMatch(Match&, Team& team) {
    _team = &team;
    _easing = EarlyCareerEasing::ForThisMatch();
}

float AdaptiveTeamDifficulty::GetScoreBasedAdjustment(float value) const {
    // Without an easing, as before setup, the value passes unchanged and `_team` isn't read.
    return _easing ? value * _easing->MultiplierFor(*_team) : value;
}

}  // namespace HockeyBase
