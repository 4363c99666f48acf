#pragma once

#include <memory>
#include <string>

#include "club/decks/transferable_deck.h"
#include "competitions/framework/saved_progress.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_fixture.h"
#include "online_competitions/competition_data.h"
#include "online_competitions/mode/online_deck.h"
#include "online_competitions/mode/online_mode_definition.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// The online league: one fixture at a time, against the next opponent whose uploaded team the
/// competitions client has fetched. The server keeps the table; the mode remembers which
/// competition and period it plays, the tier, the matches played, the next opponent and fixture,
/// and enough of an ended period to tell the user about it once.
class OnlineMode : public Championship::HockeyChampionshipBase {
public:
    static constexpr int kDummyOpponentId = 99987;
    using Opponent =
        std::shared_ptr<WexmoorPackages::RecurringLeaderboardsAndLeagues::LeagueOpponentData>;

    enum class CompetitionStatus { None, Waiting, InProgress, Ended };

    struct ProgressData : Tolvane::Cloud::CloudSaveData::IDataObject {
        int UserTeamId = 99997;
        int Tier = 0;
        CompetitionStatus Status = CompetitionStatus::None;  ///< stored, never changed
        int CompetitionsPlayed = 0;                          ///< stored, never changed
        int MatchesPlayed = 0;
        std::shared_ptr<OnlineDeck> UserDeck;
        std::optional<std::string> CompetitionId;
        std::optional<std::string> CompetitionInstanceId;  ///< the period; none once it ended
        std::optional<std::string> LastActiveInstanceId;
        int LastActiveTier = 0;
        int LastMatchesPlayed = 0;
        std::optional<std::string> LastPopupInstanceId;
        std::optional<std::string> NextOpponentOnlineId;  ///< written, not read
        std::shared_ptr<Club::TransferableDeck> NextOpponent;
        std::shared_ptr<Championship::HockeyFixture> NextFixture;

        void InitialiseToDefaults(Engine::Component*) override;
        int DisplayLevel() const { return Tier + 1; }
        /// Starts an instance afresh, archiving the one before if it was never closed.
        void SetUpCompetition(const std::string& competitionId, const std::string& instanceId);
    };

    explicit OnlineMode(std::shared_ptr<OnlineModeDefinition> definition);

    ProgressData* SaveData() const { return _progress.Data(); }
    const OnlineModeDefinition* Definition() const;

    void OnRoundComplete() override;
    void MatchPrepare() override {}
    void SetupChampionship() override {}
    void ForceEnd() override {}
    void SetUserTeamId(int) override {}
    void SetChampMode(bool) override {}
    void Reset(bool) override {}

    Championship::Fixture* GetUserFixture() const override;
    Championship::Fixture* GetFixture(int index) const override;
    Championship::Fixture* GetFixture(int round, int row) const override;
    Championship::LeagueBase* GetLeague(int) const override { return nullptr; }
    int GetUserTeamId() const override { return SaveData() ? SaveData()->UserTeamId : 99997; }
    int GetNumberOfTeams() const override { return _numberOfTeams; }
    int GetTeamId(int index) const override { return index == 0 ? GetUserTeamId() : -1; }
    int GetNumberOfGroups() const override { return 1; }
    int GetNumberOfFixturesForRound(int) const override { return 1; }
    int GetNumberOfRounds() const override;
    bool HasChampionshipEnded() const override { return false; }
    bool DidWin() override { return false; }
    int GetChampStage() const override { return 1; }
    /// The name of the tier the user plays in.
    std::string GetLeagueName(int group, std::string_view term) const override;
    bool Load(const FileName& filename) override { return _progress.Load(*this, filename); }
    bool Save(const FileName&) override { return !_progress.IsStored() || _progress.Save(); }
    bool Delete(const FileName&) override { return !_progress.IsStored() || _progress.Delete(); }

    std::shared_ptr<Club::ITeamData> GetOriginalTeamData(int teamId) const override;
    std::shared_ptr<Club::ITeamData> GetTeamData(int teamId) override;
    std::string GetTeamName(int teamId) override;
    Club::Deck* GetDeck() override;
    void SaveDeck() override;
    bool UsesContracts() const override { return false; }
    bool UsesInjuries() const override { return false; }
    bool UsesEnergy() const override { return true; }

    bool HasUserDeckBeenCreated() const;
    std::string GetLastCompetitionId() const;
    std::string GetCompetitionInstanceId() const;
    void SetNewCompetitionId(const std::string& competition, const std::string& instanceId);
    int GetDifficulty() const;
    std::optional<int> GetModeDifficulty() const override { return GetDifficulty(); }
    int GetReportedLeagueLevel() const override { return SaveData() ? SaveData()->Tier : 0; }
    Shell::ActiveMode::Kind GetModeKind() const override {
        return Shell::ActiveMode::Kind::OnlineLeague;
    }
    bool HasLastTournamentEnded() const;
    void SetTournamentEnded();
    bool ShouldShowTournamentEnded() const;
    void SetTournamentEndedPopupSeen();
    int CalculateLeaderboardScore(const Championship::Fixture& fixture) const;

    // The exchange of teams with other users.
    bool UploadUserTeam();
    /// Reads the record's bytes with the bounded reader and keeps them only if they make a team.
    bool ExtractDownloadedOpponent(const Opponent& opponentData);
    void FilterPlayerNames(Club::TransferableDeck& deck);
    std::shared_ptr<Club::HockeyTeamData> GetNextOpponentTeamData();
    /// The milliseconds between two clock readings, as the log reports a filter's cost.
    static int64_t ElapsedMilliseconds(Engine::DateTime start, Engine::DateTime end);

private:
    std::shared_ptr<Club::HockeyTeamData> OpponentTeamOf(Club::TransferableDeck& deck) const;
    /// The opponent's record from the client, if ready.
    Opponent ReadyOpponent() const;

    Championship::SavedProgress<ProgressData> _progress{std::make_shared<ProgressData>()};
    Opponent _opponentData;
    int _numberOfTeams = 1;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
