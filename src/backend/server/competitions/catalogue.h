#pragma once

#include <string>
#include <vector>

#include "backend/core/object.h"

namespace Backend {

class ContentNode;
struct Catalogue;

/// One recurring league as the maker sets it up: its periods, its tiers, what each place earns and
/// the computer-run users who fill every group besides the real user.
struct CompetitionDefinition {
    /// Places `first` to `last`, counted from 0.
    struct Band {
        std::string id;
        int32_t first = 0, last = 0;
    };
    struct TierChange : Band {
        int32_t change = 0;  ///< tiers; up is positive
    };
    struct Reward : Band {
        std::string bundle;  ///< of the catalogue: the currencies, paid when the message is read
        std::string pack;    ///< an item whose name begins with its kind; the game makes the pack
    };
    struct ComputerUser {
        std::string id, name, country;  ///< the country by its two-letter code
        int32_t strength = 0;           ///< points of rating above or below the tier's
        double pace = 1;                ///< games a day
        std::string homeKit, awayKit, stadium;
    };

    static CompetitionDefinition Read(const ContentNode& node, const Catalogue& catalogue);

    std::string id;
    Instant firstPeriod = 0;  ///< when period 0 began
    int32_t periodSeconds = 0, gapSeconds = 0;
    int32_t tiers = 1, leagueSize = 2;
    /// Opponents named in one answer, from the next game on.
    int32_t opponentsListed = 3;
    std::string countryCode, countryName;
    std::string profanityPattern;  ///< may be empty
    /// A computer-run user's rating: `firstRating` in tier 0, `ratingPerTier` more a tier, and
    /// `experiencedRating` more against an experienced user.
    int32_t firstRating = 50, ratingPerTier = 4, experiencedRating = 4;
    std::vector<TierChange> tierChanges;
    std::vector<Reward> rewards;
    int32_t messageLifetime = 0;
    /// "{place}", "{size}", "{tier}" and "{change}" stand for the user's own.
    std::string messageText, tierChangeText, rewardText;
    std::vector<ComputerUser> users;
};

}  // namespace Backend
