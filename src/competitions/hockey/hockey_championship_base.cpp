/*
 * Finds team names for a hockey competition and hands a finished match on to the deck and the
 * user's fixture. The fixture comes from the manager's active competition, while the user's team
 * id and the deck come from this object.
 */
#include "competitions/hockey/hockey_championship_base.h"

#include "club/decks/deck.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_fixture.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "match/teams/team_data.h"

namespace Championship {

std::string HockeyChampionshipBase::GetTeamName(int teamId) {
    const auto team = GetTeamData(teamId);
    return team ? team->GetName() : ChampionshipManager::GetTeamName(teamId);
}

bool HockeyChampionshipBase::OnUserMatchEnded(HockeyBase::Match* match, bool overtime) {
    if (!match || !match->HumanTeam()) return false;
    // The deck is credited only if the human side is the user's own club; the score is recorded
    // either way.
    if (match->HumanTeam()->teamData->TeamId == GetUserTeamId() && GetDeck())
        GetDeck()->OnMatchEnded(match);

    HockeyMatchUserResult result;
    result.Overtime = overtime;
    result.Teams[HockeyMatchUserResult::User].Score = match->HumanTeam()->score;
    result.Teams[HockeyMatchUserResult::Other].Score = match->AITeam()->score;
    const ChampionshipBase* active = ChampionshipManager::Active();
    Fixture* fixture = active ? active->GetUserFixture() : nullptr;
    // With no fixture to fill, the result counts as accepted.
    return !fixture || fixture->SetYourMatchResult(result);
}

}  // namespace Championship
