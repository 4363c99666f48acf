/*
 * Fills in hockey fixtures, either with the score of the user's match or with a simulated one.
 * Simulate looks up both sides' strengths through the active competition, draws goals from them
 * and breaks a tie with one extra goal, so it never leaves a draw.
 */
#include "competitions/hockey/hockey_fixture.h"

#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"

namespace Championship {

// Saves name the classes of this file without the namespace, which they came into later.
ENGINE_TYPE(HockeyResultTeam, FixtureResultTeam).StoredAs("HockeyResultTeam");

ENGINE_TYPE(HockeyFixture, Fixture)
    .StoredAs("HockeyFixture")
    .Field("Overtime", &HockeyFixture::Overtime)
    .Field("Shootout", &HockeyFixture::Shootout);

namespace {

constexpr int kMostFreeGoals = 2;
constexpr int kMostUndampedGoals = 10;
constexpr float kDamping = 0.8f;

/// Strengths from 0 to 1; middling for a team that is not known.
struct Side {
    std::string name;
    float attack = 0.5f, defence = 0.5f, goalie = 0.5f;
};

Side LookUp(int teamId) {
    auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    // No active hockey mode, no team or another type of team data all end in a side with strengths
    // of 0.5, so the simulation still goes on.
    const auto team =
        std::dynamic_pointer_cast<Club::HockeyTeamData>(mode ? mode->GetTeamData(teamId) : nullptr);
    if (!team) return {ChampionshipManager::GetTeamName(teamId)};
    const auto& averages = team->TeamAttributes;
    return {team->DisplayName(), averages.NormalisedAttack(), averages.NormalisedDefence(),
            averages.NormalisedGoalie()};
}

int Roll(float strength) {
    // A strength of 0.5 gives Range(0, 5).
    return Engine::Random::Range(0, Engine::ToInt(10.0f * strength));
}

int Damped(int goals) {
    return Engine::ToInt(kDamping * static_cast<float>(goals));
}

int ExtraGoals(const Side& attackers, const Side& defenders) {
    int goals = Roll(attackers.attack);
    goals += Roll(attackers.attack);
    goals -= Roll(defenders.defence);
    goals -= Roll(defenders.goalie);
    // Attack rolls of 4 and 3 against 2 and 1 leave 4 goals; 3 and 1 against 5 and 2 would make -3
    // and count as 0.
    return goals > kMostUndampedGoals ? Damped(goals) : std::max(goals, 0);
}

}  // namespace

bool HockeyFixture::SetYourMatchResult(const MatchUserResult& result) {
    // A result of another type leaves Overtime as it was.
    if (const auto* hockey = dynamic_cast<const HockeyMatchUserResult*>(&result))
        Overtime = hockey->Overtime;
    return Fixture::SetYourMatchResult(result);
}

void HockeyFixture::Simulate() {
    const Side home = LookUp(HomeTeamId()), away = LookUp(AwayTeamId());
    Engine::Log::Info("Simulate {} vs {}", home.name, away.name);

    // References into the fixture, so that IsDraw below judges the scores just drawn.
    int &homeScore = HomeTeam().Score, &awayScore = AwayTeam().Score;
    homeScore = Engine::Random::Range(0, kMostFreeGoals + 1);
    awayScore = Engine::Random::Range(0, kMostFreeGoals + 1);
    // 2 free goals and 3 extra ones make 5, damped to 4.
    homeScore = Damped(homeScore + ExtraGoals(home, away));
    awayScore = Damped(awayScore + ExtraGoals(away, home));

    Overtime = IsDraw();
    if (Overtime) {
        Engine::Log::Info("Scores equal ({}-{}), but draws not allowed", homeScore, awayScore);
        const int homeEffort = Roll(home.attack + home.defence + home.goalie);
        // Equal efforts go to the away team.
        const bool homeWins = homeEffort > Roll(away.attack + away.defence + away.goalie);
        Engine::Log::Info(homeWins ? "Force home win" : "Force away win");
        ++(homeWins ? homeScore : awayScore);
    }
    // Comes last, once the score and Overtime are final.
    SetPlayed(true);
}

}  // namespace Championship
