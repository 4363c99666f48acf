#pragma once

#include <memory>
#include <vector>

#include "club/cards/player_card.h"
#include "club/search/narrowing_search.h"
#include "engine/content/asset.h"

namespace Club {

/// What a search knows of a player of the database.
struct PlayerSearchData {
    int PlayerId = 0;
    int TeamId = 0;
    HockeyBase::PlayerPosition Position = HockeyBase::PlayerPosition::None;
    float Overall = 0;

    /// A new card of this player, filled in if there is a database to do it from.
    std::shared_ptr<PlayerCard> CreateCard(Card::Rarity rarity, int contracts,
                                           const TeamList* database) const;
};

/// The players who can turn up in packs and starting squads.
class PlayerSearchList : public Engine::Asset {
public:
    std::vector<PlayerSearchData> Players;
};

/// Draws players from a list, which must outlive the search.
class PlayerSearch : public NarrowingSearch<const PlayerSearchData*> {
public:
    explicit PlayerSearch(const PlayerSearchList& playerSource);

    int ExcludePlayer(int playerId) { return ExcludePlayers({&playerId, 1}); }
    int ExcludePlayers(std::span<const int> playerIds);
    /// Both ends included.
    int FilterByOverall(float min, float max);
    int FilterByPosition(HockeyBase::PlayerPosition position, bool exclude);

    /// Leaves the filters as they are. Null if nobody plays there.
    const PlayerSearchData* GetRandomResultForPosition(HockeyBase::PlayerPosition position) const;
    /// Starts afresh. Null if nobody is in the rarity's band.
    const PlayerSearchData* GetPlayerByRarity(Card::Rarity rarity,
                                              const EconomyPackSettings& packOptions);
};

}  // namespace Club
