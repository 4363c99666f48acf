/*
 * Settles one match, either from the user's result or by simulation. Both ways write the two
 * scores, let the sides work out their totals, and ask CanEnd before the fixture counts as played.
 * The definition makes the sides, so a sport can bring its own.
 */
#include "competitions/framework/fixture.h"

#include "competitions/framework/championship_data.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"

namespace Championship {

ENGINE_TYPE(FixtureResultTeam)
    .Field("TeamId", &FixtureResultTeam::TeamId)
    .Field("Rank", &FixtureResultTeam::Rank)
    .Field("Score", &FixtureResultTeam::Score, Engine::kProperty);

ENGINE_TYPE(Fixture)
    .Field("Status", &Fixture::Status)
    .Field("YourTeam", &Fixture::YourTeam)
    .Field("Round", &Fixture::Round)
    .Field("Speed", &Fixture::Speed)
    .Field("ResultRequired", &Fixture::ResultRequired)
    .Field("Teams", &Fixture::Teams);

void FixtureResultTeam::Reset() {
    TeamId = kNoTeam;
    ClearScore();
}

Fixture::Fixture(const ChampionshipData& definition)
    : Teams{definition.CreateFixtureResultTeam(), definition.CreateFixtureResultTeam()} {}

void Fixture::SetTeamIds(int home, int away) {
    HomeTeam().TeamId = home;
    AwayTeam().TeamId = away;
}

bool Fixture::SetYourMatchResult(const MatchUserResult& result) {
    if (!IsYourTeamPlaying()) {
        Simulate();
        return true;
    }
    // The result is ordered user then other, the fixture home then away. If the user is Second,
    // yours is 1 and his score goes to Teams[1].
    const int yours = IsMatchFirstTeamYours() ? 0 : 1;
    Teams[yours]->Score = result.Teams[MatchUserResult::User].Score;
    Teams[1 - yours]->Score = result.Teams[MatchUserResult::Other].Score;
    // A side may build its score from several counts, so this has to precede CanEnd.
    CalculateScore();
    if (!CanEnd()) return false;
    SetPlayed(true);
    return true;
}

void Fixture::Simulate() {
    for (const auto& side : Teams) {
        side->ClearScore();
        // The upper end is left out: a rank of 5 gives 0 to 4 goals.
        side->Score = Engine::Random::Range(0, side->Rank);
    }
    CalculateScore();
    if (!CanEnd()) BreakTie();
    SetPlayed(true);
}

void Fixture::BreakTie() {
    const int ranks = HomeTeam().Rank + AwayTeam().Rank;
    // When the ranks add up to less than 2 nothing is drawn and the away side gets the goal.
    const bool homeScores = ranks >= 2 && Engine::Random::Range(0, ranks - 1) < HomeTeam().Rank;
    ++(homeScores ? HomeTeam() : AwayTeam()).Score;
    CalculateScore();
}

bool Fixture::CanEnd() const {
    // The required winner is tested first, so the callback cannot let a level score stand.
    if (ResultRequired && IsDraw()) return false;
    return !CanFixtureEndCallback || CanFixtureEndCallback(*this);
}

void Fixture::CalculateScore() {
    for (const auto& side : Teams) side->CalculateScore();
}

void Fixture::Reset() {
    Status = Unplayed;
    CanFixtureEndCallback = nullptr;
    YourTeam = YourTeamInMatch::None;
    Round = 0;
    Speed = MatchSpeed::MatchSpeed1;
    ResultRequired = false;
    for (const auto& side : Teams) side->Reset();
}

}  // namespace Championship
