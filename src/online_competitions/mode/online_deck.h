#pragma once

#include <memory>
#include <vector>

#include "club/decks/deck.h"

class Franchise;
class HockeyTeamData;
class TeamList;

/// The line-up the user plays online with, arranged apart from the club's own. It owns no cards:
/// it keeps the modified ids of its 22 slots, its strategy and its captains, and reads the cards
/// from the club on every look, so training and renames show at once.
class OnlineDeck : public Deck {
public:
    std::vector<int> SquadPlayerIds;  ///< slot order; empty until made from the club
    int CaptainId = 0, AlternateCaptainId = 0, AlternateCaptain2Id = 0;  ///< 0 for none

    FranchiseSquad& Squad() override;
    /// The club's cards outside this squad: its squad's first, then its collection's.
    CardCollection& Cards() override;
    FranchiseLineStrategy& Strategy() override { return _strategy; }

    bool SwapPlayers(PlayerCard* playerA, PlayerCard* playerB) override;
    bool CanSwapPlayers(PlayerCard* playerA, PlayerCard* playerB) override;
    /// Where a position runs short, its slots take the best skaters left of any kind.
    bool AutoArrange(bool ignoreAvailability) override;
    PlayerCard* GetPlayerForRole(SquadRole role) override;
    bool SetPlayerRole(SquadRole role, PlayerCard* player) override;
    bool UnlockStrategyForLine(int line, Formation strategy) override;
    bool UnlockStrategyForLine(FranchiseLineStrategy::LineStrategyInfo* lineInfo,
                               Formation strategy) override;
    using Deck::UnlockStrategyForLine;

    /// The online team as it plays; null while a slot is empty, since it could not take the ice.
    std::shared_ptr<HockeyTeamData> GetTeamData(const HockeyTeamData& baseTeam,
                                                const TeamList& dataSource);
    /// Mends slots whose card has left the club. True if one was mended or the deck was made.
    bool UpdateFromFranchise(Franchise& franchise);
    void CreateFromFranchise(Franchise& franchise);
    /// The best card outside the squad for the position, or for its kind when none plays it.
    PlayerCard* GetBestCollectionPlayerForPosition(HockeyBase::PlayerPosition position,
                                                   bool ignoreAvailability);

private:
    template <class>
    friend struct TypeTable;

    /// Null for `None`.
    int* IdOf(SquadRole role);
    int SlotOf(const PlayerCard* card) const;

    FranchiseLineStrategy _strategy;
    FranchiseSquad _squad;
    CardCollection _collection;
};
