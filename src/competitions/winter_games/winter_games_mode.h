#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competitions/framework/saved_progress.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/picked_team_mode.h"
#include "competitions/stages/group_stage.h"
#include "competitions/stages/knockout_stage.h"
#include "competitions/winter_games/winter_games_league_team.h"
#include "competitions/winter_games/winter_games_mode_definition.h"

namespace Championship {

/// Twelve national teams in three groups of four. The four best of all twelve go straight to the
/// quarter-finals, the other eight play a qualifying round for the other four places; then come
/// single-game semi-finals, a game for third place and the final, for medals.
class WinterGamesMode : public PickedTeamMode {
public:
    static constexpr int kGroupCount = 3;
    static constexpr int kTeamsPerGroup = 4;
    static constexpr int kQualifiersPerGroup = 1;
    static constexpr int kTotalAutoQualifiers = 4;
    static constexpr int kQualificationRound = 3;
    static constexpr int kKnockoutFirstRound = 4;
    static constexpr int kGroupRound1Stage = 1;
    static constexpr int kGroupRound2Stage = 2;
    static constexpr int kGroupRound3Stage = 3;
    static constexpr int kQualificationStage = 4;
    static constexpr int kKnockoutFirstStage = 5;
    static constexpr int kKnockoutQuarterFinalStage = 5;
    static constexpr int kKnockoutSemiFinalStage = 6;
    static constexpr int kKnockoutThirdPlacePlayoffStage = 7;
    static constexpr int kKnockoutFinalStage = 8;
    static constexpr int kGroupMatchesPerRound = 2;
    static constexpr int kMaxMatchesPerRound = 6;
    static constexpr int kNumberOfTeams = 12;
    static constexpr int kNumberOfQualifierMatches = 4;
    static constexpr int kNumberOfRounds = 8;

    enum class WinterGamesResult {
        None = -1,
        Gold,
        KnockedOutQualifyingRound,
        KnockedOutQF,
        Lost3rdPlacePlayoff,
        Bronze,
        Silver,
    };

    using Groups = GroupStage<WinterGamesLeagueTeam>;

    struct ProgressData : PickedTeamProgress {
        std::shared_ptr<Groups> GroupStage;
        std::vector<std::shared_ptr<HockeyFixture>> Qualifiers;
        std::shared_ptr<KnockoutStage> Knockout;
        WinterGamesResult HumanResult = WinterGamesResult::None;

        ProgressData() { InitialiseToDefaults(nullptr); }
        void InitialiseToDefaults(Engine::Component*) override;
    };

    explicit WinterGamesMode(std::shared_ptr<WinterGamesModeDefinition> definition);

    ProgressData* SaveData() const { return _progress.Data(); }
    PickedTeamProgress* Progress() const override { return SaveData(); }

    void SetupChampionship() override;
    void MatchPrepare() override;
    void OnRoundComplete() override;
    void SetChampMode(bool isNewGame) override;

    Fixture* GetFixture(int round, int row) const override;
    using PickedTeamMode::GetFixture;
    int GetNumberOfFixturesForRound(int round) const override;
    int GetNumberOfRounds() const override { return kNumberOfRounds; }
    /// The three groups, then from 3 a table of all twelve, made afresh.
    LeagueBase* GetLeague(int group) const override;
    int GetNumberOfGroups() const override { return kGroupCount + 1; }
    bool IsKnockoutRound(int round) const override { return round > kQualificationRound; }
    int GetFinalPosition() const override;
    StandingsType GetStandingsType() const override;
    Shell::ActiveMode::Kind GetModeKind() const override {
        return Shell::ActiveMode::Kind::WinterGames;
    }
    std::string GetLeagueName(int group, std::string_view term) const override;
    std::string GetRoundName(int round) const override;

    bool Load(const FileName& filename) override { return _progress.Load(*this, filename); }
    bool Save(const FileName& /*filename*/) override {
        return !_progress.IsStored() || _progress.Save();
    }
    bool Delete(const FileName& /*filename*/) override {
        return !_progress.IsStored() || _progress.Delete();
    }
    void OnLoaded() override;

    KnockoutStage* GetKnockout() const override {
        return SaveData() ? SaveData()->Knockout.get() : nullptr;
    }
    Groups* GetGroupStage() const { return SaveData() ? SaveData()->GroupStage.get() : nullptr; }
    HockeyFixture* GetQualifier(int index) const;
    /// A random one of the definition's stadiums; none without a list.
    std::optional<std::string> GetStadiumOverride() const;
    bool IsImportantMatchForTeam(int teamId) const;
    MatchRules GetMatchRules(int humanTeamId) const override;
    int GetNumberOfQualifiers(int group) const;
    /// Ranks all twelve, in a new table.
    std::unique_ptr<League> GetCombinedLeague() const;
    std::vector<int> GetCombinedLeagueTeams() const;
    static bool IsQualificationRound(int round) { return round == kQualificationRound; }
    static int GetKnockoutRound(int round) { return round - kKnockoutFirstRound; }
    bool IsCupFinal(bool endOfMatch) const;
    /// The place in the list of teams; 100 for one that is not in it.
    int GetSeedingRank(int teamId) const;
    int GetUserGroup() const { return GetGroupForTeam(GetUserTeamId()); }
    int GetGroupForTeam(int teamId) const { return GetTeamIndexById(teamId) / kTeamsPerGroup; }

    /// Two different slots of a group, once for each seed asked for. Nothing uses it.
    static void GetRandomSeededTeamIndices(int seededTeamsPerGroup, int* seededTeams) {
        DrawSeededSlots(kTeamsPerGroup, seededTeamsPerGroup, seededTeams);
    }

protected:
    void ClearResult() override { SaveData()->HumanResult = WinterGamesResult::None; }
    void ResetStages() override;
    int CurrentFixtureCount() const override;
    Fixture* CurrentFixture(int index) const override;

private:
    const WinterGamesModeDefinition* WinterDefinition() const;
    void SetupTeams();
    void MakeStages();
    void PassRound();
    /// Seeds the quarter-finals from the combined table, with the qualifiers' winners or gaps.
    void SeedKnockout(bool withQualifierWinners);
    bool CompleteKnockoutRound();

    SavedProgress<ProgressData> _progress{std::make_shared<ProgressData>()};
    int _numberOfPreferredEntrants = kNumberOfTeams;
    mutable std::unique_ptr<League> _combined;  ///< what `GetLeague(3)` last gave
};

}  // namespace Championship
