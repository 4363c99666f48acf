#pragma once

#include <array>
#include <functional>
#include <memory>

#include "competitions/framework/championship_basics.h"

namespace Championship {

class ChampionshipData;

/// One side of a fixture.
class FixtureResultTeam {
public:
    static constexpr int kNoTeam = -1;
    static constexpr int kDefaultRank = 5;

    virtual ~FixtureResultTeam() = default;

    int TeamId = kNoTeam;
    int Rank = kDefaultRank;  ///< its strength in the plain simulation
    int Score = 0;

    /// Keeps the rank.
    virtual void Reset();
    virtual void ClearScore() { Score = 0; }
    /// For sports whose score is made of several counts.
    virtual void CalculateScore() {}
};

/// The score of a match that the user played.
struct MatchUserResult {
    enum UserResultTeams { User, Other, kNumberOfTeams };
    struct UserResultTeam {
        int Score = 0;
    };

    virtual ~MatchUserResult() = default;

    std::array<UserResultTeam, kNumberOfTeams> Teams;
};

/// One match of a competition. The first side is at home.
class Fixture {
public:
    enum FixtureStatus { Unplayed, Played, PreEmpted };

    /// Without sides, for loading.
    Fixture() = default;
    explicit Fixture(const ChampionshipData& definition);
    virtual ~Fixture() = default;

    int Status = Unplayed;
    YourTeamInMatch YourTeam = YourTeamInMatch::None;
    int Round = 0;
    MatchSpeed Speed = MatchSpeed::MatchSpeed1;
    bool ResultRequired = false;  ///< a level score does not end it
    std::array<std::shared_ptr<FixtureResultTeam>, 2> Teams;
    /// A further test of whether the score may stand. Not saved.
    std::function<bool(const Fixture&)> CanFixtureEndCallback;

    FixtureResultTeam& HomeTeam() const { return *Teams[0]; }
    FixtureResultTeam& AwayTeam() const { return *Teams[1]; }
    int HomeTeamId() const { return HomeTeam().TeamId; }
    int AwayTeamId() const { return AwayTeam().TeamId; }
    void SetTeamIds(int home, int away);
    /// The away side after a draw.
    FixtureResultTeam& Winner() const { return IsHomeWin() ? HomeTeam() : AwayTeam(); }
    FixtureResultTeam& Loser() const { return IsHomeWin() ? AwayTeam() : HomeTeam(); }
    int WinnerId() const { return Winner().TeamId; }
    int LoserId() const { return Loser().TeamId; }

    bool IsPlayed() const { return Status == Played; }
    bool IsUnplayed() const { return Status == Unplayed; }
    bool IsPreEmpted() const { return Status == PreEmpted; }
    void SetPlayed(bool played) { Status = played ? Played : Unplayed; }
    void SetPreEmpted() { Status = PreEmpted; }

    bool IsTeamPlaying(int teamId) const {
        return teamId == HomeTeamId() || teamId == AwayTeamId();
    }
    bool IsDraw() const { return HomeTeam().Score == AwayTeam().Score; }
    bool IsHomeWin() const { return HomeTeam().Score > AwayTeam().Score; }
    bool IsAwayWin() const { return HomeTeam().Score < AwayTeam().Score; }
    bool IsWinnerRequired() const { return ResultRequired; }
    void SetWinnerRequired(bool required) { ResultRequired = required; }
    bool IsYourTeamPlaying() const { return YourTeam != YourTeamInMatch::None; }
    bool IsMatchFirstTeamYours() const { return YourTeam == YourTeamInMatch::First; }

    /// False, with the scores written but the fixture unplayed, if they cannot end it. A fixture
    /// that is not the user's is simulated instead.
    virtual bool SetYourMatchResult(const MatchUserResult& result);
    virtual void Simulate();
    virtual bool CanEnd() const;
    virtual void CalculateScore();
    virtual void Reset();

private:
    void BreakTie();
};

}  // namespace Championship
