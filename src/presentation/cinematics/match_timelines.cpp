/*
 * Picks the celebration to play after a goal or a match, at random where there is a choice.
 */
#include "presentation/cinematics/match_timelines.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(MatchTimelines, Engine::Component)
    .Field("Intro", &MatchTimelines::Intro, Engine::kRequired)
    .Field("PostGoalCelebrations", &MatchTimelines::PostGoalCelebrations)
    .Field("PostMatchCelebrations", &MatchTimelines::PostMatchCelebrations);

TimelineControlCelebrationGoal* MatchTimelines::RandomCelebrationGoal() const {
    // An empty list has no valid index, so `at` throws.
    return PostGoalCelebrations.at(
        Engine::Random::Range(0, static_cast<int>(PostGoalCelebrations.size())));
}

TimelineControlCelebrationGoal* MatchTimelines::GetRandomCelebrationMatch(bool importantWin) const {
    const int count = static_cast<int>(PostMatchCelebrations.size());
    // An ordinary win needs no draw; an important one needs a second entry to draw from.
    return PostMatchCelebrations.at(importantWin ? Engine::Random::Range(1, count) : 0);
}

}  // namespace HockeyBase
