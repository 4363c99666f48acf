/*
 * Keeps one team's players and lineup as two arrays of the same fixed length. SetTeamID fills both
 * afresh, after which the lineup can be reordered without touching the player records.
 */
#include "competitions/framework/championship_team.h"

#include <algorithm>

#include "competitions/framework/fixture.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(ChampionshipPlayer)
    .ValueType()
    .Field("PlayerId", &ChampionshipPlayer::PlayerId)
    .Field("Fatigue", &ChampionshipPlayer::Fatigue)
    .Field("InjuredGamesCount", &ChampionshipPlayer::InjuredGamesCount);

ENGINE_TYPE(ChampionshipTeam)
    .Field("TeamId", &ChampionshipTeam::TeamId)
    .Field("Players", &ChampionshipTeam::Players)
    .Field("Lineup", &ChampionshipTeam::Lineup);

void ChampionshipTeam::SetTeamID(int team) {
    // The id goes first, because ResetPlayers reads it.
    TeamId = team;
    ResetPlayers();
}

void ChampionshipTeam::ResetTeam(bool statsOnly) {
    // With statsOnly this base version changes nothing.
    if (!statsOnly) TeamId = Championship::kTeamIdRandom;
}

void ChampionshipTeam::ResetPlayers() {
    for (int i = 0; i < kMaximumSquadSize; ++i) {
        // A team gets the ids 0 to 29 in order, while kNoTeam gets thirty zeros.
        Lineup[i] = TeamId == FixtureResultTeam::kNoTeam ? 0 : i;
        // Only the id is given, so fatigue and injuries go back to zero.
        Players[i] = {Lineup[i]};
    }
}

std::optional<ChampionshipPlayer> ChampionshipTeam::PlayerItemById(int playerId) const {
    const auto found = std::ranges::find(Players, playerId, &ChampionshipPlayer::PlayerId);
    return found == Players.end() ? std::nullopt : std::optional(*found);
}

int ChampionshipTeam::LineupPlayerIndexById(int playerId) const {
    const auto found = std::ranges::find(Lineup, playerId);
    return found == Lineup.end() ? -1 : static_cast<int>(found - Lineup.begin());
}

void ChampionshipTeam::LineupSwapByIndex(int a, int b) {
    // An index outside 0 to 29 throws here.
    std::swap(Lineup.at(a), Lineup.at(b));
}

void ChampionshipTeam::SetNewLineup(std::span<const int> lineup) {
    // A list of 20 ids replaces the first 20 places and leaves the last ten; anything past 30 is
    // dropped.
    std::copy_n(lineup.begin(), std::min(lineup.size(), Lineup.size()), Lineup.begin());
}

}  // namespace Championship
