/*
 * Declares the sample competition in two layers: a base that adds standings, team data and score
 * entry to the framework, and a league that fills in the rest. Nearly all the league's accessors
 * read through SaveData, so exchanging that one pointer switches the whole competition to other
 * progress. The drawn teams and the league's stage live there, while the indices of the current
 * round's fixtures stay outside it and are rebuilt for each round.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "competitions/example/example_league_definition.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/championship_team.h"
#include "competitions/stages/league_stage.h"

namespace Championship::Example {

class ExampleLeagueTeam : public LeagueTeam {
public:
    // Three wins, one draw and two defeats make 3 * 2 + 1 * 1 + 2 * 0 = 7 points.
    static constexpr int kPointsWin = 2, kPointsDraw = 1, kPointsLose = 0;

    int GetWinPoints() const override { return kPointsWin; }
    int GetDrawPoints() const override { return kPointsDraw; }
    int GetLosePoints() const override { return kPointsLose; }
};

/// What the sample's sport adds to the framework.
class ExampleChampionshipBase : public ChampionshipBase {
public:
    enum class StandingsType { League, Group, Knockout, History, StateSeries, None };

    using ChampionshipBase::ChampionshipBase;

    virtual StandingsType GetStandingsType() const { return StandingsType::League; }
    virtual std::shared_ptr<ITeamData> GetOriginalTeamData(int teamId) const {
        return GetEligibleTeamById(teamId);
    }
    // Forwards to the original data by default, so a subclass can override this one alone and
    // still reach the unchanged team through GetOriginalTeamData.
    virtual std::shared_ptr<ITeamData> GetTeamData(int teamId) const {
        return GetOriginalTeamData(teamId);
    }
    /// Records a goalless draw.
    virtual bool OnUserMatchEnded() { return RecordUserResult(0, 0); }

    /// False if the score cannot end the user's fixture; true without one.
    bool RecordUserResult(int userScore, int otherScore);
};

/// One round robin, saved to a file of its own. The user's team is the first.
class ExampleLeague : public ExampleChampionshipBase {
public:
    // A member added here reaches the save only if it is also listed in the type's ENGINE_TYPE
    // entry.
    struct ProgressData {
        std::vector<ChampionshipTeam> Teams;
        // Null in a default ProgressData; the league's constructor creates it, and Load rejects a
        // save without it.
        std::shared_ptr<LeagueStage<ExampleLeagueTeam>> League;
        int ChampStatus = NotStarted;
        int Difficulty = 0;
        // What the user asked for, not what was drawn: SetupChampionship reads it once to fill the
        // places.
        ChampionshipManager::SelectionOneTeam TeamSelection;
        MatchSpeed MatchSpeed = MatchSpeed::MatchSpeed1;
    };

    explicit ExampleLeague(std::shared_ptr<ExampleLeagueDefinition> definition);

    std::shared_ptr<ProgressData> SaveData;

    void SetDefaults() override;
    void SetupChampionship() override;
    void MatchPrepare() override;
    void OnRoundComplete() override;
    /// Wins the next four rounds.
    void ForceEnd() override;
    void SetChampMode(bool isNewGame) override;
    void Reset(bool partial) override;

    // Only records the wish. GetUserTeamId reads the seated team instead, so the two can differ
    // until SetupChampionship has run.
    void SetUserTeamId(int team) override { SaveData->TeamSelection.SelectedTeamId = team; }
    int GetUserTeamId() const override { return GetTeamId(Championship::kUserTeamIndex); }
    int GetNumberOfTeams() const override { return static_cast<int>(SaveData->Teams.size()); }
    int GetTeamId(int index) const override;
    ChampionshipTeam* GetChampionshipTeamById(int teamId) override;

    Fixture* GetUserFixture() const override { return GetFixture(Championship::kUserMatchResult); }
    /// From 0 up, a fixture of the current round; -1 the user's; from -2 down, the others.
    Fixture* GetFixture(int index) const override;
    // Returns an address inside the league's own fixtures, so callers change the stored fixture
    // directly and do not own it.
    Fixture* GetFixture(int round, int row) const override {
        return &SaveData->League->GetFixture(round, row);
    }
    int GetNumberOfFixturesForRound(int round) const override {
        return SaveData->League->GetFixturesForRound(round);
    }
    // There is a single table, so the group number makes no difference.
    LeagueBase* GetLeague(int /*group*/) const override { return &SaveData->League->LeagueTable; }
    int GetNumberOfGroups() const override { return 1; }
    int GetNumberOfRounds() const override { return SaveData->League->GetNumberOfRounds(); }
    int GetChampStage() const override { return SaveData->ChampStatus; }
    RoundType GetCurrentRoundType() override;
    bool DidWin() override;

    bool Load(const FileName& filename) override;
    bool Save(const FileName& filename) override;
    bool Delete(const FileName& filename) override;
    // Load calls this once the new progress is in place, so it works on the loaded league and not
    // on the one before.
    void OnLoaded() override { SaveData->League->OnLoaded(); }

private:
    void InitChampionship(bool fullReset);
    /// One of the starting teams that the first `taken` entrants have left.
    int DrawTeam(int taken) const;
    void PassRoundsWithoutUser();
    std::filesystem::path PathOf(const FileName& filename) const;

    std::shared_ptr<ExampleLeagueDefinition> _definition;
    // Position of the user's fixture within the current round, or -1 if there is none.
    int _myMatchIndex = -1;
    std::vector<int> _otherMatches;
};

}  // namespace Championship::Example
