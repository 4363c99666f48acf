#pragma once

#include <memory>
#include <vector>

#include "club/decks/team_deck.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/championship_team.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/stages/knockout_stage.h"
#include "match/teams/team_data.h"
#include "sdk/core/data_object.h"

namespace Championship {

class HockeyChampionshipData;

/// What the play-offs and the winter games both keep. Each mode's own record holds these under
/// its own names, in its own order.
struct PickedTeamProgress : Tolvane::Cloud::CloudSaveData::IDataObject {
    std::vector<ChampionshipTeam> Teams;    ///< slot 0 is the user's team
    int Status = Championship::NotStarted;  ///< the round to play from 1; -1 once ended
    bool RewardClaimed = false;             ///< never read
    bool ResultSeen = false;                ///< the popup at the end has been shown
    MatchSpeed MatchSpeed = MatchSpeed::MatchSpeed1;
    ChampionshipManager::SelectionOneTeam Selection{Championship::kTeamIdRandom};
    int Difficulty = 1;  ///< of the computer's side, as the match loader reads it
    std::shared_ptr<Club::TeamDeck> UserDeck = std::make_shared<Club::TeamDeck>();
};

/// A tournament in which the user picks a team of the mode's list and plays its squad, without
/// contracts or injuries, and which ends in a knockout stage. Its fixtures of the current round
/// are found by index: from 0 any fixture, -1 the user's, and from -2 down the others in order.
class PickedTeamMode : public HockeyChampionshipBase {
public:
    using TeamType = HockeyBase::TeamData::TeamType;

    using HockeyChampionshipBase::HockeyChampionshipBase;

    /// Null until the mode has been loaded or given its defaults.
    virtual PickedTeamProgress* Progress() const = 0;

    // Teams.
    void SetUserTeamId(int teamId) override;
    int GetUserTeamId() const override { return GetTeamId(Championship::kUserTeamIndex); }
    int GetHumanTeamId() const { return GetUserTeamId(); }
    int GetNumberOfTeams() const override;
    int GetTeamId(int index) const override;
    ChampionshipTeam* GetChampionshipTeamById(int teamId) override;
    /// 0 if the team is not in it.
    int GetTeamIndexById(int teamId) const;
    void SetTeamID(int index, int teamId);
    ChampionshipTeam* GetTeam(int index);
    int GetTeamIDFromPoolIndex(int index) const { return GetEligibleTeamId(index); }
    TeamType GetTeamType(int teamId) const;

    // The choice made on the team screen.
    void SetSelTeamID(int teamId) { SetUserTeamId(teamId); }
    int GetSelTeamID() const;
    void SetSelSpeed(MatchSpeed speed);
    MatchSpeed GetSelSpeed() const;
    int GetDifficulty() const { return Progress() ? Progress()->Difficulty : 0; }
    std::optional<int> GetModeDifficulty() const override { return GetDifficulty(); }

    // Fixtures.
    Fixture* GetUserFixture() const override;
    Fixture* GetFixture(int index) const override { return GetMatchResult(index); }
    using HockeyChampionshipBase::GetFixture;
    Fixture* GetMatchResult(int mid) const;
    int GetMatchResultDisplayCount() const { return _matchResultDisplayCount; }

    /// Slot 0 a random team of the list, first speed and middle difficulty, not started.
    void SetDefaults() override;

    // Progress.
    /// Null until the mode has been set up or loaded.
    virtual KnockoutStage* GetKnockout() const = 0;
    /// The knockout's first finisher.
    int GetWinner() const;
    bool DidWin() override;
    /// From the final position once the mode has ended; a match before that.
    RoundType GetCurrentRoundType() override;
    bool IsTeamInFinal(int teamId) const;
    int GetChampStage() const override;
    bool HasChampionshipStarted() const override {
        return GetChampStage() != Championship::NotStarted;
    }
    bool IsNonMatchStage() const override {
        return !HasChampionshipStarted() || HasChampionshipEnded();
    }
    bool HasSeenTournamentEndedPopup() const { return Progress() && Progress()->ResultSeen; }
    /// Once; saves.
    void SetTournamentEndedPopupSeen();
    void SetChampMode(bool isNewGame) override {
        if (isNewGame) InitChampionship(true);
    }
    void Reset(bool partial) override { InitChampionship(!partial); }
    /// Wins the user's next two matches.
    void ForceEnd() override;
    /// Plays every round that is left.
    void SimulateRemainingMatches();
    /// Plays a whole run of this mode with the user winning every match, for testing.
    void SimulateTournament();
    void SimulateNextRound();

    // The user's squad.
    std::shared_ptr<ITeamData> GetTeamData(int teamId) override;
    Club::Deck* GetDeck() override;
    bool UsesContracts() const override { return false; }
    bool UsesInjuries() const override { return false; }
    bool UsesEnergy() const override { return true; }

protected:
    /// The user's result back to none, the teams' records cleared and every stage reset.
    void InitChampionship(bool fullReset);
    virtual void ClearResult() = 0;
    virtual void ResetStages() = 0;
    /// The current round's fixtures.
    virtual int CurrentFixtureCount() const = 0;
    virtual Fixture* CurrentFixture(int index) const = 0;
    const HockeyChampionshipData* Definition() const;
    /// Slot 0 takes a random team of the list when none is chosen.
    int RandomEligibleTeam() const;
    void ResetSlots(int count);
    /// Writes the sides, the round and the speed into a fixture of the round being prepared.
    void PrepareFixture(Fixture& fixture, int round, bool resultRequired) const;
    /// Gives the user's fixture a win, with one goal more if the first score may not stand.
    void RecordUserWin();
    /// Two different slots of a group of `groupSize`, drawn once for each seed asked for.
    static void DrawSeededSlots(int groupSize, int seededTeamsPerGroup, int* seededTeams);

    int _matchResultDisplayCount = 0;  ///< of the prepared round, for the results screen
};

}  // namespace Championship
