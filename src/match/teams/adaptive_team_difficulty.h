#pragma once

#include "engine/core/ref.h"
#include "match/teams/early_career_easing.h"
#include "match/teams/team_difficulty_settings.h"

namespace HockeyBase {

/// Goes easy on a user in his first franchise matches, and less so the further he leads. It
/// remembers one side, so the two sides of a match need an asset each.
class AdaptiveTeamDifficulty : public TeamDifficultySettings {
public:
    bool IsDynamic() const override { return true; }
    void SetUpForMatch(Match& match, Team& team) override;
    float GetScoreBasedAdjustment(float value) const;

protected:
    float Adjusted(float value) const override { return GetScoreBasedAdjustment(value); }

private:
    Engine::Ref<Team> _team;
    std::optional<EarlyCareerEasing> _easing;
};

}  // namespace HockeyBase
