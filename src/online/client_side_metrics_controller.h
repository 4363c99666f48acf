/*
 * Gives callers one place to read and record play metrics without handling the saved object or its
 * absence. Plain getters hand a member pointer to Read, the 24-hour counts search the event log,
 * and the recording calls hand a member function to Record, which also saves.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/service.h"
#include "online/client_side_metrics_data.h"

namespace Online {

/// Keeps the client-side metrics up to date and saved. Without a user, queries answer 0 and nothing
/// is recorded.
class ClientSideMetricsController : public Engine::Service<ClientSideMetricsController> {
public:
    using Data = ClientSideMetricsData;

    // Fetch and SaveData must use the same name, or one object would be changed and another saved.
    static constexpr const char* kPersistentFileName = "ClientSideMetricsSave";
    // Cannot clash with a recorded offer, since the data accepts only ids above 0.
    static constexpr int kNoOffer = -1;

    double GameUsageTime() { return Read(&Data::GameUsageTime); }
    int CoreLoopsTotal() { return Read(&Data::CoreLoopsPlayedAllTime); }
    int CoreLoopsToday() { return Read(&Data::CoreLoopsPlayedToday); }
    double RewardedAdGameTimeLastWatched() { return Read(&Data::RewardedAdGameTimeLastWatched); }
    double InterstitialAdGameTimeLastWatched() {
        return Read(&Data::InterstitialAdGameTimeLastWatched);
    }
    int InterstitialAdCoreLoopsLastWatched() {
        return Read(&Data::InterstitialAdCoreLoopsLastWatched);
    }
    int RewardedAdWatchesInTotal() { return Read(&Data::RewardedAdWatchedAlltime); }
    int InterstitialAdWatchesInTotal() { return Read(&Data::InterstitialAdWatchedAlltime); }
    // Counted from logged events by usage time, not from the per-day counters.
    int RewardedAdWatchesInLast24Hours() { return CountRecent(Data::kRewardedEvent); }
    int InterstitialAdWatchesInLast24Hours() { return CountRecent(Data::kInterstitialEvent); }

    void CoreLoopPlayed() { Record(&Data::CoreLoopPlayed); }
    void RewardedAdWatched() { Record(&Data::RewardedAdWatched); }
    void InterstitialAdWatched() { Record(&Data::InterstitialAdWatched); }

    /// The offer for a user who has played long and never paid, once; otherwise `kNoOffer`.
    int CheckForClientSideOffers();
    void LogClientSideOfferShown(int offerID, const std::string& locationShown);
    void LogClientSideOfferAccepted(int offerID, const std::string& locationShown);

    void DebugSetGameUsageTime(int seconds);
    static bool SaveData();

private:
    void Update() override;
    std::shared_ptr<Data> Fetch();
    int CountRecent(std::string_view eventType);
    void Record(void (Data::*event)());

    // Value follows from the member's type, so one body serves int and double fields alike. It
    // suits only fields for which 0 is a fitting answer without data.
    template <class Value>
    Value Read(Value Data::* field) {
        const auto data = Fetch();
        return data ? *data.*field : 0;
    }
};

}  // namespace Online
