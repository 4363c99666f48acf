#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

class TimelineControlCelebrationGoal;
class TimelineControlIntro;

/// A stadium's cinematics.
class MatchTimelines : public Engine::Component {
public:
    Engine::Ref<TimelineControlIntro> Intro;
    std::vector<Engine::Ref<TimelineControlCelebrationGoal>> PostGoalCelebrations;
    /// The first is for an ordinary win, the others for important ones.
    std::vector<Engine::Ref<TimelineControlCelebrationGoal>> PostMatchCelebrations;

    TimelineControlCelebrationGoal* RandomCelebrationGoal() const;
    TimelineControlCelebrationGoal* GetRandomCelebrationMatch(bool importantWin) const;
};

}  // namespace HockeyBase
