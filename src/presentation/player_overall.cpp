#include "presentation/player_overall.h"

#include "competitions/hockey/player_rating.h"
#include "players/player_data.h"

namespace HockeyBase {

float CardOverall(const PlayerData& player) {
    return Championship::OverallRating(Championship::AttributesOf(player), player.position);
}

}  // namespace HockeyBase
