#pragma once

#include <memory>

#include "competitions/example/example_league.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}

namespace Championship::Example {

/// Opens, plays through and quits the sample league from buttons. No match is ever played.
class ExampleTournamentRunner : public Engine::Component {
public:
    std::shared_ptr<ExampleLeagueDefinition> TournamentData;
    Engine::Ref<Engine::UI::Text> Standings;

    ExampleLeague* GetLeague() const { return _example.get(); }

    /// Starts a run, or resumes the saved one with a win.
    void OnStartExampleLeagueClicked();
    /// Does whatever comes next: start, win, or quit.
    void OnMagicButtonClicked();
    void OnWinClicked() { RecordResult(1, 0); }
    void OnLoseClicked() { RecordResult(0, 1); }
    void OnDrawClicked() { RecordResult(1, 1); }
    /// Deletes the run.
    void OnQuitClick();

private:
    void OnEnable() override;
    /// False if there is no saved run; the league is then new.
    bool Open();
    void RecordResult(int userScore, int otherScore);
    void ShowStandings() const;

    std::shared_ptr<ExampleLeague> _example;
};

}  // namespace Championship::Example
