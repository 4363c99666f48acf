/*
 * Answers questions about a team for every kind of stage, using only the virtual accessors that a
 * stage supplies.
 */
#include "competitions/stages/stage.h"

#include <algorithm>

#include "competitions/framework/fixture.h"

namespace Championship {

bool Stage::GoesThrough(int teamId) const {
    return std::ranges::count(GetFinishingTeams(), teamId) > 0;
}

Fixture* Stage::FindFixture(int teamId, int round) const {
    // Guards GetFixture, and lets a round of -1 simply find nothing.
    if (round < 0 || round >= GetNumberOfRounds()) return nullptr;
    for (int index = 0; index < GetFixturesForRound(round); ++index) {
        Fixture& fixture = GetFixture(round, index);
        if (fixture.IsTeamPlaying(teamId)) return &fixture;
    }
    return nullptr;
}

}  // namespace Championship
