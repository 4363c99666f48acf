#pragma once

#include <optional>

namespace HockeyBase {

class Team;

/// The help that a user gets in his first four franchise matches: a multiplier that drifts back to
/// 1 with every goal that he leads by.
struct EarlyCareerEasing {
    /// How many matches the user has completed, while he plays in the franchise league; otherwise
    /// nothing. Whoever starts a match sets it.
    static std::optional<int>& FranchiseMatchesCompleted();
    /// From the live values; nothing when no help is due.
    static std::optional<EarlyCareerEasing> ForThisMatch();

    float multiplier = 1.0f;
    float reductionRate = 0.25f;  ///< of the multiplier's distance from 1, for each goal

    float MultiplierFor(const Team& team) const;
};

}  // namespace HockeyBase
