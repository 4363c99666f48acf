/*
 * Draws random players from a list and turns an entry into a card. The constructor gathers
 * pointers to the entries, and each filter hands Keep a test that decides who stays. Keep works on
 * a copy of the full list, so clearing the filters brings everyone back.
 */
#include "club/search/player_search.h"

#include "club/cards/economy_settings.h"
#include "engine/core/type_table.h"

namespace Club {

ENGINE_TYPE(PlayerSearchData)
    .Field("PlayerId", &PlayerSearchData::PlayerId)
    .Field("TeamId", &PlayerSearchData::TeamId)
    .Field("Position", &PlayerSearchData::Position)
    .Field("Overall", &PlayerSearchData::Overall);

ENGINE_TYPE(PlayerSearchList, Engine::Asset).Field("Players", &PlayerSearchList::Players);

std::shared_ptr<PlayerCard> PlayerSearchData::CreateCard(Card::Rarity rarity, int contracts,
                                                         const TeamList* database) const {
    auto card = std::make_shared<PlayerCard>(rarity, /*ignoreAchievements=*/false);
    card->OriginalPlayerId = PlayerId;
    card->OriginalTeamId = TeamId;
    card->Contracts = contracts;
    // InitializeCard receives only the database, so the ids must be on the card before this call.
    if (database) card->InitializeCard(*database);
    return card;
}

PlayerSearch::PlayerSearch(const PlayerSearchList& playerSource) {
    // These point into the source's own vector, so adding or removing players there while the
    // search lives would leave them dangling.
    for (const PlayerSearchData& player : playerSource.Players) _searchResults.push_back(&player);
}

int PlayerSearch::ExcludePlayers(std::span<const int> playerIds) {
    return Keep([playerIds](const PlayerSearchData& player) {
        return std::ranges::count(playerIds, player.PlayerId) == 0;
    });
}

// With 70 and 79, a player at 79 stays and one at 79.5 goes. A min above max leaves nobody.
int PlayerSearch::FilterByOverall(float min, float max) {
    return Keep([=](const PlayerSearchData& player) {
        return player.Overall >= min && player.Overall <= max;
    });
}

int PlayerSearch::FilterByPosition(HockeyBase::PlayerPosition position, bool exclude) {
    return Keep(
        [=](const PlayerSearchData& player) { return (player.Position == position) != exclude; });
}

const PlayerSearchData* PlayerSearch::GetRandomResultForPosition(
    HockeyBase::PlayerPosition position) const {
    // The copy takes over the filters already set, and only the copy is narrowed further.
    PlayerSearch narrower = *this;
    narrower.FilterByPosition(position, false);
    return narrower.GetRandomResult();
}

const PlayerSearchData* PlayerSearch::GetPlayerByRarity(Card::Rarity rarity,
                                                        const EconomyPackSettings& packOptions) {
    // Earlier exclusions are dropped here too, and the rarity's band stays in force for later
    // draws.
    ClearFilters();
    FilterByOverall(static_cast<float>(packOptions.GetMinimumOverall(rarity)),
                    static_cast<float>(packOptions.GetMaximumOverall(rarity)));
    return GetRandomResult();
}

}  // namespace Club
