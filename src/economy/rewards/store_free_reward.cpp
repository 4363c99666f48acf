/*
 * Drives the store's two free-reward sections: a strip of rows claimed in order by watching
 * adverts, and a short-term panel claimed by a plain press. Both read and change the progress held
 * by FreeRewardsController, so neither keeps its own record of what was claimed, and both redraw
 * themselves from it every second. On the strip, a press subscribes to the advert event and shows
 * the advert; the event handler checks that the reward belongs to the next row, pays it, saves and
 * redraws. The panel pays at once, then marks, resets and saves the short-term progress.
 */
#include "economy/rewards/store_free_reward.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/pack_opening.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/currency_received_popup.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/reward.h"
#include "shell/formatting.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;
using Shell::LocalisedNumber;

using Online::AdProvider;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::FranchiseTeamManager;

}  // namespace Economy

namespace Log = Engine::Log;

namespace Economy {

using ItemState = StoreFreeRewardItem::RewardItemState;
using State = StoreFreeRewardItem::RewardState;

ENGINE_ENUM(StoreFreeRewardItem::RewardState).Values({"Inactive", "Active", "Claimed", "Hidden"});
ENGINE_TYPE(ItemState)
    .Field("Container", &ItemState::Container)
    .Field("Icon", &ItemState::Icon)
    .Field("Description", &ItemState::Description)
    .Field("Amount", &ItemState::Amount)
    .Field("PreferredWidth", &ItemState::PreferredWidth);
ENGINE_TYPE(StoreFreeRewardItem, Engine::Component)
    .Field("ActiveState", &StoreFreeRewardItem::ActiveState)
    .Field("ClaimedState", &StoreFreeRewardItem::ClaimedState)
    .Field("InactiveState", &StoreFreeRewardItem::InactiveState)
    .Field("Layout", &StoreFreeRewardItem::Layout);
ENGINE_TYPE(StoreFreeReward, Engine::Component)
    .Field("CurrencyReceivedPopup", &StoreFreeReward::CurrencyReceivedPopup)
    .Field("PackOpening", &StoreFreeReward::PackOpening)
    .Field("AllClaimedGameObject", &StoreFreeReward::AllClaimedGameObject)
    .Field("ClaimedTextGameObject", &StoreFreeReward::ClaimedTextGameObject)
    .Field("WatchVideoGameObject", &StoreFreeReward::WatchVideoGameObject)
    .Field("WatchVideoLockedGameObject", &StoreFreeReward::WatchVideoLockedGameObject)
    .Field("NoAdsAvailableGameObject", &StoreFreeReward::NoAdsAvailableGameObject)
    .Field("FetchingAdGameObject", &StoreFreeReward::FetchingAdGameObject)
    .Field("RewardItems", &StoreFreeReward::RewardItems)
    .Field("ClaimedText", &StoreFreeReward::ClaimedText)
    .Field("ResetTimerText", &StoreFreeReward::ResetTimerText)
    .Method("OnWatchVideoPressed", &StoreFreeReward::OnWatchVideoPressed);
ENGINE_TYPE(StoreFreeRewardShortTerm, Engine::Component)
    .Field("CurrencyReceivedPopup", &StoreFreeRewardShortTerm::CurrencyReceivedPopup)
    .Field("PackOpening", &StoreFreeRewardShortTerm::PackOpening)
    .Field("ItemGameObject", &StoreFreeRewardShortTerm::ItemGameObject)
    .Field("PackGameObject", &StoreFreeRewardShortTerm::PackGameObject)
    .Field("ClaimedGameObject", &StoreFreeRewardShortTerm::ClaimedGameObject)
    .Field("Icon", &StoreFreeRewardShortTerm::Icon)
    .Field("RewardName", &StoreFreeRewardShortTerm::RewardName)
    .Field("RewardValue", &StoreFreeRewardShortTerm::RewardValue)
    .Field("PackName", &StoreFreeRewardShortTerm::PackName)
    .Method("OnClaimPressed", &StoreFreeRewardShortTerm::OnClaimPressed);

namespace {

// Serves as both timing arguments of CallEvery; the countdown texts change by the second, so a
// longer period would make them skip.
constexpr float kRefreshSeconds = 1;

// Accepts null, so scene references that were left unset need no test at each call.
void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null until the controller has been initialised as well as created, so callers need only
// one test before reading progress or configuration.
FreeRewardsController* Rewards() {
    auto* controller = FreeRewardsController::Instance();
    return controller && controller->IsInitialised() ? controller : nullptr;
}

// A pack counts as a single item, whatever amount its configuration holds.
std::string AmountText(const FreeRewardConfiguration& configuration) {
    return configuration.IsPack() ? "1" : LocalisedNumber(configuration.Amount());
}

/// Pays a currency reward and shows it arriving.
void Pay(const FreeRewardConfiguration& configuration, const char* details,
         CurrencyReceivedPopup* received) {
    // A configuration without a currency reward, or a reward without a currency, pays nothing and
    // shows nothing. The award is made first and does not depend on the popup being there.
    const auto reward = configuration.CurrencyReward();
    if (!reward) return;
    const auto pair = reward->RewardCurrency();
    if (!pair.Currency) return;
    pair.Currency->AwardCurrency(details, pair.Amount);
    if (received) received->Show(pair);
}

}  // namespace

// The strip's items.

void StoreFreeRewardItem::Initialise(int rowNumber) {
    // Items start out inactive; the strip's Refresh then moves them to claimed or active according
    // to progress.
    _rowNumber = rowNumber;
    SetState(State::Inactive);
}

void StoreFreeRewardItem::SetState(RewardState state) {
    _state = state;
    // Pairs each visible state with its look. Hidden has no entry, so it matches none of them,
    // which switches every container off.
    const std::pair<RewardState, const ItemState*> looks[] = {{State::Active, &ActiveState},
                                                              {State::Claimed, &ClaimedState},
                                                              {State::Inactive, &InactiveState}};
    // Stays 0 when no look matches, so a hidden item also asks for no width in the layout. If the
    // active look prefers 200, the active state sets 200.
    int width = 0;
    for (const auto& [which, look] : looks) {
        SetShown(look->Container.Get(), which == state);
        if (which == state) width = look->PreferredWidth;
    }
    if (Layout) Layout->PreferredSize.x = static_cast<float>(width);
}

void StoreFreeRewardItem::RefreshNumberAndIcon(const FreeRewardConfiguration* configuration) {
    // Null is how the strip says that there is no reward for this item.
    if (!configuration) return SetState(State::Hidden);
    // Falls back to the free pack type while the controller is not ready, so an icon and a term
    // can still be chosen.
    const auto packType = Rewards() ? Rewards()->PackType() : Pack::PackType::Free;
    // All three looks are filled, not just the visible one, so a later SetState can swap them
    // without refreshing the content.
    for (const ItemState* look : {&ActiveState, &ClaimedState, &InactiveState}) {
        if (look->Icon)
            look->Icon->Sprite = Engine::UI::Sprite::Find(configuration->GetIcon(packType));
        if (look->Description) look->Description->SetTerm(configuration->GetI2Term(packType));
        if (look->Amount) look->Amount->SetValue(AmountText(*configuration));
    }
}

// The strip.

FreeRewardConfiguration& StoreFreeReward::GetConfiguration(int index) const {
    // Goes straight to the controller without a null test. Callers must have checked Rewards()
    // first and must pass a row index below RewardRowCount.
    return FreeRewardsController::Instance()->GetRewardRowConfiguration(index);
}

bool StoreFreeReward::IsAdAvailable(int index) const {
    // An uninitialised controller counts as having no advert available.
    return Rewards() && Rewards()->IsAdAvailable(GetAdPlacementName(index));
}

std::string StoreFreeReward::GetAdPlacementName(int index) {
    return FreeRewardsController::PlacementNameForRow(index);
}

void StoreFreeReward::OnEnable() {
    // Items are numbered by their position in RewardItems, which is what ties each one to the
    // reward row of the same index. Empty entries are skipped but still use up their number.
    for (int i = 0; i < std::ssize(RewardItems); ++i) {
        if (RewardItems[i]) RewardItems[i]->Initialise(i);
    }
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void StoreFreeReward::OnDisable() {
    // Drops any subscription left by a press whose reward has not arrived. A press after the strip
    // is enabled again makes a new one.
    AdProvider::AdAwardedReward().Remove(this);
}

void StoreFreeReward::SetCurrentRewardIndex() {
    const auto* rewards = Rewards();
    const auto& claimed = rewards->Progress().CurrentCompletedRow;
    // The next row to claim, held at the last one. With 5 rows, nothing claimed gives 0, row 1
    // claimed gives 2, and row 4 claimed gives min(5, 4) = 4. The caller must have a ready
    // controller with at least one row, since a count of 0 would make the upper limit -1.
    _rewardIndex = claimed ? std::min(*claimed + 1, rewards->RewardRowCount() - 1) : 0;
}

void StoreFreeReward::Refresh() {
    auto* rewards = Rewards();
    // Also protects SetCurrentRewardIndex, which uses the controller without testing it.
    if (!rewards || rewards->RewardRowCount() == 0) return;
    SetCurrentRewardIndex();
    for (int i = 0; i < std::ssize(RewardItems); ++i) {
        auto* item = RewardItems[i].Get();
        if (!item) continue;
        // The strip may have more items than there are rewards. With 7 items and 5 rows, items 5
        // and 6 get null and are hidden, and the next line keeps them from being given another
        // state.
        item->RefreshNumberAndIcon(i < rewards->RewardRowCount() ? &GetConfiguration(i) : nullptr);
        if (i >= rewards->RewardRowCount()) continue;
        if (i < _rewardIndex) item->SetState(State::Claimed);
        if (i == _rewardIndex) item->SetState(State::Active);
    }

    SetShown(ClaimedTextGameObject.Get(), false);
    const auto& claimed = rewards->Progress().CurrentCompletedRow;
    const int k = _rewardIndex;
    // With 5 rows and row 1 claimed, k is 2 and equals 1 + 1, so an advert can be offered. With
    // row 4 claimed, k stays at 4 and allClaimed holds instead. One of the two is true after
    // SetCurrentRewardIndex, so the locked object chosen below is a fallback.
    const bool available = (!claimed && k == 0) || (claimed && *claimed < k && k == *claimed + 1);
    const bool allClaimed = claimed && *claimed >= k;
    Engine::SceneObject* shown = WatchVideoLockedGameObject.Get();
    if (allClaimed) {
        shown = AllClaimedGameObject.Get();
    } else if (available) {
        const auto* adverts = AdvertisementController::Instance();
        // Fetching or showing is tested before availability, so the watch button is not offered
        // while another advert is under way.
        if (adverts && (adverts->IsFetchingRewardedAd() || adverts->IsAdShowing()))
            shown = FetchingAdGameObject.Get();
        else
            shown = IsAdAvailable(k) ? WatchVideoGameObject.Get() : NoAdsAvailableGameObject.Get();
    }
    // Goes over all five candidates each time, so the one shown before is switched off without
    // having to be remembered.
    for (auto* object :
         {AllClaimedGameObject.Get(), WatchVideoGameObject.Get(), WatchVideoLockedGameObject.Get(),
          NoAdsAvailableGameObject.Get(), FetchingAdGameObject.Get()})
        SetShown(object, object == shown);
    // All claimed shows the lock as well.
    if (allClaimed) SetShown(WatchVideoLockedGameObject.Get(), true);

    if (!ResetTimerText) return;
    // Hidden only while nothing has been claimed on either side: no row completed and the
    // short-term reward still open. After the first claim of either kind the countdown shows.
    const bool hidden = !claimed && rewards->HasShortTermRewardAvailable();
    ResetTimerText->Object().SetActive(!hidden);
    const auto currency = EconomyController::Instance()->GetFreeRewardsAvailableCurrency();
    if (!hidden && currency)
        ResetTimerText->SetValue(
            Engine::Format(Engine::Localization::Translate("Store/NewRewards"),
                           GetCountdownString(currency->NextRegenerateTime())));
}

void StoreFreeReward::OnWatchVideoPressed() {
    // The button can be up to a refresh out of date, so availability is asked for again at the
    // press.
    if (!IsAdAvailable(_rewardIndex)) return;
    const std::string placement = GetAdPlacementName(_rewardIndex);
    Log::Warning("OnWatchVideoPressed idx:{}, ad name:{}", _rewardIndex, placement);
    // Removing first means that pressing again after an advert that gave no reward does not leave
    // two subscriptions, which would handle one reward twice.
    AdProvider::AdAwardedReward().Remove(this);
    AdProvider::AdAwardedReward().Add(this, &StoreFreeReward::OnRewardedAdGaveReward);
    AdvertisementController::Instance()->ShowAd(placement, kAdLocation, true);
    // The button gives way to the note while the advert comes: never both at once.
    SetShown(WatchVideoGameObject.Get(), false);
    // Lasts until the next Refresh, about a second at most, which then chooses from what the
    // advert controller reports.
    SetShown(FetchingAdGameObject.Get(), true);
}

void StoreFreeReward::OnRewardedAdGaveReward(AdvertisementPlacement* placement) {
    // The event is common to all rewarded adverts, including those the free-rewards popup asks
    // for, so the placement has to be compared before anything is paid.
    auto* rewards = Rewards();
    if (!rewards || !placement) return;
    const auto& claimed = rewards->Progress().CurrentCompletedRow;
    // Taken from the stored progress rather than from _rewardIndex, which stops at the last row.
    // With row 4 of 5 claimed, next is 5 while _rewardIndex remains 4.
    const int next = claimed ? *claimed + 1 : 0;
    // Another placement's reward, or one beyond the strip, is not this section's.
    if (next >= std::ssize(RewardItems) || placement->PlacementName != GetAdPlacementName(next))
        return;
    Log::Warning("OnRewardedAdGaveReward idx:{}", _rewardIndex);
    // One press pays one row. A reward that failed the tests above returns earlier and leaves the
    // subscription in place for the right one.
    AdProvider::AdAwardedReward().Remove(this);
    OnNonShortTermRewardedAdSuccessfullyCompleted();
    // Saved after the claim so that the advanced row is included.
    rewards->Save();
}

void StoreFreeReward::OnNonShortTermRewardedAdSuccessfullyCompleted() {
    auto& rewards = *Rewards();
    Log::Warning("OnNonShortTermRewardedAdSuccessfullyCompleted idx:{}", _rewardIndex);
    // Looked up before the advance, while _rewardIndex still names the row being claimed. The
    // popup's ClaimRow works the other way round, advancing first and then reading the completed
    // row.
    const auto& configuration = GetConfiguration(_rewardIndex);
    rewards.AdvanceClaimedRow("NonShortRewardCompleted");
    if (configuration.IsPack()) {
        if (PackOpening) {
            const int tier = FranchiseTeamManager::UserTier();
            PackOpening->OpenPack(rewards.PackType(), tier, Metrics::PackSource::Daily);
        }
    } else {
        Pay(configuration, "NonShortAdReward", CurrencyReceivedPopup.Get());
    }
    SetCurrentRewardIndex();
    // Redraws at once so that the claimed row and the next one change without waiting for the
    // timed call.
    Refresh();
}

// The short-term panel.

void StoreFreeRewardShortTerm::OnEnable() {
    // Draws the panel immediately; the repeating call then picks up changes made elsewhere, such
    // as a claim through the free-rewards popup.
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void StoreFreeRewardShortTerm::Refresh() {
    const auto* rewards = Rewards();
    if (!rewards) return;
    const auto& configuration = rewards->GetShortTermRewardConfiguration();
    const auto packType = rewards->PackType();
    // A reward is either a pack or an item, so exactly one of the two tests is true and the other
    // object is switched off.
    SetShown(PackGameObject.Get(), configuration.IsPack());
    SetShown(ItemGameObject.Get(), !configuration.IsPack());
    if (configuration.IsPack()) {
        if (PackName) PackName->SetTerm(configuration.GetI2Term(packType));
    } else {
        if (Icon) Icon->Sprite = Engine::UI::Sprite::Find(configuration.GetIcon(packType));
        // The currency's name term is chosen with the amount as well as the base term, so a
        // changed amount needs the term set again, not just the value.
        if (RewardName)
            RewardName->SetTerm(EconomyController::CurrencyNameTerm(
                configuration.GetI2Term(packType), configuration.Amount()));
        if (RewardValue) RewardValue->SetValue(AmountText(configuration));
    }
    // Availability alone decides this, so the mark goes away by itself once the controller offers
    // the reward again.
    SetShown(ClaimedGameObject.Get(), !rewards->HasShortTermRewardAvailable());
}

void StoreFreeRewardShortTerm::OnClaimPressed() {
    auto* rewards = Rewards();
    // Once it is collected, pressing again pays nothing.
    if (!rewards || !rewards->HasShortTermRewardAvailable()) return;
    // No advert is involved here, unlike the popup's short-term claim. The detail text differs
    // from the popup's "ShortAdRewardPop", which keeps the two sources apart.
    Pay(rewards->GetShortTermRewardConfiguration(), "ShortAdReward", CurrencyReceivedPopup.Get());
    rewards->Progress().ShortTermRewardCollected = true;
    // Each short-term claim uses one unit of the free-rewards currency, the same one whose
    // regeneration time feeds the countdown texts.
    if (const auto currency = EconomyController::Instance()->GetFreeRewardsAvailableCurrency())
        currency->DeductCurrency("ShortRewardCompleted", 1);
    rewards->ResetShortTermProgress();
    // Comes after the mark and the reset so that both are in what is saved.
    rewards->Save();
    Refresh();
}

}  // namespace Economy
