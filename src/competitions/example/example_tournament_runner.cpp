/*
 * Drives the sample league from button clicks and shows its table as text. Open finds a league to
 * continue, either the active one or the saved one, and otherwise leaves a new one that still has
 * to be set up. Each result button then enters a score, lets the championship manager advance the
 * tournament and redraws the table. The runner's pointer and the manager's active championship are
 * set and cleared together.
 */
#include "competitions/example/example_tournament_runner.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/ui/text/text.h"

namespace Championship::Example {

ENGINE_TYPE(ExampleTournamentRunner, Engine::Component)
    .Field("TournamentData", &ExampleTournamentRunner::TournamentData, Engine::kRequired)
    .Field("Standings", &ExampleTournamentRunner::Standings, Engine::kRequired)
    .Method("OnStartExampleLeagueClicked", &ExampleTournamentRunner::OnStartExampleLeagueClicked)
    .Method("OnMagicButtonClicked", &ExampleTournamentRunner::OnMagicButtonClicked)
    .Method("OnWinClicked", &ExampleTournamentRunner::OnWinClicked)
    .Method("OnLoseClicked", &ExampleTournamentRunner::OnLoseClicked)
    .Method("OnDrawClicked", &ExampleTournamentRunner::OnDrawClicked)
    .Method("OnQuitClick", &ExampleTournamentRunner::OnQuitClick);

namespace {

constexpr int kUserTeamId = 1;

}  // namespace

void ExampleTournamentRunner::OnEnable() {
    // Open has left a league without a run, which is dropped again so that the magic button sees
    // null and starts one.
    if (!Open()) ChampionshipManager::Instance()->ActiveChampionship = _example = nullptr;
    ShowStandings();
}

bool ExampleTournamentRunner::Open() {
    // A league that is already being played is kept, as it stands.
    if (auto kept = std::dynamic_pointer_cast<ExampleLeague>(
            ChampionshipManager::Instance()->ActiveChampionship);
        kept && kept->GetChampStage() != NotStarted) {
        _example = kept;
        // The prepared indices may belong to a round already passed, so they are worked out afresh
        // before a result is entered.
        _example->MatchPrepare();
        return true;
    }
    ChampionshipManager::Instance()->ActiveChampionship = _example =
        std::make_shared<ExampleLeague>(TournamentData);
    if (!_example->Load(std::nullopt)) return false;
    _example->MatchPrepare();
    return true;
}

void ExampleTournamentRunner::OnStartExampleLeagueClicked() {
    Engine::Log::Info("Example league mode");
    if (Open()) return OnWinClicked();
    // SetDefaults wipes the team choice and SetupChampionship reads it, so the user's team has to
    // be set between the two.
    _example->SetDefaults();
    _example->SetChampMode(true);
    _example->SetUserTeamId(kUserTeamId);
    _example->SetupChampionship();
    _example->MatchPrepare();
    _example->Save(std::nullopt);
    ShowStandings();
}

void ExampleTournamentRunner::OnMagicButtonClicked() {
    Engine::Log::Info("Magic button clicked.");
    _example ? OnWinClicked() : OnStartExampleLeagueClicked();
}

void ExampleTournamentRunner::RecordResult(int userScore, int otherScore) {
    if (!_example) return;
    if (_example->HasChampionshipEnded()) return OnQuitClick();
    if (!_example->RecordUserResult(userScore, otherScore)) {
        // A refused score gets one more goal for the leader, or for the user when level: 1-1
        // becomes 2-1 and 0-1 becomes 0-2.
        ++(userScore >= otherScore ? userScore : otherScore);
        _example->RecordUserResult(userScore, otherScore);
    }
    ChampionshipManager::Instance()->AdvanceTournament();
    ShowStandings();
}

void ExampleTournamentRunner::OnQuitClick() {
    if (_example) _example->Delete(std::nullopt);
    ChampionshipManager::Instance()->ActiveChampionship = _example = nullptr;
    ShowStandings();
}

// The loop ends at the first place for which GetRow gives null. Without a league it ends at once,
// and the empty text clears the table.
void ExampleTournamentRunner::ShowStandings() const {
    std::string lines;
    for (int place = 0;
         const LeagueTeam* row = _example ? _example->GetLeague(0)->GetRow(place) : nullptr;
         ++place) {
        lines += fmt::format("{}. {}   {}-{}-{}   <b>{}</b>\n", place + 1,
                             ChampionshipManager::GetTeamName(row->TeamId), row->Wins, row->Draws,
                             row->Loss, row->TablePoints);
    }
    Standings->SetValue(lines);
}

}  // namespace Championship::Example
