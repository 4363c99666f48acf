#pragma once

#include <memory>
#include <span>

#include "competitions/framework/saved_progress.h"
#include "competitions/picked_team_mode.h"
#include "competitions/playoffs/play_off_mode_definition.h"
#include "competitions/stages/knockout_stage.h"

namespace Championship {

/// Sixteen teams in two divisions of eight, in best-of series: two rounds inside each division,
/// the division finals, and a final between the two champions. The user's division is of his
/// team's type, the other of the type his group pairs it with. Once he is out the rest is played
/// at once.
class PlayOffMode : public PickedTeamMode {
public:
    static constexpr int kDivisionCount = 2;
    static constexpr int kTeamsPerDivision = 8;
    static constexpr int kQualifiersPerGroup = 2;
    static constexpr int kKnockoutFirstStage = 1;
    static constexpr int kKnockoutFirstRound = 1;
    static constexpr int kMaximumLegsPerRound = 7;
    static constexpr int kDefaultLegsPerTie = 3;
    static constexpr int kMaxMatchesPerRound = 8;
    static constexpr int kNumberOfTeams = 16;
    static constexpr int kNumberOfSeededTeams = 8;

    enum class PlayoffResult {
        None = -1,
        Won,
        KnockedOutRound1,
        KnockedOutRound2,
        KnockedOutRound3,
        KnockedOutRound4,
        LostFinal,
    };

    struct ProgressData : PickedTeamProgress {
        std::shared_ptr<KnockoutStage> Knockout;
        PlayoffResult HumanResult = PlayoffResult::None;
        int LegsPerTie = kDefaultLegsPerTie;

        ProgressData() { InitialiseToDefaults(nullptr); }
        void InitialiseToDefaults(Engine::Component*) override;
    };

    explicit PlayOffMode(std::shared_ptr<PlayOffModeDefinition> definition);

    ProgressData* SaveData() const { return _progress.Data(); }
    PickedTeamProgress* Progress() const override { return SaveData(); }

    void SetupChampionship() override;
    void MatchPrepare() override;
    void OnRoundComplete() override;

    Fixture* GetFixture(int round, int row) const override;
    using PickedTeamMode::GetFixture;
    int GetNumberOfFixturesForRound(int round) const override;
    int GetNumberOfRounds() const override;
    LeagueBase* GetLeague(int /*group*/) const override { return nullptr; }
    int GetNumberOfGroups() const override { return kDivisionCount; }
    bool IsKnockoutRound(int /*round*/) const override { return true; }
    int GetFinalPosition() const override;
    StandingsType GetStandingsType() const override { return StandingsType::Knockout; }
    Shell::ActiveMode::Kind GetModeKind() const override {
        return Shell::ActiveMode::Kind::PlayOffs;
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
    int GetLegsPerTie() const { return SaveData() ? SaveData()->LegsPerTie : kDefaultLegsPerTie; }
    /// In the final only, and only for a game that can decide it.
    bool IsImportantMatchForTeam(int teamId) const;
    MatchRules GetMatchRules(int humanTeamId) const override;
    bool IsTeamInEasternDivision(int teamId) const;
    bool IsTeamInWesternDivision(int teamId) const { return !IsTeamInEasternDivision(teamId); }
    int GetUserGroup() const { return GetGroupForTeam(GetUserTeamId()); }
    int GetGroupForTeam(int teamId) const { return GetTeamIndexById(teamId) / kTeamsPerDivision; }
    int GetNumberOfQualifiers(int /*group*/) const { return kQualifiersPerGroup; }
    bool IsCupFinal() const { return false; }

    /// Two different slots of a division, once for each seed asked for. Nothing uses it.
    static void GetRandomSeededTeamIndices(int seededTeamsPerGroup, int* seededTeams) {
        DrawSeededSlots(kTeamsPerDivision, seededTeamsPerGroup, seededTeams);
    }
    /// A team of the source that is not yet assigned; 0 if there is none.
    static int GetRandomUnusedTeam(std::span<const int> assignedTeams, int totalTeamsInTournament,
                                   std::span<const int> sourceTeams);

protected:
    void ClearResult() override { SaveData()->HumanResult = PlayoffResult::None; }
    void ResetStages() override {
        if (SaveData()->Knockout) SaveData()->Knockout->Reset();
    }
    int CurrentFixtureCount() const override;
    Fixture* CurrentFixture(int index) const override;

private:
    const PlayOffModeDefinition* PlayOffDefinition() const;
    void SetupTeams();
    /// Fills slots `first` to `first + 7` from the candidates, slot by slot.
    void FillDivision(int first, std::vector<int> candidates);
    /// Sets the user's result once he is out. True if he has just been knocked out.
    bool NoteUserOut();

    SavedProgress<ProgressData> _progress{std::make_shared<ProgressData>()};
};

}  // namespace Championship
