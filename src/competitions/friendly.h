#pragma once

#include <memory>

class HockeyTeamData;

/// A match of the user's club outside any competition.
struct Friendly {
    static constexpr const char* kInternalName = "friendly";

    /// The clubs of the user's tier come in turn, at home and away by turns. It stays the same
    /// until a match has been played to its end: one that was quit is still the next.
    static Friendly Next();

    std::shared_ptr<HockeyTeamData> opponent;
    bool userIsHome = true;
};
