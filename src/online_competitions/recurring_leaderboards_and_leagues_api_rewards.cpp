// The online competitions client's rewards: the user messages that carry them, and collecting
// one.

#include "engine/core/stable_sort.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/community/cloud/user_messaging.h"
#include "sdk/community/device/timing.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Tolvane::Cloud::UserMessaging::UserMessagingManager;
using Api = RecurringLeaderboardsAndLeaguesApi;

// Rebuilds the pending rewards from the message box instead of updating them. With no pending
// messages the new map is empty, and assigning it clears the old one.
void Api::RefreshRewards() {
    std::map<std::string, std::vector<RewardData>> rewards;
    if (UserMessagingManager::HasPendingUserMessages(kRewardMessageType)) {
        const auto now = Tolvane::Device::Timing::CurrentTime();
        for (const auto& message : UserMessagingManager::GetMessages(kRewardMessageType)) {
            if (!message || message->MarkedForDelete() || message->MarkedAsRead()) continue;
            // A message that expires at this very moment already counts as expired.
            if (!(message->ExpiryTime() > now)) {
                message->RemoveMessage();
                continue;
            }
            const auto payload = message->GetPayload<RewardMsg>();
            // Without a competition or results there is nothing to show, so the message is removed
            // rather than parsed again on each refresh.
            if (!payload || !payload->CompetitionIdentifier || !payload->ResultMessages) {
                message->RemoveMessage();
                continue;
            }
            rewards[*payload->CompetitionIdentifier].push_back(RewardData::FromCloudMessageData(
                message->ID().value_or(""), message->SentTime(), message->ExpiryTime(), "en",
                payload->Message, *payload));
        }
    }
    // Oldest first. Blocks sent at the same time compare as 0 and keep the order of their
    // messages.
    for (auto& [competition, blocks] : rewards) {
        Engine::StableSort(
            blocks, [](const RewardData& a, const RewardData& b) { return a.CompareTo(&b) < 0; });
    }
    _competitionPendingRewards = std::move(rewards);
}

bool Api::IsPendingRewardsForCompetition(const std::string& id) const {
    return _competitionPendingRewards.contains(id);
}

// Null if nothing is pending. The pointer goes into the map that RefreshRewards replaces, so it
// must not be kept across a refresh.
const std::vector<RewardData>* Api::GetPendingRewardsForCompetition(const std::string& id) const {
    const auto found = _competitionPendingRewards.find(id);
    return found == _competitionPendingRewards.end() ? nullptr : &found->second;
}

bool Api::MarkPendingRewardForCompetitionAsCollected(const std::string& id,
                                                     const std::string& rewardGuid) {
    // Must come first: it reads the held block, which the refresh at the end drops once its
    // message is read.
    UpdateCurrentTierFromPromotionMessage(id, rewardGuid);
    bool found = false;
    if (UserMessagingManager::HasPendingUserMessages(kRewardMessageType)) {
        for (const auto& message : UserMessagingManager::GetMessages(kRewardMessageType)) {
            if (message && message->ID() == rewardGuid) {
                message->ReadMessage();
                found = true;
                break;
            }
        }
    }
    // Runs even when no message matched, so the map follows the message box either way.
    RefreshRewards();
    return found;
}

bool Api::UpdateCurrentTierFromPromotionMessage(const std::string& id,
                                                const std::string& rewardGuid) {
    const auto competition = GetCompetition(id);
    const auto* blocks = GetPendingRewardsForCompetition(id);
    if (!competition || !blocks) return false;
    bool changed = false;
    for (const RewardData& block : *blocks) {
        if (block.RewardGuid != rewardGuid) continue;
        for (const auto& message : block.RewardMessages) {
            if (message.Type != RewardData::RewardMessageType::kLeagueUpdate) continue;
            // Applies a change only if it leads from the current tier to the announced one. At
            // tier 3, a change of 1 to tier 4 fits and is taken. If the tier is already 4, 4 + 1
            // is not 4 and the message is skipped, so a promotion is not counted twice.
            if (competition->CurrentTier() + message.ValueChange == message.Value) {
                competition->SetCurrentTier(message.Value);
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
