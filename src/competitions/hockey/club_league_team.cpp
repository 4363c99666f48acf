/*
 * Adds results after regulation time to a league table row: a played fixture raises the counters,
 * and the points are then worked out from them.
 */
#include "competitions/hockey/club_league_team.h"

#include "competitions/hockey/hockey_fixture.h"
#include "competitions/stages/league_stage.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(LeagueStage<ClubLeagueTeam>, RoundRobin)
    .StoredAs("Championship.LeagueStage`1[[ClubLeagueTeam]]");

void ClubLeagueTeam::Reset() {
    LeagueTeam::Reset();
    OTWins = OTLoss = 0;
}

void ClubLeagueTeam::ApplyFixtureResult(const Fixture& fixture) {
    if (!fixture.IsPlayed()) return Engine::Log::Info("Fixture incomplete");
    // The reference cast throws std::bad_cast for a fixture of another kind.
    const bool overtime = dynamic_cast<const HockeyFixture&>(fixture).Overtime;
    if (CountGoals(fixture)) {
        const bool won = fixture.WinnerId() == TeamId;
        ++(won ? Wins : Loss);
        if (overtime) ++(won ? OTWins : OTLoss);
    }
    CalculatePoints();
}

void ClubLeagueTeam::CalculatePoints() {
    LeagueTeam::CalculatePoints();
    // An overtime loss is in Loss too, worth 0 there; three of them add 3 points here.
    TablePoints += OTLoss * kPointsOTLose;
}

}  // namespace Championship
