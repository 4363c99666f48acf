#include "club/screens/club_modes.h"

#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/tournament_runner.h"

using Championship::FranchiseLeague;
using Championship::HockeyChampionshipBase;
using Championship::TournamentRunner;

namespace Club {

ClubMode ActiveClubMode() {
    auto* active = Championship::ChampionshipManager::Active<HockeyChampionshipBase>();
    if (!active) return ClubMode::None;
    if (dynamic_cast<FranchiseLeague*>(active)) return ClubMode::Franchise;
    const TournamentRunner* runner = TournamentRunner::Instance();
    if (runner && runner->GetOnline().get() == active) return ClubMode::Online;
    return ClubMode::PlayOff;
}

}  // namespace Club
