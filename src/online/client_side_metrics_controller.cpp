/*
 * Feeds play time, core loops and advert views into one saved metrics object, and decides from it
 * whether the loyalty offer is due. The object is fetched anew for each operation rather than
 * kept, and a null result turns the operation into a no-op or a neutral answer. Recorded events
 * are saved at once, while play time waits for the periodic save in Update.
 */
#include "online/client_side_metrics_controller.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "sdk/community/analytics/vantrel.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/in_app_purchase.h"

namespace Online {

using Tolvane::Analytics::Vantrel;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;

ENGINE_TYPE(ClientSideMetricsController, Engine::Component);

namespace {

constexpr int kLoyaltyOffer = 1;
// 4 hours and 25 minutes of play.
constexpr double kLoyaltyOfferUsageSeconds = 15900;

}  // namespace

std::shared_ptr<ClientSideMetricsData> ClientSideMetricsController::Fetch() {
    return DataObjectManager::GetOrCreateFullyManagedDataObject<Data>(kPersistentFileName, this);
}

bool ClientSideMetricsController::SaveData() {
    return DataObjectManager::SetModifiedFullyManagedDataObject<Data>(kPersistentFileName) ==
           DataObjectManager::Status::SaveSuccessful;
}

void ClientSideMetricsController::Update() {
    const auto data = Fetch();
    if (!data) return;
    // Usage goes first, so that a day begun by the next call is stamped with the current total.
    data->UpdateGameUsageTime(Engine::Time::Delta());
    data->CheckForNewDay();
    // The save time is stamped before saving and so is part of what is written. A failed save is
    // not retried here until the next interval.
    if (data->UpdateCloudSaveTime()) SaveData();
}

int ClientSideMetricsController::CountRecent(std::string_view eventType) {
    const auto data = Fetch();
    return data ? data->GetEventsInLast24HoursUsageOfType(eventType) : 0;
}

void ClientSideMetricsController::Record(void (Data::*event)()) {
    const auto data = Fetch();
    if (!data) return;
    (*data.*event)();
    SaveData();
}

// Asking does not use the offer up: it stays due until LogClientSideOfferShown records it.
int ClientSideMetricsController::CheckForClientSideOffers() {
    const auto data = Fetch();
    const bool isDue = data && !data->HasSeenOfferID(kLoyaltyOffer) &&
                       data->GameUsageTime >= kLoyaltyOfferUsageSeconds;
    return isDue && !Tolvane::Economy::InAppPurchaseCollection::HasCompletedAnyPurchase()
               ? kLoyaltyOffer
               : kNoOffer;
}

void ClientSideMetricsController::LogClientSideOfferShown(int offerID,
                                                          const std::string& locationShown) {
    const auto data = Fetch();
    if (!data || !data->ClientSideOfferShown(offerID)) return;
    Vantrel::LogClientSideOfferViewed(std::to_string(offerID), locationShown);
    SaveData();
}

// Changes no data, so there is nothing to save; a repeated acceptance is logged again.
void ClientSideMetricsController::LogClientSideOfferAccepted(int offerID,
                                                             const std::string& locationShown) {
    const auto data = Fetch();
    if (data && data->HasSeenOfferID(offerID))
        Vantrel::LogClientSideOfferAccepted(std::to_string(offerID), locationShown);
}

void ClientSideMetricsController::DebugSetGameUsageTime(int seconds) {
    if (const auto data = Fetch()) data->GameUsageTime = seconds;
}

}  // namespace Online
