#include "backend/server/competitions/catalogue.h"

#include <algorithm>
#include <set>

#include "backend/content/content_node.h"
#include "backend/core/token.h"
#include "backend/economy/catalogue.h"
#include "backend/server/user_files.h"

namespace Backend {

namespace {

using Definition = CompetitionDefinition;

/// `ranks: [first, last]`, both places of the group.
void ReadBand(const ContentNode& node, const Definition& competition, Definition::Band& band) {
    band.id = node.Required("id").Text();
    const auto& ranks = node.Required("ranks").Children();
    if (ranks.size() != 2) node.Fail("ranks are [first, last]");
    band.first = ranks[0].Count();
    band.last = ranks[1].Count(0, band.first);
    if (band.last >= competition.leagueSize) node.Fail("the group has fewer places");
}

}  // namespace

CompetitionDefinition CompetitionDefinition::Read(const ContentNode& node,
                                                  const Catalogue& catalogue) {
    Definition competition;
    competition.id = node.Required("id").Text();
    competition.firstPeriod = node.Required("firstPeriod").Time();
    competition.periodSeconds = node.Required("period").Duration();
    competition.gapSeconds = node["gap"].Duration();
    if (competition.periodSeconds <= 0) node["period"].Fail("a period needs a length");
    competition.tiers = node.Required("tiers").Count(1, 1);
    competition.leagueSize = node.Required("leagueSize").Count(2, 2);
    competition.opponentsListed = node["opponentsListed"].Count(3, 2);
    competition.countryCode = node["country"]["code"].Text();
    competition.countryName = node["country"]["name"].Text();
    competition.profanityPattern = node["profanity"].Text();
    const ContentNode& ratings = node["ratings"];
    competition.firstRating = ratings["first"].Count(competition.firstRating);
    competition.ratingPerTier = ratings["perTier"].Count(competition.ratingPerTier);
    competition.experiencedRating = ratings["experienced"].Count(competition.experiencedRating);

    for (const ContentNode& band : node["tierChanges"].Children()) {
        TierChange& change = competition.tierChanges.emplace_back();
        ReadBand(band, competition, change);
        change.change = band.Required("change").Integer();
    }
    for (const ContentNode& band : node["rewards"].Children()) {
        Reward& reward = competition.rewards.emplace_back();
        ReadBand(band, competition, reward);
        reward.bundle = band["bundle"].Text();
        reward.pack = band["pack"].Text();
        const BundleDefinition* bundle = WithId(catalogue.bundles, reward.bundle);
        if (!reward.bundle.empty() && !bundle) band["bundle"].Fail("there is no such bundle");
        if (bundle && !std::ranges::all_of(bundle->entries, [](const Grant& grant) {
                return grant.type == Grant::Type::Currency;
            }))
            band["bundle"].Fail("a league reward pays currencies only");
    }

    const ContentNode& message = node.Required("message");
    competition.messageLifetime = message.Required("lasts").Duration();
    competition.messageText = message.Required("text").Text();
    competition.tierChangeText = message.Required("tierChange").Text();
    competition.rewardText = message.Required("reward").Text();

    std::set<std::string> ids;
    for (const ContentNode& person : node.Required("users").Children()) {
        ComputerUser& user = competition.users.emplace_back();
        user.id = person.Required("id").Text();
        if (!IsSafeUserId(user.id) || !ids.insert(user.id).second)
            person["id"].Fail("a user id is one plain name, used once");
        user.name = person.Required("name").Text();
        user.country = person.Required("country").Text();
        user.strength = person["strength"].Integer();
        user.pace = person.Required("pace").Real();
        constexpr double kMostGamesADay = 1440;
        if (user.pace <= 0 || user.pace > kMostGamesADay)
            person["pace"].Fail("a pace is more than 0 and at most 1440 games a day");
        user.homeKit = person.Required("homeKit").Text();
        user.awayKit = person.Required("awayKit").Text();
        user.stadium = person.Required("stadium").Text();
    }
    if (std::ssize(competition.users) < competition.leagueSize - 1)
        node["users"].Fail("too few users to fill a group");
    return competition;
}

}  // namespace Backend
