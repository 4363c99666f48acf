/*
 * Works the rating out afresh on each call and keeps no copy.
 */
#include "presentation/player_overall.h"

#include "players/player_data.h"
#include "players/player_rating.h"

namespace HockeyBase {

float CardOverall(const PlayerData& player) {
    return OverallRating(AttributesOf(player), player.position);
}

}  // namespace HockeyBase
