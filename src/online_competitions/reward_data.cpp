/*
 * Turns the payload of a reward message into the data that the client holds and the screens can
 * show. The type tables name the payload's fields for reading; RewardData::FromCloudMessageData
 * then converts the block, each of its results and, within those, the list of rewards. Text codes
 * become enums on the way, and unknown ones fall back to kUnknown or are left out instead of
 * failing the message. CompareTo orders finished blocks by the time they were sent.
 */
#include "online_competitions/reward_data.h"

#include "engine/core/type_table.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

// The quoted names are those used in the message, so renaming a member must leave its string as it
// is.
ENGINE_TYPE(RewardMsgResultMessage)
    .Field("Type", &RewardMsgResultMessage::Type)
    .Field("Entity", &RewardMsgResultMessage::Entity)
    .Field("Text", &RewardMsgResultMessage::Text)
    .Field("Reward", &RewardMsgResultMessage::Reward)
    .Field("Rank", &RewardMsgResultMessage::Rank)
    .Field("Value", &RewardMsgResultMessage::Value)
    .Field("ValueChange", &RewardMsgResultMessage::ValueChange);

// CompetitionIdentifier and ResultMessages are optional so that their absence can be told from an
// empty value; RefreshRewards removes a message that lacks either.
ENGINE_TYPE(RewardMsg)
    .Field("Message", &RewardMsg::Message)
    .Field("CompetitionIdentifier", &RewardMsg::CompetitionIdentifier)
    .Field("RewardCount", &RewardMsg::RewardCount)
    .Field("ResultMessages", &RewardMsg::ResultMessages);

auto RewardData::Reward::RewardListFromRpcData(
    const std::optional<Cloud::Rpc::CSRecurringRankings::RpcEconomyReward>& data)
    -> std::optional<std::vector<Reward>> {
    // Another version may give the contents a different meaning, so it yields no rewards rather
    // than a guess.
    if (!data || data->Version != Cloud::Rpc::CSRecurringRankings::kEconomyRewardVersion ||
        !data->Contents)
        return std::nullopt;
    std::vector<Reward> rewards;
    // Entries of any other type are skipped. Two currencies and one unknown type give a list of
    // two.
    for (const auto& content : *data->Contents) {
        if (content.Type == "Currency") {
            rewards.push_back({RewardType::kCurrency, content.ID, content.Amount});
        } else if (content.Type == "Item") {
            rewards.push_back({RewardType::kItem, content.ID, content.Amount});
        }
    }
    // No usable entry is reported like no reward at all, so a list that is present has at least
    // one element.
    if (rewards.empty()) return std::nullopt;
    return rewards;
}

// The codes are compared exactly, including case, and one that matches nothing leaves kUnknown in
// place. No code here leads to the friends or clan entity.
auto RewardData::RewardMessage::FromCloudMessageData(const RewardMsgResultMessage& message)
    -> RewardMessage {
    RewardMessage result;
    if (message.Type == "LBReward") result.Type = RewardMessageType::kLeaderboardReward;
    if (message.Type == "LeagueUpdate") result.Type = RewardMessageType::kLeagueUpdate;
    if (message.Entity == "tLeague") result.Entity = RewardMessageEntity::kTierLeague;
    if (message.Entity == "gLB") result.Entity = RewardMessageEntity::kGlobalLeaderboard;
    if (message.Entity == "cLB") result.Entity = RewardMessageEntity::kCountryLeaderboard;
    if (message.Entity == "tLB") result.Entity = RewardMessageEntity::kTierLeaderboard;
    result.Text = message.Text;
    result.Rank = message.Rank;
    result.Value = message.Value;
    result.ValueChange = message.ValueChange;
    result.MesssageRewards = Reward::RewardListFromRpcData(message.Reward);
    return result;
}

// Copies the block's frame and converts its results in their order. A missing competition becomes
// an empty string and missing results an empty list, though RefreshRewards filters out both
// beforehand.
RewardData RewardData::FromCloudMessageData(std::string identifier, Engine::DateTime sentTime,
                                            Engine::DateTime expiry, std::string locale,
                                            std::string footerText, const RewardMsg& message) {
    RewardData data;
    data.RewardGuid = std::move(identifier);
    data.SentTime = sentTime;
    data.ExpiryTime = expiry;
    data.CompetitionUniqueIdentifier = message.CompetitionIdentifier.value_or("");
    data.Locale = std::move(locale);
    data.RewardCount = message.RewardCount;
    if (message.ResultMessages) {
        for (const auto& result : *message.ResultMessages)
            data.RewardMessages.push_back(RewardMessage::FromCloudMessageData(result));
    }
    data.FooterText = std::move(footerText);
    return data;
}

int RewardData::CompareTo(const RewardData* other) const {
    if (!other) return 1;
    if (SentTime == other->SentTime) return 0;
    return SentTime > other->SentTime ? 1 : -1;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
