#pragma once

#include "club/decks/deck.h"
#include "club/decks/transferable_team_info.h"

namespace Club {

/// A line-up as it travels to other users. Its fields are a format that all of them share.
class TransferableDeck : public Deck {
public:
    TransferableTeamInfo TeamInfo;
    int CaptainId = 0, AlternateCaptainId = 0,
        AlternateCaptain2Id = 0;  ///< modified ids; 0 for none

    FranchiseSquad& Squad() override { return _squad; }
    CardCollection& Cards() override { return _collection; }
    FranchiseLineStrategy& Strategy() override { return _strategy; }
    PlayerCard* GetPlayerForRole(SquadRole role) override;
    bool SetPlayerRole(SquadRole role, PlayerCard* player) override;

    /// Copies the line-up that the user plays online with, under the club's name and colours.
    void CreateFromOnlineDeck(Deck& deck);
    void CreateFromTeamData(const HockeyTeamData& teamData);

    /// The match team, numbered by slot. Null if the deck is not 22 sound cards of known players
    /// with known formations: it may come from anyone.
    std::shared_ptr<HockeyTeamData> GetTeamData(const HockeyTeamData& baseTeam,
                                                const TeamList& dataSource);

private:
    template <class>
    friend struct TypeTable;

    /// Null for `None`.
    int* IdOf(SquadRole role);
    bool IsPlayable(const TeamList& dataSource);

    FranchiseSquad _squad;
    CardCollection _collection;
    FranchiseLineStrategy _strategy;
};

}  // namespace Club
