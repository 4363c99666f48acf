/*
 * Rates a player's attributes for his own position, using the competitions' rating code.
 */
#include "club/player_overall.h"

#include "competitions/hockey/player_rating.h"
#include "players/player_data.h"

namespace Club {

float CardOverall(const HockeyBase::PlayerData& player) {
    return Championship::OverallRating(Championship::AttributesOf(player), player.position);
}

}  // namespace Club
