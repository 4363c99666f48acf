#pragma once

#include "competitions/framework/fixture.h"

namespace Championship {

class HockeyResultTeam : public FixtureResultTeam {};

struct HockeyMatchUserResult : MatchUserResult {
    bool Overtime = false;
};

/// A fixture that always has a winner.
class HockeyFixture : public Fixture {
public:
    using Fixture::Fixture;

    bool Overtime = false;  ///< decided in overtime or by a shootout
    bool Shootout = false;  ///< stored, and never set

    bool SetYourMatchResult(const MatchUserResult& result) override;
    /// By the two teams' averages, as the active competition knows them.
    void Simulate() override;
};

}  // namespace Championship
