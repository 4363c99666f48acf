/*
 * Registers the user's statistics and their nested types under the names that saves use, and
 * resets them for a new user.
 */
#include "shell/settings/user_stats.h"

#include "engine/core/type_table.h"

namespace Shell {

ENGINE_ENUM(UserStats::TrophyType)
    .Values({"Champions", "Promotion"})
    .StoredAs("UserStats+TrophyType");

ENGINE_TYPE(UserStats::LeagueChampionship)
    .StoredAs("UserStats+LeagueChampionship")
    .Field("Type", &UserStats::LeagueChampionship::Type)
    .Field("Season", &UserStats::LeagueChampionship::Season)
    .Field("Tier", &UserStats::LeagueChampionship::Tier)
    .Field("Level", &UserStats::LeagueChampionship::Level)
    .Field("Status", &UserStats::LeagueChampionship::Status);

ENGINE_TYPE(UserStats)
    .Field("MatchesStarted", &UserStats::MatchesStarted)
    .Field("MatchesCompleted", &UserStats::MatchesCompleted)
    .Field("_canSave", &UserStats::_canSave)
    .Field("Trophies", &UserStats::Trophies, Engine::kArray)
    .Field("Titles", &UserStats::Titles);

void UserStats::InitialiseToDefaults(Engine::Component*) {
    *this = {};
    // The reset leaves the list empty, so it is sized afterwards: six zeros, for tiers 0 to 5.
    Trophies.resize(kTierCount);
}

}  // namespace Shell
