#pragma once

#include "club/decks/deck.h"

namespace Club {

/// A team of the database as a deck, for the modes in which the user takes one over.
class TeamDeck : public Deck {
public:
    int CaptainId = 0, AlternateCaptainId = 0, AlternateCaptain2Id = 0;  ///< stored, and never used

    FranchiseSquad& Squad() override { return _squad; }
    CardCollection& Cards() override { return _collection; }
    FranchiseLineStrategy& Strategy() override { return _strategy; }

    /// The team's players must be in slot order.
    void CreateSquadFromTeam(const HockeyTeamData& teamData);
    void UnlockAllStrategies();
    /// A copy of `baseTeam` with this deck's players and formations.
    std::shared_ptr<HockeyTeamData> GetTeamData(const HockeyTeamData& baseTeam,
                                                const TeamList& dataSource);

private:
    template <class>
    friend struct TypeTable;

    FranchiseSquad _squad;
    CardCollection _collection;
    FranchiseLineStrategy _strategy;
};

}  // namespace Club
