#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "competitions/framework/championship_team.h"
#include "competitions/franchise/franchise_league_definition.h"
#include "competitions/franchise/franchise_league_history.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/stages/league_stage.h"
#include "players/player_rating.h"
#include "sdk/core/data_object_manager.h"
#include "shell/user_team.h"

namespace Championship {

/// The career: a season of a round robin per level against clubs of the definition's list. The top
/// `NumberPromoted` go up: if the user's club is among them the level rises and the next league is
/// larger and of a higher tier; otherwise the level is played again without the promoted clubs.
/// There is no relegation, and no last season.
class FranchiseLeague : public HockeyChampionshipBase {
public:
    enum class FranchiseStatus {
        None,
        Created,
        NewSeason,
        SeasonReady,
        SeasonInProgress,
        SeasonEnded
    };

    struct ProgressData : Tolvane::Cloud::CloudSaveData::IDataObject {
        int UserTeamId = Shell::GameModeConstants::kUserTeamId;
        int Level = 0;                        ///< from 0
        std::vector<ChampionshipTeam> Teams;  ///< the user's first
        std::shared_ptr<LeagueStage<ClubLeagueTeam>> League;
        FranchiseStatus Status = FranchiseStatus::None;
        int SeasonsPlayed = 0;
        int Difficulty = 0;  ///< kept for the record; nothing reads it
        MatchSpeed MatchSpeed = MatchSpeed::MatchSpeed1;

        int DisplayLevel() const { return Level + 1; }
        void InitialiseToDefaults(Engine::Component*) override;
        /// New teams and a new league of one row per id.
        void SetUpSeason(const FranchiseLeagueDefinition& asset, std::span<const int> ids,
                         int timesToPlay);
    };

    explicit FranchiseLeague(std::shared_ptr<FranchiseLeagueDefinition> definition);

    std::shared_ptr<ProgressData> SaveData;
    FranchiseLeagueHistory History;

    // The championship's interface.
    void SetDefaults() override;
    void OnRoundComplete() override;
    void MatchPrepare() override;
    void SetupChampionship() override;
    /// Wins four rounds in a row.
    void ForceEnd() override;
    Fixture* GetUserFixture() const override;
    /// From 0 up, a fixture of the current round; -1 the user's; from -2 down, the others.
    Fixture* GetFixture(int index) const override;
    Fixture* GetFixture(int round, int row) const override;
    int GetNumberOfFixturesForRound(int round) const override;
    LeagueBase* GetLeague(int group) const override;
    /// The user's team is always `UserTeamId`.
    void SetUserTeamId(int) override {}
    int GetUserTeamId() const override { return GetTeamId(0); }
    int GetNumberOfTeams() const override { return _numberOfTeams; }
    int GetTeamId(int index) const override;
    ChampionshipTeam* GetChampionshipTeamById(int teamId) override;
    int GetNumberOfGroups() const override { return 1; }
    int GetNumberOfRounds() const override;
    bool HasChampionshipEnded() const override { return false; }
    bool DidWin() override { return false; }
    void SetChampMode(bool isNewGame) override;
    void Reset(bool partial) override;
    int GetChampStage() const override { return 0; }
    int GetRound() const override;
    bool IsNonMatchStage() const override;
    void OnLoaded() override;
    std::string GetLeagueName(int group, std::string_view term) const override;
    bool Load(const FileName& filename) override;
    bool Save(const FileName& filename) override;
    bool Delete(const FileName& filename) override;
    RoundType GetCurrentRoundType() override;

    // The hockey layer's.
    std::shared_ptr<ITeamData> GetOriginalTeamData(int teamId) const override;
    std::shared_ptr<ITeamData> GetTeamData(int teamId) override;
    std::string GetTeamName(int teamId) override;
    Club::Deck* GetDeck() override;
    void SaveDeck() override;

    /// Picks the level's clubs, `includeTeams` first and none of `excludeTeams`, and draws the
    /// fixtures. Rounds in which the user rests are played out at once.
    void SetUpSeasonForLevel(int level, std::span<const int> includeTeams,
                             std::span<const int> excludeTeams);
    int GetNumberOfPromotedTeams() const;
    /// In the season's last round: the team is in a promotion place and cannot be caught.
    bool IsImportantMatchForTeam(int teamId) const;
    MatchRules GetMatchRules(int humanTeamId) const override;
    /// Null without a table.
    ClubLeagueTeam* GetUserLeagueTeam() const;
    /// The table's leader; -1 without one.
    int GetWinner() const;
    int GetMatchPlayCount() const { return _matchCount; }
    /// Writes a side of a fixture before its match.
    static void PreMatchStore(FixtureResultTeam& res, int team, int rank);
    int GetLevel() const { return SaveData->Level; }
    int GetReportedLeagueLevel() const override { return SaveData ? SaveData->Level : 0; }
    Shell::ActiveMode::Kind GetModeKind() const override {
        return Shell::ActiveMode::Kind::FranchiseLeague;
    }
    FranchiseStatus GetStatus() const { return SaveData->Status; }
    const FranchiseLeagueDefinition& Definition() const { return *_definition; }

private:
    void InitChampionship(bool fullReset);
    void CheckLeagueTrophy();
    void LogSeasonHistory();
    void ProcessEndOfSeason();
    /// False without a league.
    bool UserPlaysInCurrentRound() const;

    std::shared_ptr<FranchiseLeagueDefinition> _definition;
    int _numberOfTeams = 0;
    int _timesToPlay = 2;
    Tolvane::Cloud::CloudSaveData::DataObjectManager::MetaData _saveDataMeta;
    int _matchCount = 0;
    int _myMatchIndex = -1;
    std::vector<int> _otherMatches;
};

}  // namespace Championship
