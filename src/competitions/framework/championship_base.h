#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "competitions/framework/championship_data.h"

namespace Championship {

class ChampionshipTeam;
class LeagueBase;

/// A mode's competition. It is never saved itself: each mode keeps its progress in a save class of
/// its own. Rounds count from 0.
class ChampionshipBase {
public:
    using FileName = std::optional<std::string>;
    enum class RoundType {
        Match,
        ChampionshipWon,
        ChampionshipLost,
        KnockedOutGroup,
        KnockedOutQuarterFinal,
        KnockedOutSemiFinal,
        KnockedOutFinal,
        WonFinal,
        SeasonEnded,
        CareerContractOffers,
        CareerInternationalCallup,
        ChampionshipEnded,
    };

    explicit ChampionshipBase(std::shared_ptr<ChampionshipData> settings)
        : ChampionshipSettings(std::move(settings)) {}
    virtual ~ChampionshipBase() = default;

    std::shared_ptr<ChampionshipData> ChampionshipSettings;

    // Running it.
    virtual void SetDefaults() {}
    /// Builds the teams, stages and fixtures of a new run.
    virtual void SetupChampionship() = 0;
    /// Fills in the fixtures of the round that comes next.
    virtual void MatchPrepare() = 0;
    /// Simulates the round's other fixtures, updates the tables and moves on.
    virtual void OnRoundComplete() = 0;
    virtual void ForceEnd() = 0;
    virtual void SetChampMode(bool isNewGame) = 0;
    virtual void Reset(bool partial) = 0;

    // Teams.
    virtual void SetUserTeamId(int team) = 0;
    virtual void SetPlayNowOpponentTeamId(int /*team*/) {}
    virtual int GetUserTeamId() const = 0;
    virtual int GetNumberOfTeams() const = 0;
    virtual int GetTeamId(int index) const = 0;
    virtual ChampionshipTeam* GetChampionshipTeamById(int /*teamId*/) { return nullptr; }
    virtual int GetNumberOfEligibleTeams() const;
    virtual int GetEligibleTeamId(int index) const;
    virtual std::shared_ptr<ITeamData> GetEligibleTeamById(int teamId) const;

    // Fixtures and tables.
    /// Null if the user has none to play.
    virtual Fixture* GetUserFixture() const = 0;
    virtual Fixture* GetFixture(int index) const = 0;
    virtual Fixture* GetFixture(int round, int row) const = 0;
    virtual int GetNumberOfFixturesForRound(int round) const = 0;
    virtual LeagueBase* GetLeague(int group) const = 0;
    virtual int GetNumberOfGroups() const = 0;

    // Progress.
    /// A `ChampionshipStatus`.
    virtual int GetChampStage() const = 0;
    virtual int GetNumberOfRounds() const = 0;
    /// 0 before the first round and after the last.
    virtual int GetRound() const;
    virtual bool IsKnockoutRound(int /*round*/) const { return false; }
    virtual int GetKnockoutRoundIndex(int /*round*/) const { return 0; }
    virtual int GetKnockoutRoundType(int round) const { return GetKnockoutRoundIndex(round); }
    virtual bool HasRoundBeenPlayed(int round) const;
    virtual bool HasChampionshipStarted() const { return true; }
    virtual bool HasChampionshipEnded() const { return GetChampStage() == Finished; }
    virtual bool IsNonMatchStage() const { return HasChampionshipEnded(); }
    virtual bool DidWin() = 0;
    virtual RoundType GetCurrentRoundType();
    /// The user's place in the first table, from 0; -1 until the end.
    virtual int GetFinalPosition() const;
    /// A side's strength, for fixtures that have no better model.
    virtual int GetRank(int teamId) const;

    // Names.
    virtual ChampionshipData* GetSettings() const { return ChampionshipSettings.get(); }
    virtual std::string GetDisplayName() const;
    virtual std::string GetInternalName() const;
    /// A group's name, in the words of `term` where a mode has words for it; an empty term asks
    /// for the mode's own.
    virtual std::string GetLeagueName(int /*group*/, std::string_view /*term*/) const {
        return GetDisplayName();
    }
    virtual std::string GetRoundName(int round) const;

    // Storage. Without a name these use the settings' `SaveFileName`; each is false if it failed.
    virtual bool Load(const FileName& filename) = 0;
    virtual bool Save(const FileName& filename) = 0;
    virtual bool Delete(const FileName& filename) = 0;
    /// Rebuilds what the save does not hold.
    virtual void OnLoaded() {}
};

}  // namespace Championship
