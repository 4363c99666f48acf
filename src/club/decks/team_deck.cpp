/*
 * Builds a deck from a database team and turns it back into match data. Creation fills the squad,
 * then appoints captains from its cards, then unlocks the formations of every group. For a match,
 * the players are rebuilt from the slots and the formations are laid over a copy of the base team.
 */
#include "club/decks/team_deck.h"

#include "club/team_list.h"
#include "engine/core/type_table.h"

using HockeyBase::HockeyConstants;

namespace Club {

ENGINE_TYPE(TeamDeck)
    .Field("_squad", &TeamDeck::_squad)
    .Field("_collection", &TeamDeck::_collection)
    .Field("_strategy", &TeamDeck::_strategy)
    .Field("CaptainId", &TeamDeck::CaptainId)
    .Field("AlternateCaptainId", &TeamDeck::AlternateCaptainId)
    .Field("AlternateCaptain2Id", &TeamDeck::AlternateCaptain2Id);

void TeamDeck::CreateSquadFromTeam(const HockeyTeamData& teamData) {
    FillSquadFromTeam(teamData, /*ignoreAchievements=*/true);
    std::vector<PlayerCard*> candidates = AllCards();
    // The reserve goalie is taken out of the candidates, so he cannot be made a captain.
    std::erase(candidates, _squad.At(FranchiseSquad::kReserveGoalie));
    AppointCaptains(std::move(candidates));
    UnlockAllStrategies();
}

// A regular line gets three sets, nine formations in all, while each special unit gets just its
// own set of three.
void TeamDeck::UnlockAllStrategies() {
    using Groups = FranchiseLineStrategy;
    const auto unlock = [this](int line, const Groups::FormationSet& set) {
        for (const Formation formation : set) UnlockStrategyForLine(line, formation);
    };
    for (int line = Groups::kLine1; line <= Groups::kLine4; ++line) {
        for (const auto& set : {Groups::kDefenseSet, Groups::kOffenseSet, Groups::kPressureSet})
            unlock(line, set);
    }
    unlock(Groups::kLinePenaltyKill, Groups::kPenaltyKillSet);
    unlock(Groups::kLinePowerPlay, Groups::kPowerPlaySet);
}

std::shared_ptr<HockeyTeamData> TeamDeck::GetTeamData(const HockeyTeamData& baseTeam,
                                                      const TeamList& dataSource) {
    auto team = Engine::Clone(baseTeam);
    // The base team's players are dropped first, so that entry n of the new list is squad slot n.
    // Line boosts are left out for this kind of deck.
    team->PlayerData.clear();
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot)
        team->PlayerData.push_back(GetPlayerDataByIndex(slot, dataSource));
    ApplyToTeamData(*team, /*withLineBoosts=*/false);
    return team;
}

}  // namespace Club
