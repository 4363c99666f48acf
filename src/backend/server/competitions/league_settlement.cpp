// The end of a league period: the tier changes and rewards by place that the configuration
// announces, and settling a period by them.

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/community/inbox.h"
#include "backend/content/content.h"
#include "backend/server/competitions/league.h"

namespace Backend {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kRewardMessage = "__rcrReward";

// Goes on after the inserted value, so a value that contains the name is not replaced again. The
// name must not be empty, as it would then be found at every place without end.
std::string Replace(std::string text, std::string_view name, const std::string& value) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), value), at += value.size();
    return text;
}

/// Standard base64, for the filter pattern.
std::string Base64(std::string_view text) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string result;
    uint32_t pending = 0;
    int bits = 0;
    for (const char byte : text) {
        // The cast keeps a byte above 127 from spreading its sign over the bits that wait. Old
        // bits leave at the top without harm, as at most 12 are needed at once.
        pending = pending << 8 | static_cast<uint8_t>(byte);
        for (bits += 8; bits >= 6; bits -= 6) result += kDigits[pending >> (bits - 6) & 63];
    }
    // Fills the last digit with zero bits. "M" is 01001101: 010011 gives T, the remaining 01
    // becomes 010000 and gives Q, and padding makes it "TQ==".
    if (bits > 0) result += kDigits[pending << (6 - bits) & 63];
    while (result.size() % 4 != 0) result += '=';
    return result;
}

// Both ends of a band belong to it and places count from 0, so a band from 0 to 2 covers the first
// three. If bands overlap the first one listed wins; a place in none gives null.
template <class Band>
const Band* BandFor(const std::vector<Band>& bands, int32_t place) {
    const auto found = std::ranges::find_if(
        bands, [place](const Band& band) { return band.first <= place && place <= band.last; });
    return found == bands.end() ? nullptr : &*found;
}

// A bundle that the catalogue does not know adds no currency, and an empty pack adds no item, so
// the contents may be an empty list.
Json RewardOf(const Catalogue& catalogue, const CompetitionDefinition::Reward& reward) {
    auto contents = Json::array();
    if (const BundleDefinition* bundle = WithId(catalogue.bundles, reward.bundle)) {
        for (const Grant& grant : bundle->entries)
            contents.push_back({{"Type", "Currency"}, {"ID", grant.id}, {"Amount", grant.amount}});
    }
    if (!reward.pack.empty())
        contents.push_back({{"Type", "Item"}, {"ID", reward.pack}, {"Amount", 1}});
    return {{"Version", 3}, {"Contents", contents}};
}

}  // namespace

// Only reads: it forms no entry, so asking for the configuration does not put the user in a group.
Json League::Configuration() const {
    const Instant now = _call.context.Now();
    const LeaguePeriod current = Current();
    const Content& content = _call.context.content;
    auto tierChanges = Json::array(), rewards = Json::array(), played = Json::array();
    for (const auto& band : _competition.tierChanges) {
        tierChanges.push_back({{"Identifier", band.id},
                               {"StartRank", band.first},
                               {"EndRank", band.last},
                               {"ChangeAmount", band.change}});
    }
    for (const auto& band : _competition.rewards) {
        rewards.push_back({{"Identifier", band.id},
                           {"StartRank", band.first},
                           {"EndRank", band.last},
                           {"Reward", RewardOf(content.catalogue, band)}});
    }
    // Lists only the periods with a counted game; an entry that was formed but never played is
    // left out.
    for (const Row& row : _call.context.cloud.Query(
             "SELECT period FROM league_entries WHERE user = ? AND competition = ? AND period IN "
             "(SELECT period FROM league_results WHERE user = ? AND competition = ?) ORDER BY "
             "number",
             {_call.user, _competition.id, _call.user, _competition.id}))
        played.push_back(row.Text(0));
    Json config = {{"CompetitionUnqiueIdentifier", _competition.id},
                   {"LastRefreshTime", now},
                   {"ProfanityFilterBase64", Base64(_competition.profanityPattern)},
                   {"OptInStatus", Status()},
                   {"CurrentTier", Tier()},
                   {"CurrentCountryCode", _competition.countryCode},
                   {"CurrentCountryName", _competition.countryName},
                   {"CurrentExperienceLevel", ExperienceLevel()},
                   {"GlobalLeaderboardEnabled", false},
                   {"FriendsLeaderboardEnabled", false},
                   {"CountryLeaderboardEnabled", false},
                   {"TierLeaderboardEnabled", false},
                   {"ClanLeaderboardEnabled", false},
                   {"TierLeagueEnabled", true},
                   {"GlobalLeaderboardRewards", Json::array()},
                   {"TierLeaderboardRewards", Json::array()},
                   {"CountryLeaderboardRewards", Json::array()},
                   {"TierLeagueRewards", rewards},
                   {"TierLeagueSize", _competition.leagueSize},
                   {"CountryLeaderboardSize", 0},
                   {"TierLeaderboardSize", 0},
                   {"TierUpdatedAutomatically", true},
                   {"TierLeagueUpdates", tierChanges}};
    // The current period is the second of the four, so that the one before can still be shown.
    for (int index = 0; index < 4; ++index) {
        // If the current number is 5, the four are 4, 5, 6 and 7. In a gap the current one is the
        // period that has just ended, and before the second period the list reaches back to a
        // negative number, which PeriodOf accepts.
        const LeaguePeriod period = PeriodOf(_competition, current.number - 1 + index);
        config[fmt::format("TimePeriod{}MD5", index)] = period.id;
        config[fmt::format("TimePeriod{}StartTime", index)] = period.start;
        config[fmt::format("TimePeriod{}EndTime", index)] = period.end;
    }
    config["PeriodsOfActivity"] = played;
    config["GameConfigJson"] = "{}";
    return config;
}

// Leaves the count of changes to SettleEnded, which moves it on once for all the periods it
// settles.
void League::Settle(const Entry& entry) {
    Database& cloud = _call.context.cloud;
    // Taken at the end of the period and not now, so the places come out the same however late the
    // user returns.
    const std::vector<Standing> standings = Standings(entry, entry.period.end);
    const auto own = std::ranges::find_if(standings, &Standing::isUser);
    // Standings adds the user's own row, so the search always finds one. The place counts from 0,
    // as the bands do.
    const auto place = static_cast<int32_t>(own - standings.begin());
    // Marked before the check for games, or a period without any would be picked up again at every
    // call.
    cloud.Run(
        "UPDATE league_entries SET settled = 1 WHERE user = ? AND competition = ? AND "
        "period = ?",
        {_call.user, _competition.id, entry.period.id});
    // Only a period in which the user played is placed and paid.
    if (own->games == 0) return;

    const auto* band = BandFor(_competition.tierChanges, place);
    const int32_t before = Tier();
    // Starts from the tier the member has now, not the one in the entry, so several periods
    // settled in a row add up. A place in no band changes nothing, and at tier 0 a change of -1
    // stays at 0.
    const int32_t after = std::clamp(before + (band ? band->change : 0), 0, _competition.tiers - 1);
    cloud.Run("UPDATE league_members SET tier = ? WHERE user = ? AND competition = ?",
              {int64_t{after}, _call.user, _competition.id});
    // Asks early for the teams that the next entry will need at the new tier.
    WantTeams(RatingFor(after, ExperienceLevel()));
    const auto words = [&](std::string text) {
        // People count from 1, so place and tier are raised by one in the texts, while the Rank
        // and Value fields keep counting from 0. The change is the one that took effect after
        // clamping, so it can be 0 in a band that moves users.
        text = Replace(std::move(text), "{place}", std::to_string(place + 1));
        text = Replace(std::move(text), "{size}", std::to_string(standings.size()));
        text = Replace(std::move(text), "{tier}", std::to_string(after + 1));
        return Replace(std::move(text), "{change}", std::to_string(after - before));
    };
    auto results = Json::array();
    results.push_back({{"Type", "LeagueUpdate"},
                       {"Entity", "tLeague"},
                       {"Text", words(_competition.tierChangeText)},
                       {"Rank", place},
                       {"Value", after},
                       {"ValueChange", after - before}});
    const auto* reward = BandFor(_competition.rewards, place);
    if (reward) {
        results.push_back({{"Type", "LBReward"},
                           {"Entity", "tLeague"},
                           {"Text", words(_competition.rewardText)},
                           {"Reward", RewardOf(_call.context.content.catalogue, *reward)},
                           {"Rank", place},
                           {"Value", 0},
                           {"ValueChange", 0}});
    }
    // RewardCount is the number of result messages, the tier update included: 1 without a reward
    // and 2 with one.
    const Json payload = {{"Message", words(_competition.messageText)},
                          {"CompetitionIdentifier", _competition.id},
                          {"RewardCount", results.size()},
                          {"ResultMessages", results}};
    // The inbox pays the bundle when the message is first read, and never again.
    PostMessage(cloud, {.user = _call.user,
                        .type = std::string(kRewardMessage),
                        .payload = payload.dump(),
                        .bundle = reward ? reward->bundle : "",
                        .sentAt = entry.period.end,
                        .expiresAt = _call.context.Now() + _competition.messageLifetime});
}

}  // namespace Backend
