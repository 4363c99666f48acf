/*
 * Runs the free-rewards popup: it builds a row for each configured reward, shows an advert when
 * one is asked for, and pays out when the advert system reports a reward. WatchAdvert records
 * which kind of reward the advert is for, and OnRewardGranted reads that flag to choose between
 * ClaimRow and ClaimShortTerm. Claim progress lives in FreeRewardsController, not here. Enabling
 * builds the rows and subscribes to the advert event, and disabling undoes both, so a popup that
 * steps aside for a pack is rebuilt from current progress when it returns.
 */
#include "economy/rewards/free_rewards_popup.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/pack_opening.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_reward_row.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/currency_received_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "online/adverts/advertisement_controller.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/reward.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;

using Online::AdProvider;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::FranchiseTeamManager;

ENGINE_TYPE(FreeRewardsPopup, Engine::Component)
    .Field("Navigation", &FreeRewardsPopup::Navigation)
    .Field("RewardRowsContainer", &FreeRewardsPopup::RewardRowsContainer)
    .Field("RewardRowPrefab", &FreeRewardsPopup::RewardRowPrefab)
    .Field("ResetTimerText", &FreeRewardsPopup::ResetTimerText)
    .Field("FreeRewardShortTerm", &FreeRewardsPopup::FreeRewardShortTerm)
    .Field("CurrencyReceivedPopup", &FreeRewardsPopup::CurrencyReceivedPopup)
    .Field("PackOpening", &FreeRewardsPopup::PackOpening)
    .Method("Close", &FreeRewardsPopup::Close);

namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void FreeRewardsPopup::OnEnable() {
    auto* controller = FreeRewardsController::Instance();
    if (!controller) return;
    if (FreeRewardShortTerm) FreeRewardShortTerm->Initialise(*this);
    if (RewardRowPrefab && RewardRowsContainer) {
        for (int row = 0; row < controller->RewardRowCount(); ++row) {
            // Rows are made afresh on each enable and torn down in OnDisable, named Row0, Row1 and
            // so on. SetActive makes the copy visible even if the prefab itself is kept inactive.
            auto& copy = Engine::Instantiate(RewardRowPrefab.Get(), RewardRowsContainer.Get());
            copy.Object().SetName("Row" + std::to_string(row));
            copy.Object().SetActive(true);
            copy.Initialise(*this, row);
            _rewardRows.emplace_back(&copy);
        }
    }
    // Kept as a count of days since install rather than a date, and written out by the Save just
    // below.
    controller->Progress().DaysSinceInstallWhenPopupLastShown =
        Tolvane::Cloud::CloudServices::DaysSinceInstall();
    controller->Save();
    AdProvider::AdAwardedReward().Add(this, &FreeRewardsPopup::OnRewardGranted);
    // Fills the text at once instead of leaving it to the repeating call that follows.
    RefreshTimer();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { RefreshTimer(); });
}

void FreeRewardsPopup::OnDisable() {
    // Without this the next OnEnable would add a second set of rows beside the old ones. Entries
    // whose Ref is empty are skipped.
    for (auto& row : _rewardRows) {
        if (row) Engine::Destroy(&row->Object());
    }
    _rewardRows.clear();
    // The event has other listeners, such as the store's strip. OnRewardGranted does not look at
    // the placement, so a hidden popup left subscribed would claim for adverts it never showed.
    AdProvider::AdAwardedReward().Remove(this);
    if (auto* controller = FreeRewardsController::Instance()) controller->Save();
}

void FreeRewardsPopup::WatchAdvert(const std::string& placementName, bool shortTerm) {
    auto* controller = FreeRewardsController::Instance();
    if (!controller || !controller->IsAdAvailable(placementName)) return;
    // Must be set before ShowAd, because this flag is all OnRewardGranted has to tell a short-term
    // claim from a row claim. An unavailable advert returns earlier and leaves it as it was.
    MostRecentRewardedAdWasShortTerm = shortTerm;
    AdvertisementController::Instance()->ShowAd(placementName, kAdLocation, true);
}

void FreeRewardsPopup::RefreshTimer() {
    const auto* controller = FreeRewardsController::Instance();
    if (!ResetTimerText || !controller) return;
    // The timer is hidden only when both tests hold. With every row still open but the short-term
    // reward taken, for example, it shows.
    const bool hidden =
        controller->HasAllRewardsAvailable() && controller->HasShortTermRewardAvailable();
    ResetTimerText->Object().SetActive(!hidden);
    if (hidden) return;
    const auto currency = EconomyController::Instance()->GetFreeRewardsAvailableCurrency();
    // Without the currency there is no regeneration time to count down to, so the text keeps its
    // previous value.
    if (!currency) return;
    ResetTimerText->SetValue(Engine::Format(Engine::Localization::Translate("FreeRewards/Resets"),
                                            GetCountdownString(currency->NextRegenerateTime())));
}

// It counts on being the only source of rewarded adverts while it is open.
void FreeRewardsPopup::OnRewardGranted(AdvertisementPlacement*) {
    // Claiming comes before the refreshes so that they draw the new progress. A pack claim hides
    // the popup, and if OnDisable has run by then the row list is empty and the loop does nothing.
    MostRecentRewardedAdWasShortTerm ? ClaimShortTerm() : ClaimRow();
    for (auto& row : _rewardRows) {
        if (row) row->Refresh();
    }
    if (FreeRewardShortTerm) FreeRewardShortTerm->Refresh();
    RefreshTimer();
}

void FreeRewardsPopup::ClaimRow() {
    auto& controller = *FreeRewardsController::Instance();
    controller.AdvanceClaimedRow("NonShortRewardCompletedPop");
    // Read after the advance, so this is the row being claimed now. An index at or past the row
    // count pays nothing: with 5 rows, 0 to 4 pay and 5 returns.
    const int row = *controller.Progress().CurrentCompletedRow;
    if (row >= controller.RewardRowCount()) return;
    const auto& configuration = controller.GetRewardRowConfiguration(row);
    if (configuration.IsPack()) {
        if (!PackOpening) return;
        // The pack is shown in front of everything: the ladder steps aside for it, and comes back
        // once it has been seen.
        PackOpening->PackOpeningCompleteEvent.Remove(this);
        // Together with the Remove above, this keeps a single subscription however many packs are
        // claimed; two would run the handler twice. It is added before OpenPack so that a
        // completion during that call is not missed.
        PackOpening->PackOpeningCompleteEvent.Add(this, &FreeRewardsPopup::ComeBackAfterPack);
        Navigation ? Navigation->PopupHideAll() : Object().SetActive(false);
        const int tier = FranchiseTeamManager::UserTier();
        PackOpening->OpenPack(controller.PackType(), tier, Metrics::PackSource::Daily);
        // If OpenPack left its object inactive, there is no pack on show to wait for, so the popup
        // returns straight away.
        if (!PackOpening->Object().IsActiveSelf()) ComeBackAfterPack();
        return;
    }
    const auto reward = configuration.CurrencyReward();
    if (!reward) return;
    const auto pair = reward->RewardCurrency();
    // The payment does not depend on CurrencyReceivedPopup, which only displays what was awarded.
    if (pair.Currency) pair.Currency->AwardCurrency("NonShortAdRewardPop", pair.Amount);
    if (CurrencyReceivedPopup && pair.Currency) CurrencyReceivedPopup->Show(pair);
}

void FreeRewardsPopup::ClaimShortTerm() {
    auto& controller = *FreeRewardsController::Instance();
    const auto reward = controller.GetShortTermRewardConfiguration().CurrencyReward();
    if (reward) {
        const auto pair = reward->RewardCurrency();
        if (pair.Currency) pair.Currency->AwardCurrency("ShortAdRewardPop", pair.Amount);
        if (CurrencyReceivedPopup && pair.Currency) CurrencyReceivedPopup->Show(pair);
    }
    // This and the steps after it run even when no currency was paid above. Save comes last so
    // that it takes in the mark and the reset.
    controller.Progress().ShortTermRewardCollected = true;
    if (const auto currency = EconomyController::Instance()->GetFreeRewardsAvailableCurrency())
        currency->DeductCurrency("ShortRewardCompletedPop", 1);
    controller.ResetShortTermProgress();
    controller.Save();
}

void FreeRewardsPopup::ComeBackAfterPack() {
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    const auto* controller = FreeRewardsController::Instance();
    // An active popup has nothing to come back from, which also makes a repeated call harmless to
    // the navigation.
    if (!controller || !Navigation || Object().IsActiveSelf()) return;
    if (!controller->HasRewardsAvailable() && !controller->HasShortTermRewardAvailable()) return;
    // A popup that the pack led to, such as the one about too many players, comes first.
    if (Engine::Scenes::FindWithTag(Navigation->PopupTag)) return;
    Navigation->PopupShow(&Object());
}

void FreeRewardsPopup::Close() {
    if (Navigation) return Navigation->PopupNavigateBack(true);
    Object().SetActive(false);
}

}  // namespace Economy
