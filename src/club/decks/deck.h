#pragma once

#include <array>
#include <functional>
#include <span>

#include "club/decks/franchise_line_strategy.h"
#include "club/decks/franchise_squad.h"

namespace HockeyBase {
class Match;
class Player;
struct ShotStat;
}  // namespace HockeyBase

namespace Club {

class PlayerSearchList;

/// A line-up as every team screen sees it: a squad, the other cards, and a strategy. A card is in
/// the squad or in the collection, never both, and a provisional card is never in the squad.
class Deck {
public:
    using SquadRole = HockeyBase::HockeyConstants::SquadRole;
    using Formation = FranchiseLineStrategy::Formation;

    static constexpr std::array kCaptaincies{SquadRole::Captain, SquadRole::AlternateCaptain,
                                             SquadRole::AlternateCaptain2};
    /// In a match, a player of the user's club has this id plus his slot.
    static constexpr int kFirstFranchisePlayerId = 9999700;

    virtual ~Deck() = default;

    /// The active hockey competition's, or else the club's; null without either.
    static Deck* GetActiveDeck();
    static void SaveActiveDeck();

    virtual FranchiseSquad& Squad() = 0;
    virtual CardCollection& Cards() = 0;
    virtual FranchiseLineStrategy& Strategy() = 0;
    /// The squad and then the collection, without the empty slots.
    std::vector<PlayerCard*> AllCards();

    // Arranging. Nothing here saves.
    /// Two of the squad, or one of it with one of the collection; goalies only with goalies.
    virtual bool SwapPlayers(PlayerCard* playerA, PlayerCard* playerB);
    virtual bool CanSwapPlayers(PlayerCard* playerA, PlayerCard* playerB);
    /// Puts the best cards in the squad, and makes the best three captains; the reserve goalie
    /// stays. False, with nothing changed, if there are too few for some position.
    virtual bool AutoArrange(bool ignoreAvailability);
    /// Moves a card of the collection up through the lines for as long as it is the better one.
    virtual bool AddPlayerToSquadIfBetter(PlayerCard& player);
    /// Fills the squad's remaining slots with random players, as far as the range has them.
    void GenerateSquadForOverall(const PlayerSearchList& playerList, const TeamList* teamList,
                                 float minimumOverall, float maximumOverall,
                                 const EconomyPackSettings* packSettings);

    // After a match.
    virtual void OnMatchEnded(HockeyBase::Match* match) { ProcessPlayerStats(match); }
    virtual void ProcessPlayerStats(HockeyBase::Match* match);

    // Captaincy and strategy.
    virtual PlayerCard* FindPlayerByModifiedId(int modifiedPlayerId);
    virtual PlayerCard* GetPlayerForRole(SquadRole role);
    /// Whoever had the role loses it. False without a player.
    virtual bool SetPlayerRole(SquadRole role, PlayerCard* player);
    /// False if it already was unlocked, or there is no such group.
    virtual bool UnlockStrategyForLine(int line, Formation strategy);
    virtual bool UnlockStrategyForLine(FranchiseLineStrategy::LineStrategyInfo* lineInfo,
                                       Formation strategy);

    /// True if any was new.
    bool MarkPlayersAsSeen();
    /// The preferred number if nobody confirmed wears it, or else a free one.
    int AssignShirtNumber(int preferred);
    /// From 2 to 99; -1 if the list leaves none.
    static int GetRandomAvailableShirtNumber(std::span<const int> excludeShirtNumbers);
    /// `Initial` without settings.
    static Card::Rarity GetRarityForOverall(float overall, const EconomyPackSettings* packSettings);

    /// The slot's player for a match, under his modified id; null if the slot is empty.
    std::shared_ptr<HockeyPlayerData> GetPlayerDataByIndex(int index, const TeamList& dataSource);
    /// Gives a team the squad's averages and the strategy's formations; also the boosts, if asked.
    void ApplyToTeamData(HockeyBase::TeamData& team, bool withLineBoosts);

protected:
    /// A card for each of the team's players, in its order.
    void FillSquadFromTeam(const HockeyTeamData& team, bool ignoreAchievements);
    void AppointCaptains(std::vector<PlayerCard*> candidates);
    PlayerCard* FindFranchisePlayer(int playerId);
    /// Credits the scorer and the assists of one goal.
    virtual void CreditGoal(const HockeyBase::ShotStat& shot);

private:
    PlayerCard* FindMatchPlayer(const HockeyBase::Player& player);
};

}  // namespace Club
