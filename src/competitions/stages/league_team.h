#pragma once

namespace Championship {

class Fixture;

/// One row of a league table.
class LeagueTeam {
public:
    static constexpr int kDefaultPointsWin = 3, kDefaultPointsDraw = 1, kDefaultPointsLose = 0;

    virtual ~LeagueTeam() = default;

    int TeamId = 0;
    int Played = 0, Wins = 0, Draws = 0, Loss = 0;
    int For = 0, Against = 0, Difference = 0;
    int TieBreak = 0, BonusPoints = 0, TablePoints = 0;
    int Position = 0;  ///< from 0, as of the last sort

    int DisplayPosition() const { return Position + 1; }

    virtual void Reset();
    /// Ignores a fixture that has not been played.
    virtual void ApplyFixtureResult(const Fixture& fixture);
    virtual void CalculatePoints();
    virtual bool IsAboveTeam(const LeagueTeam& other) const;
    virtual int GetWinPoints() const { return kDefaultPointsWin; }
    virtual int GetDrawPoints() const { return kDefaultPointsDraw; }
    virtual int GetLosePoints() const { return kDefaultPointsLose; }

protected:
    /// Counts the match and its goals. False if this team is not in it.
    bool CountGoals(const Fixture& fixture);
    /// Counts the score as it stands, played or not.
    void CountResult(const Fixture& fixture);
};

/// A team's total over the legs of a knockout tie, the leg under way included.
class AggregateTeam : public LeagueTeam {
public:
    explicit AggregateTeam(int teamId) { TeamId = teamId; }

    void ApplyFixtureResult(const Fixture& fixture) override { CountResult(fixture); }
    bool IsAboveTeam(const LeagueTeam& other) const override;
};

}  // namespace Championship
