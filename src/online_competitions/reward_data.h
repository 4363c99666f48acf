#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "online/rpc/cs_recurring_rankings.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// A period's result message as it travels: its member names and types are the format.
struct RewardMsgResultMessage {
    std::string Type;    ///< "LBReward" or "LeagueUpdate"
    std::string Entity;  ///< "tLeague", "gLB", "cLB" or "tLB"
    std::string Text;
    std::optional<Cloud::Rpc::CSRecurringRankings::RpcEconomyReward> Reward;
    int32_t Rank = 0;         ///< from 0
    int32_t Value = 0;        ///< a league update's new tier
    int32_t ValueChange = 0;  ///< and its change; positive promotes
};

struct RewardMsg {
    std::string Message;  ///< the block's footer
    std::optional<std::string> CompetitionIdentifier;
    int32_t RewardCount = 0;
    std::optional<std::vector<RewardMsgResultMessage>> ResultMessages;
};

/// One period's outcome for one competition, held while its message is unread.
struct RewardData {
    enum class RewardType : int32_t { kCurrency, kItem };
    enum class RewardMessageType : int32_t { kUnknown, kLeaderboardReward, kLeagueUpdate };
    enum class RewardMessageEntity : int32_t {
        kUnknown,
        kTierLeague,
        kGlobalLeaderboard,
        kTierLeaderboard,
        kCountryLeaderboard,
        kFriendsLeaderboard,
        kClanLeaderboard
    };

    struct Reward {
        RewardType Type = RewardType::kCurrency;
        std::string CurrencyOrItemName;
        int CurrencyOrItemAmount = 0;

        /// None unless a version we read with at least one currency or item.
        static std::optional<std::vector<Reward>> RewardListFromRpcData(
            const std::optional<Cloud::Rpc::CSRecurringRankings::RpcEconomyReward>& data);
    };

    struct RewardMessage {
        RewardMessageType Type = RewardMessageType::kUnknown;
        RewardMessageEntity Entity = RewardMessageEntity::kUnknown;
        std::string Text;
        int Rank = 0, Value = 0, ValueChange = 0;
        std::optional<std::vector<Reward>> MesssageRewards;

        static RewardMessage FromCloudMessageData(const RewardMsgResultMessage& message);
    };

    static RewardData FromCloudMessageData(std::string identifier, Engine::DateTime sentTime,
                                           Engine::DateTime expiry, std::string locale,
                                           std::string footerText, const RewardMsg& message);
    /// By sent time: 1 if this one is later or `other` is none, 0 if at the same time.
    int CompareTo(const RewardData* other) const;

    std::string RewardGuid;
    Engine::DateTime SentTime, ExpiryTime;
    std::string CompetitionUniqueIdentifier;
    std::string Locale = "en";
    int RewardCount = 0;
    std::vector<RewardMessage> RewardMessages;
    std::string FooterText;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
