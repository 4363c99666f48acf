#pragma once

#include "match/rules/rule_keeper.h"

namespace HockeyBase {

struct ScoredGoalInfo;

/// Helps a user who keeps shooting without reward: the computer's goalie stops saving until he
/// has scored.
class AIGoalieForceMissAssistKeeping : public RuleKeeper {
public:
    bool ShouldForceMiss() const {
        return _applyAssistAfterShotsWithoutGoalCount < _userShotsSinceScoringGoalCount;
    }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void OnPuckShot();
    void OnGoalScored(const ScoredGoalInfo& scoredGoalInfo);

    int _userShotsSinceScoringGoalCount = 0;
    int _applyAssistAfterShotsWithoutGoalCount = 0;
};

}  // namespace HockeyBase
