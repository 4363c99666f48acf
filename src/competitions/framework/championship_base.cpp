/*
 * Supplies the defaults that a mode inherits when it does not override them. Team lists and names
 * come from the settings, with empty answers if there are none, and progress is derived from
 * GetChampStage, which each mode provides.
 */
#include "competitions/framework/championship_base.h"

#include "competitions/framework/fixture.h"
#include "competitions/stages/league.h"
#include "engine/text/format.h"

namespace Championship {

int ChampionshipBase::GetNumberOfEligibleTeams() const {
    return ChampionshipSettings ? ChampionshipSettings->GetNumberOfEligibleTeams() : 0;
}

int ChampionshipBase::GetEligibleTeamId(int index) const {
    // Without settings the count is 0, so every index is turned away here before the pointer is
    // used.
    if (index < 0 || index >= GetNumberOfEligibleTeams()) return Championship::kTeamIdRandom;
    return ChampionshipSettings->GetEligibleTeamId(index);
}

std::shared_ptr<ITeamData> ChampionshipBase::GetEligibleTeamById(int teamId) const {
    return ChampionshipSettings ? ChampionshipSettings->GetEligibleTeamById(teamId) : nullptr;
}

// The stage PlayRound1 + 2 is round 2, the third one. Any stage outside the rounds gives 0, so a
// caller cannot tell it from the first round by this alone.
int ChampionshipBase::GetRound() const {
    const int round = GetChampStage() - PlayRound1;
    return round >= 0 && round < GetNumberOfRounds() ? round : 0;
}

// At stage PlayRound1 + 2, rounds 0 and 1 have been played and round 2 has not. A negative stage
// counts every round as played.
bool ChampionshipBase::HasRoundBeenPlayed(int round) const {
    const int stage = GetChampStage();
    return stage < 0 || round < stage - PlayRound1;
}

ChampionshipBase::RoundType ChampionshipBase::GetCurrentRoundType() {
    if (!HasChampionshipEnded()) return RoundType::Match;
    return DidWin() ? RoundType::ChampionshipWon : RoundType::ChampionshipLost;
}

int ChampionshipBase::GetRank(int) const {
    return FixtureResultTeam::kDefaultRank;
}

int ChampionshipBase::GetFinalPosition() const {
    const LeagueBase* table = HasChampionshipEnded() ? GetLeague(0) : nullptr;
    const LeagueTeam* row = table ? table->FindTeamById(GetUserTeamId()) : nullptr;
    return row ? row->Position : -1;
}

std::string ChampionshipBase::GetDisplayName() const {
    return ChampionshipSettings ? ChampionshipSettings->GetDisplayName() : "";
}

std::string ChampionshipBase::GetInternalName() const {
    return ChampionshipSettings ? ChampionshipSettings->GetInternalName() : "";
}

std::string ChampionshipBase::GetRoundName(int round) const {
    return Engine::Format("{0} {1}", "Round", round + 1);
}

}  // namespace Championship
