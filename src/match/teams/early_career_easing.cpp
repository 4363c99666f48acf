/*
 * Works out how much help a user gets early in his franchise career, from the count of completed
 * matches, live values and the current score.
 */
#include "match/teams/early_career_easing.h"

#include "engine/core/per_application.h"
#include "match/live_values.h"
#include "match/teams/team.h"

namespace HockeyBase {
namespace {

constexpr std::array kFactorKeys{"attributeAdjustFactorMatch1", "attributeAdjustFactorMatch2",
                                 "attributeAdjustFactorMatch3", "attributeAdjustFactorMatch4"};

struct Career {
    std::optional<int> franchiseMatchesCompleted;
};

}  // namespace

std::optional<int>& EarlyCareerEasing::FranchiseMatchesCompleted() {
    return Engine::PerApplication<Career>().franchiseMatchesCompleted;
}

std::optional<EarlyCareerEasing> EarlyCareerEasing::ForThisMatch() {
    const std::optional<int> completed = FranchiseMatchesCompleted();
    // The count picks the key: 0 takes the first and 3 the last, while 4 or more gets no help.
    if (!completed || *completed >= std::ssize(kFactorKeys)) return std::nullopt;
    return EarlyCareerEasing{LiveHundredths(kFactorKeys.at(*completed), 100),
                             LiveHundredths("attributeAdjustFactorReduction", 25)};
}

float EarlyCareerEasing::MultiplierFor(const Team& team) const {
    const int lead = team.score - team.OpposingTeam()->score;
    // The lead is turned to the user's view, so both teams get the same multiplier.
    const int usersLead = team.humanControl ? lead : -lead;
    // With a multiplier of 0.6 and a rate of 0.25, a lead of two goals gives 0.8.
    return Engine::Lerp(multiplier, 1.0f, reductionRate * static_cast<float>(usersLead));
}

}  // namespace HockeyBase
