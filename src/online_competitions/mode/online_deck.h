#pragma once

#include <memory>
#include <vector>

#include "club/decks/deck.h"

namespace Club {
class Franchise;
class HockeyTeamData;
class TeamList;
}  // namespace Club

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// The line-up the user plays online with, arranged apart from the club's own. It owns no cards:
/// it keeps the modified ids of its 22 slots, its strategy and its captains, and reads the cards
/// from the club on every look, so training and renames show at once.
class OnlineDeck : public Club::Deck {
public:
    std::vector<int> SquadPlayerIds;  ///< slot order; empty until made from the club
    int CaptainId = 0, AlternateCaptainId = 0, AlternateCaptain2Id = 0;  ///< 0 for none

    Club::FranchiseSquad& Squad() override;
    /// The club's cards outside this squad: its squad's first, then its collection's.
    Club::CardCollection& Cards() override;
    Club::FranchiseLineStrategy& Strategy() override { return _strategy; }

    bool SwapPlayers(Club::PlayerCard* playerA, Club::PlayerCard* playerB) override;
    bool CanSwapPlayers(Club::PlayerCard* playerA, Club::PlayerCard* playerB) override;
    /// Where a position runs short, its slots take the best skaters left of any kind.
    bool AutoArrange(bool ignoreAvailability) override;
    Club::PlayerCard* GetPlayerForRole(SquadRole role) override;
    bool SetPlayerRole(SquadRole role, Club::PlayerCard* player) override;
    bool UnlockStrategyForLine(int line, Formation strategy) override;
    bool UnlockStrategyForLine(Club::FranchiseLineStrategy::LineStrategyInfo* lineInfo,
                               Formation strategy) override;
    using Club::Deck::UnlockStrategyForLine;

    /// The online team as it plays; null while a slot is empty, since it could not take the ice.
    std::shared_ptr<Club::HockeyTeamData> GetTeamData(const Club::HockeyTeamData& baseTeam,
                                                      const Club::TeamList& dataSource);
    /// Mends slots whose card has left the club. True if one was mended or the deck was made.
    bool UpdateFromFranchise(Club::Franchise& franchise);
    void CreateFromFranchise(Club::Franchise& franchise);
    /// The best card outside the squad for the position, or for its kind when none plays it.
    Club::PlayerCard* GetBestCollectionPlayerForPosition(HockeyBase::PlayerPosition position,
                                                         bool ignoreAvailability);

private:
    template <class>
    friend struct TypeTable;

    /// Null for `None`.
    int* IdOf(SquadRole role);
    int SlotOf(const Club::PlayerCard* card) const;

    Club::FranchiseLineStrategy _strategy;
    Club::FranchiseSquad _squad;
    Club::CardCollection _collection;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
