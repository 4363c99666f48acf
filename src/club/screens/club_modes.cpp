#include "club/screens/club_modes.h"

#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_championship_base.h"

ClubMode ActiveClubMode() {
    auto* active = Championship::ChampionshipManager::Active<HockeyChampionshipBase>();
    if (!active) return ClubMode::None;
    return ClubMode::PlayOff;
}
