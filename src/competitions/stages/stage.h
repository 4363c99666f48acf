#pragma once

#include <span>
#include <vector>

namespace Championship {

class Fixture;

/// One part of a competition: a league, a set of groups or a bracket. Rounds count from 0.
class Stage {
public:
    /// For `IsTeamInRound` in a bracket.
    static constexpr int kCurrentRound = -1;

    virtual ~Stage() = default;

    virtual int GetNumberOfRounds() const = 0;
    /// The round to be played next; negative before the stage has begun.
    virtual int GetCurrentRound() const = 0;
    virtual int GetFixturesForRound(int round) const = 0;
    virtual Fixture& GetFixture(int round, int index) const = 0;

    virtual bool HasStarted() const { return GetCurrentRound() >= 0; }
    /// Also true of a stage that has not begun.
    virtual bool HasEnded() const {
        return !HasStarted() || GetCurrentRound() >= GetNumberOfRounds();
    }
    virtual bool IsTeamStillIn(int teamId) const = 0;
    virtual bool IsTeamInRound(int teamId, int round) const = 0;
    /// The teams that go through, best first.
    virtual std::vector<int> GetFinishingTeams() const = 0;

    virtual void SetStartingTeams(std::span<const int> teamIds) = 0;
    /// Simulates what is unplayed in the current round, and moves on.
    virtual void OnRoundComplete() = 0;
    virtual void Reset() = 0;
    /// Rebuilds what the save does not hold.
    virtual void OnLoaded() = 0;

protected:
    bool IsRunning() const { return HasStarted() && !HasEnded(); }
    bool GoesThrough(int teamId) const;
    /// The team's fixture in a round, or null.
    Fixture* FindFixture(int teamId, int round) const;
};

}  // namespace Championship
