/*
 * Runs timed bundle offers: picks the first one whose conditions hold, starts its clock, ends it
 * on expiry or purchase, and works out what it holds and is worth. SpecialOffer carries the
 * settings of one bundle, while SpecialOfferController owns the list of them and the saved
 * progress reached through Data(). An offer goes from ready to active to completed, and a
 * completed id is not picked again. Reward ids and amounts come from a cache in the same save,
 * filled the first time an offer is asked for them.
 */
#include "economy/offers/special_offer.h"

#include <algorithm>
#include <cmath>

#include "club/economy_controller.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "sdk/community/device/reachability.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/reward.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/time/game_clock.h"

using Shell::GameClock;

namespace Economy {

using Club::EconomyController;
using Shell::UserStatsAccessor;

using namespace Tolvane::Economy;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using Save = SpecialOfferController::SaveStructure;

}  // namespace Economy

namespace Log = Engine::Log;

namespace Economy {

ENGINE_ENUM(SpecialOffer::OfferCondition)
    .StoredAs("SpecialOffer+OfferCondition")
    .Values({"None", "PaidOnly", "UnpaidOnly"});

ENGINE_TYPE(SpecialOffer)
    .Field("UniqueId", &SpecialOffer::UniqueId)
    .Field("DisplayNameKey", &SpecialOffer::DisplayNameKey)
    .Field("OfferType", &SpecialOffer::OfferType)
    .Field("UnlessSeenId", &SpecialOffer::UnlessSeenId)
    .Field("VirtualItemName", &SpecialOffer::VirtualItemName)
    .Field("ItemIAPName", &SpecialOffer::ItemIAPName)
    .Field("RewardCashName", &SpecialOffer::RewardCashName)
    .Field("RewardPucksName", &SpecialOffer::RewardPucksName)
    .Field("RewardPackName", &SpecialOffer::RewardPackName)
    .Field("DurationKey", &SpecialOffer::DurationKey)
    .Field("DaysSinceInstallKey", &SpecialOffer::DaysSinceInstallKey)
    .Field("MatchesPlayedKey", &SpecialOffer::MatchesPlayedKey)
    .Field("TimeSincePreviousOffer", &SpecialOffer::TimeSincePreviousOffer);

ENGINE_TYPE(SpecialOfferController::CachedRewardInfo)
    .StoredAs("SpecialOfferController+CachedRewardInfo")
    .Field("ID", &SpecialOfferController::CachedRewardInfo::ID)
    .Field("PackName", &SpecialOfferController::CachedRewardInfo::PackName)
    .Field("CashCurrencyId", &SpecialOfferController::CachedRewardInfo::CashCurrencyId)
    .Field("CashAmount", &SpecialOfferController::CachedRewardInfo::CashAmount)
    .Field("PucksCurrencyId", &SpecialOfferController::CachedRewardInfo::PucksCurrencyId)
    .Field("PucksAmount", &SpecialOfferController::CachedRewardInfo::PucksAmount);

// The mark goes into PurchasedOfferIds before the saved fields are restored. A save that has the
// list overwrites the mark, while one without it leaves the mark for OnPostDeserialisation to
// find.
ENGINE_TYPE(SpecialOfferController::SaveStructure)
    .StoredAs("SpecialOfferController+SaveStructure")
    .BeforeRestore(&Save::MarkPurchasesUnread)
    .Field("OfferTriggered", &Save::OfferTriggered)
    .Field("OfferTriggeredTime", &Save::OfferTriggeredTime)
    .Field("OfferPurchased", &Save::OfferPurchased)
    .Field("ActiveOfferId", &Save::ActiveOfferId)
    .Field("CompletedOfferIds", &Save::CompletedOfferIds)
    .Field("PurchasedOfferIds", &Save::PurchasedOfferIds)
    .Field("CachedRewards", &Save::CachedRewards);

ENGINE_TYPE(SpecialOfferController, Engine::Component)
    .Field("OfferInfo", &SpecialOfferController::OfferInfo);

namespace {

constexpr const char* kUnread = "\x01unread";

// A setting without a key counts as 0. For the minimums in CanTriggerOffer that means no
// restriction, but for a duration it means the offer is over as soon as OfferActive looks at it.
int LiveValue(const std::string& key) {
    return key.empty() ? 0 : KeyValues::GetKeyValue(key, 0);
}

double Now() {
    return GameClock::SecondsSinceEpoch();
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// An empty id or an exception from the look-up becomes null, so an offer may leave a reward out
// and one bad id does not stop the others from being cached.
std::shared_ptr<Reward> FindReward(const std::string& id) {
    if (id.empty()) return nullptr;
    try {
        return RewardCollection::GetReward(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A result that holds a value has a non-null currency, so callers need only test the optional. The
// amount is passed on as it is, zero included.
std::optional<SpecialOffer::CurrencyPair> PairOf(const std::string& currencyId,
                                                 std::int64_t amount) {
    const auto currency = EconomyController::Instance()
                              ? EconomyController::Instance()->GetCurrency(currencyId)
                              : nullptr;
    if (!currency) return std::nullopt;
    return SpecialOffer::CurrencyPair{currency, amount};
}

/// The rate of a currency's smallest bundle, in money per unit; 0 if it has none.
double RateOf(const std::shared_ptr<Currency>& currency, const char* name) {
    if (!currency || currency->InAppPurchaseCount() == 0) return 0;
    const auto product = currency->GetInAppPurchase(0);
    const double price = product->PriceValue();
    const auto gives = product->GivenCurrency().Amount;
    Log::Info("{} IAP gives {} for {}", name, gives, price);
    // A bundle priced at 2.0 that gives 1000 units has a rate of 0.002. A bundle that gives
    // nothing is rated 0 rather than dividing by zero.
    return gives > 0 ? price / static_cast<double>(gives) : 0;
}

}  // namespace

void Save::InitialiseToDefaults(Engine::Component*) {
    *this = {};
}

void Save::MarkPurchasesUnread() {
    PurchasedOfferIds = {kUnread};
}

bool Save::ArePurchasesUnread() const {
    return PurchasedOfferIds.size() == 1 && PurchasedOfferIds.front() == kUnread;
}

void Save::OnPostDeserialisation(Engine::Component* parent) {
    // The mark is cleared before the upgrade, which may append a real id to the list. Left in
    // place, it would be kept as if it were a purchased offer.
    if (ArePurchasesUnread()) {
        PurchasedOfferIds.clear();
        if (auto* controller = dynamic_cast<SpecialOfferController*>(parent)) {
            controller->UpgradeOldSaveOf(*this);
        }
    }
    // Expiry needs an active id, so a triggered flag without one would stay set and
    // ShouldShowPopup would go on refusing new offers. This comes after the upgrade, which may
    // fill in the id for an old save that has only the flag.
    if (OfferTriggered && ActiveOfferId.empty()) OfferTriggered = false;
}

int SpecialOffer::DurationSeconds() const {
    return LiveValue(DurationKey);
}
int SpecialOffer::MinimumDaysSinceInstall() const {
    return LiveValue(DaysSinceInstallKey);
}
int SpecialOffer::MinimumMatchesPlayed() const {
    return LiveValue(MatchesPlayedKey);
}
int SpecialOffer::MinimumSecondsSincePreviousOffer() const {
    return LiveValue(TimeSincePreviousOffer);
}

bool SpecialOffer::CanTriggerOffer(double offerTriggeredTime) const {
    if (Tolvane::Cloud::CloudServices::DaysSinceInstall() < MinimumDaysSinceInstall()) return false;
    if (UserStatsAccessor::Instance().MatchesCompleted() < MinimumMatchesPlayed()) return false;
    const bool paid = InAppPurchaseCollection::HasCompletedAnyPurchase();
    switch (OfferType) {
        case OfferCondition::None: break;
        case OfferCondition::PaidOnly:
            if (!paid) return false;
            break;
        case OfferCondition::UnpaidOnly:
            if (paid) return false;
            break;
        default: return false;
    }
    // The gap is counted from the start of the previous offer, not from its end. With a start at
    // 1000 and a minimum of 600, this offer is refused until the clock reads 1600, even if the
    // previous one ended at 1100.
    if (Now() < offerTriggeredTime + MinimumSecondsSincePreviousOffer()) return false;
    auto* controller = SpecialOfferController::Instance();
    // HasSeenOffer looks at completed ids, so the named offer blocks this one only after it has
    // expired or been bought, not while it is still running.
    return UnlessSeenId.empty() || !controller || !controller->HasSeenOffer(UnlessSeenId);
}

std::shared_ptr<VirtualItemInAppPurchase> SpecialOffer::VirtualItemInAppPurchase() const {
    const auto info = EconomyController::GetVirtualItemInfo(VirtualItemName);
    EconomyController* economy = EconomyController::Instance();
    return info && economy ? economy->GetItemIAP(*info, ItemIAPName) : nullptr;
}

std::string SpecialOffer::LocalisedPriceString() const {
    const auto product = VirtualItemInAppPurchase();
    return product ? product->Price().value_or("") : "";
}

// Reads the controller's cache rather than the reward itself, so the amount shown and the amount
// given by AwardCurrencyRewards agree even if the reward is set up differently later.
std::optional<SpecialOffer::CurrencyPair> SpecialOffer::RewardCashCurrencyPair() const {
    auto* controller = SpecialOfferController::Instance();
    if (!controller) return std::nullopt;
    const auto& cached = controller->FindOrAddCachedRewards(*this);
    return PairOf(cached.CashCurrencyId, cached.CashAmount);
}

std::optional<SpecialOffer::CurrencyPair> SpecialOffer::RewardPucksCurrencyPair() const {
    auto* controller = SpecialOfferController::Instance();
    if (!controller) return std::nullopt;
    const auto& cached = controller->FindOrAddCachedRewards(*this);
    return PairOf(cached.PucksCurrencyId, cached.PucksAmount);
}

std::string SpecialOffer::RewardPackItemName() const {
    auto* controller = SpecialOfferController::Instance();
    return controller ? controller->FindOrAddCachedRewards(*this).PackName : "";
}

double SpecialOffer::TotalValue() const {
    if (_totalValue > 0) return _totalValue;
    EconomyController& economy = *EconomyController::Instance();
    double total = 0;
    const auto cash = RewardCashCurrencyPair(), pucks = RewardPucksCurrencyPair();
    const double pucksRate = RateOf(economy.GetPucksCurrency(), "Pucks");
    if (cash) {
        const double worth = RateOf(cash->Currency, "Cash") * static_cast<double>(cash->Amount);
        Log::Info("So {} are worth {}", cash->Amount, worth);
        total += worth;
    }
    if (pucks) {
        const double worth = pucksRate * static_cast<double>(pucks->Amount);
        Log::Info("So {} are worth {}", pucks->Amount, worth);
        total += worth;
    }
    if (const auto pack = EconomyController::GetVirtualItemInfo(RewardPackItemName())) {
        const auto price = pack->PurchaseCurrency();
        if (!price.Currency || price.Currency->ID() != economy.PucksCurrencyName)
            Log::Info("Pack price does not seem to be in Pucks.");
        const double worth = pucksRate * static_cast<double>(price.Amount);
        Log::Info("Item {} costs {} pucks, worth {}", pack->ID(), price.Amount, worth);
        total += worth;
    }
    Log::Info("Total value {}", total);
    Log::Info("Price string for this offer {}", LocalisedPriceString());
    // A total of 0 can come from products that have no price yet, so it is not kept and the next
    // call works it out again.
    if (total > 0) _totalValue = total;
    return total;
}

// Drops the fraction, so 24.99 becomes 24. The finite check comes before the cast because
// converting infinity or NaN to an integer is undefined behaviour.
std::int64_t SpecialOffer::TotalValueTruncated() const {
    const double total = TotalValue();
    return std::isfinite(total) && total > 0 ? static_cast<std::int64_t>(total) : 0;
}

std::string SpecialOffer::DisplayName() const {
    return Engine::Localization::Translate(DisplayNameKey.empty() ? "Store/SpecialOfferTitle"
                                                                  : DisplayNameKey);
}

// Gives the cash and pucks but not the pack. Nothing here records that the award was made, so each
// call pays again.
void SpecialOffer::AwardCurrencyRewards() const {
    const std::pair<std::optional<CurrencyPair>, const char*> rewards[] = {
        {RewardCashCurrencyPair(), "SpecialOfferCash"},
        {RewardPucksCurrencyPair(), "SpecialOfferPucks"}};
    for (const auto& [pair, detail] : rewards) {
        if (!pair || !pair->Currency) continue;
        Log::Info("Awarding {} {}", pair->Amount, pair->Currency->ID());
        pair->Currency->AwardCurrency(detail, pair->Amount);
    }
}

std::shared_ptr<SpecialOfferController::SaveStructure> SpecialOfferController::Data() {
    return DataObjectManager::GetOrCreateFullyManagedDataObject<SaveStructure>(kFilename, this);
}

void SpecialOfferController::Save() {
    DataObjectManager::SetModifiedFullyManagedDataObject<SaveStructure>(kFilename);
}

double SpecialOfferController::OfferTriggeredTime() {
    const auto data = Data();
    return data ? data->OfferTriggeredTime : 0;
}

bool SpecialOfferController::ShouldShowPopup() {
    const auto data = Data();
    return data && !data->OfferTriggered && CanTriggerOffer();
}

// Adds two conditions of the shop to those of the offer: a connection, and a price string to show.
// TriggerOffer does not repeat them, so ask ShouldShowPopup before calling it.
bool SpecialOfferController::CanTriggerOffer() {
    const SpecialOffer* ready = FindOfferReadyToTrigger();
    return Tolvane::Networking::Reachability::IsReachable() && ready &&
           !ready->LocalisedPriceString().empty();
}

// The order of OfferInfo is the order of preference, as the first match wins. The result points
// into that vector and holds only while the vector is unchanged.
const SpecialOffer* SpecialOfferController::FindOfferReadyToTrigger() {
    const auto data = Data();
    if (!data) return nullptr;
    for (const SpecialOffer& offer : OfferInfo) {
        if (offer.UniqueId != data->ActiveOfferId &&
            !Contains(data->CompletedOfferIds, offer.UniqueId) &&
            offer.CanTriggerOffer(data->OfferTriggeredTime))
            return &offer;
    }
    return nullptr;
}

bool SpecialOfferController::TriggerOffer() {
    const auto data = Data();
    if (!data) return false;
    if (const SpecialOffer* ready = FindOfferReadyToTrigger())
        data->ActiveOfferId = ready->UniqueId;
    data->OfferTriggered = true;
    // This one time is both the start of the offer's duration and the start of the gap before the
    // next offer, which is why SetOfferExpired leaves it alone.
    data->OfferTriggeredTime = Now();
    data->OfferPurchased = false;
    Save();
    return false;
}

// Goes by the saved id and not by the clock, so an offer whose time is up is still returned until
// OfferActive has retired it.
const SpecialOffer* SpecialOfferController::FindActiveOffer() {
    const auto data = Data();
    if (!data || data->ActiveOfferId.empty()) return nullptr;
    const auto found = std::ranges::find(OfferInfo, data->ActiveOfferId, &SpecialOffer::UniqueId);
    return found == OfferInfo.end() ? nullptr : &*found;
}

// Asking also ends an offer that has run out, so this call can change the saved data. Call it
// before FindActiveOffer when the answer must be current.
bool SpecialOfferController::OfferActive() {
    const SpecialOffer* offer = FindActiveOffer();
    if (!offer) return false;
    const double end = OfferTriggeredTime() + offer->DurationSeconds();
    // The end itself no longer counts: an offer started at 1000 for 3600 seconds is active at 4599
    // and over at 4600.
    if (Now() >= end) {
        SetOfferExpired();
        return false;
    }
    return true;
}

int SpecialOfferController::SecondsRemaining() {
    if (!OfferActive()) return 0;
    // FindActiveOffer cannot be null here, because OfferActive has just found the same offer and
    // left it running. The clock is read afresh, so the end may pass in between, and the max below
    // keeps the result from going negative.
    const double left = OfferTriggeredTime() + FindActiveOffer()->DurationSeconds() - Now();
    return std::max(0, static_cast<int>(left));
}

void SpecialOfferController::SetOfferExpired() {
    const auto data = Data();
    if (!data) return;
    // The id is listed before it is cleared below. The other way round, an empty string would be
    // listed and the offer could run again.
    if (!Contains(data->CompletedOfferIds, data->ActiveOfferId))
        data->CompletedOfferIds.push_back(data->ActiveOfferId);
    data->OfferTriggered = false;
    data->ActiveOfferId.clear();
    Save();
}

const SpecialOffer* SpecialOfferController::FindOfferByIAPName(const std::string& iapName) const {
    if (iapName.empty()) return nullptr;
    const auto found = std::ranges::find(OfferInfo, iapName, &SpecialOffer::ItemIAPName);
    return found == OfferInfo.end() ? nullptr : &*found;
}

// A purchase also counts as seen, so the id goes into both lists, and a repeated report of it adds
// nothing. Buying the running offer ends it, while buying another leaves the running one alone. An
// empty id only sets the flag.
void SpecialOfferController::OnPurchasedOffer(const std::string& offerId) {
    const auto data = Data();
    if (!data) return;
    if (!offerId.empty()) {
        if (!Contains(data->CompletedOfferIds, offerId)) data->CompletedOfferIds.push_back(offerId);
        if (!Contains(data->PurchasedOfferIds, offerId)) data->PurchasedOfferIds.push_back(offerId);
        if (offerId == data->ActiveOfferId) {
            data->OfferTriggered = false;
            data->ActiveOfferId.clear();
        }
    }
    data->OfferPurchased = true;
    Save();
}

bool SpecialOfferController::HasPurchasedOffer(const std::string& offerId) {
    const auto data = Data();
    return data && Contains(data->PurchasedOfferIds, offerId);
}

bool SpecialOfferController::HasSeenOffer(const std::string& offerId) {
    const auto data = Data();
    return data && Contains(data->CompletedOfferIds, offerId);
}

// Returns the stored entry, or resolves the offer's three rewards once and stores them. The result
// refers to an element of the saved vector, and adding an entry for another offer can move the
// elements, so read what is needed at once and do not keep the reference.
const SpecialOfferController::CachedRewardInfo& SpecialOfferController::FindOrAddCachedRewards(
    const SpecialOffer& offer) {
    static const CachedRewardInfo kNone;
    const auto data = Data();
    if (!data) return kNone;
    for (const CachedRewardInfo& cached : data->CachedRewards) {
        if (cached.ID == offer.UniqueId) return cached;
    }
    CachedRewardInfo info{.ID = offer.UniqueId};
    // The cast gives null both for a missing reward and for one of another kind, and the pack name
    // then stays empty. The currencies below work alike, with an amount of 0.
    if (const auto pack =
            std::dynamic_pointer_cast<VirtualItemReward>(FindReward(offer.RewardPackName)))
        info.PackName = pack->RewardItem() ? pack->RewardItem()->ID() : "";
    if (const auto cash =
            std::dynamic_pointer_cast<CurrencyReward>(FindReward(offer.RewardCashName))) {
        const auto pair = cash->RewardCurrency();
        info.CashCurrencyId = pair.Currency ? pair.Currency->ID() : "";
        info.CashAmount = pair.Amount;
    }
    if (const auto pucks =
            std::dynamic_pointer_cast<CurrencyReward>(FindReward(offer.RewardPucksName))) {
        const auto pair = pucks->RewardCurrency();
        info.PucksCurrencyId = pair.Currency ? pair.Currency->ID() : "";
        info.PucksAmount = pair.Amount;
    }
    Log::Info("Caching rewards for offer {}: {}, {} {}, {} {}", info.ID, info.PackName,
              info.CashAmount, info.CashCurrencyId, info.PucksAmount, info.PucksCurrencyId);
    data->CachedRewards.push_back(info);
    Save();
    return data->CachedRewards.back();
}

// An old save has no id for its one offer, so the first entry of OfferInfo stands in for it. The
// save is passed in because this runs while it is being restored.
void SpecialOfferController::UpgradeOldSaveOf(SaveStructure& data) {
    if (!data.OfferTriggered) return;
    const std::string id = OfferInfo.empty() ? "original" : OfferInfo.front().UniqueId;
    const int duration = OfferInfo.empty() ? KeyValues::GetKeyValue("specialPack01Length", 0)
                                           : OfferInfo.front().DurationSeconds();
    // An unsold offer still within its time carries on: started at 1000 with a duration of 500, it
    // is active at 1200, but at 1600 it is listed as completed. A bought one is completed whatever
    // the clock says.
    if (!data.OfferPurchased && Now() < data.OfferTriggeredTime + duration) {
        data.ActiveOfferId = id;
        return;
    }
    data.CompletedOfferIds.push_back(id);
    if (data.OfferPurchased) data.PurchasedOfferIds.push_back(id);
    data.OfferTriggered = false;
}

}  // namespace Economy
