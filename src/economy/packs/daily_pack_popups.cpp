/*
 * Runs two popups that give a pack in return for a watched advert. While enabled, each listens for
 * the advert's reward and passes the pack to PackOpening, whose completion event then leads to a
 * warning if the club has too many players. That completion listener outlives the popup, because
 * the popup closes before the pack has been shown; it goes when the opening completes or the user
 * closes the popup. The special pack is limited by the day it was last shown, the bonus by a
 * stored flag.
 */
#include "economy/packs/daily_pack_popups.h"

#include "club/franchise_team_manager.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/store/store_players.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/serial/preferences.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/adverts/advertisement_controller.h"
#include "sdk/community/device/reachability.h"
#include "sdk/core/cloud_services.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Online::AdProvider;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::Metrics;

namespace Economy {

using Club::Franchise;
using Club::FranchiseTeamManager;

ENGINE_TYPE(DailySpecialPackPopup, Engine::Component)
    .Method("OnButtonOpenPack", &DailySpecialPackPopup::OnButtonOpenPack)
    .Method("Close", &DailySpecialPackPopup::Close)
    .Field("PlacementName", &DailySpecialPackPopup::PlacementName)
    .Field("RewardId", &DailySpecialPackPopup::RewardId)
    .Field("RewardPackType", &DailySpecialPackPopup::RewardPackType)
    .Field("CashAmount", &DailySpecialPackPopup::CashAmount)
    .Field("PucksAmount", &DailySpecialPackPopup::PucksAmount)
    .Field("PackImage", &DailySpecialPackPopup::PackImage)
    .Field("PackStripe", &DailySpecialPackPopup::PackStripe)
    .Field("WatchVideoGameObject", &DailySpecialPackPopup::WatchVideoGameObject)
    .Field("NoAdsAvailableGameObject", &DailySpecialPackPopup::NoAdsAvailableGameObject)
    .Field("FetchingAdGameObject", &DailySpecialPackPopup::FetchingAdGameObject)
    .Field("MenuNavigation", &DailySpecialPackPopup::MenuNavigation)
    .Field("TooManyPlayersPopup", &DailySpecialPackPopup::TooManyPlayersPopup)
    .Field("PackOpening", &DailySpecialPackPopup::PackOpening);

ENGINE_TYPE(DailyBonusReadyPopup, Engine::Component)
    .Method("OnButtonOpenPack", &DailyBonusReadyPopup::OnButtonOpenPack)
    .Method("Close", &DailyBonusReadyPopup::Close)
    .Field("MenuNavigation", &DailyBonusReadyPopup::MenuNavigation)
    .Field("TooManyPlayersPopup", &DailyBonusReadyPopup::TooManyPlayersPopup)
    .Field("PackOpening", &DailyBonusReadyPopup::PackOpening);

namespace {

int ClubTier() {
    return FranchiseTeamManager::UserTier();
}

// An empty reference is skipped, so a layout may leave a state out.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// After a pack has been shown: a collection grown too large must be thinned before anything else.
void WarnOfTooManyPlayers(MenuNavigation* navigation,
                          const Engine::Ref<Engine::SceneObject>& popup) {
    const Franchise* club = FranchiseTeamManager::UserClub();
    if (club && popup && navigation && club->HasTooManyPlayers()) navigation->PopupShow(popup);
}

}  // namespace

// The daily special pack.

bool DailySpecialPackPopup::DailySpecialPackReadyToUnlockViaAd() const {
    if (PlacementName.empty()) return false;
    AdvertisementController* adverts = AdvertisementController::Instance();
    if (!adverts) return false;
    // Availability is evaluated before ShouldShowAd asks about the same placement.
    adverts->EvaluateAdAvailable(PlacementName, 0);
    return adverts->ShouldShowAd(PlacementName, 0, true) &&
           Tolvane::Networking::Reachability::IsReachable() &&
           static_cast<int>(adverts->SecondsUntilAdCanBeShown(PlacementName)) == 0;
}

// Compares whole days since install: a popup last shown on day 5 is not due again on day 5 but is
// on day 6. The day is checked first, so adverts are not evaluated once today's showing is used
// up.
bool DailySpecialPackPopup::IsDueToday() const {
    const FreeRewardsController* rewards = FreeRewardsController::Instance();
    if (!rewards || !rewards->IsInitialised()) return false;
    return rewards->Progress().DailySpecialPackPopupLastShown <
               Tolvane::Cloud::CloudServices::DaysSinceInstall() &&
           DailySpecialPackReadyToUnlockViaAd();
}

void DailySpecialPackPopup::OnEnable() {
    if (FreeRewardsController* rewards = FreeRewardsController::Instance()) {
        // The day is written when the popup appears, not when the pack is won, so closing it
        // without watching uses up today's showing too.
        rewards->Progress().DailySpecialPackPopupLastShown =
            Tolvane::Cloud::CloudServices::DaysSinceInstall();
        rewards->Save();
    }
    if (PackOpening) {
        // A listener from an earlier showing may still be waiting for its pack opening. Removing
        // it first keeps a single one, and so a single warning.
        PackOpening->PackOpeningCompleteEvent.Remove(this);
        PackOpening->PackOpeningCompleteEvent.Add(this,
                                                  &DailySpecialPackPopup::OnPackOpeningClosed);
    }
    AdProvider::AdFinishing().Add(
        this, [this](AdvertisementPlacement*, AdProvider::AdFinishResult) { OnAdFinished(); });
    AdvertisementPlacement::RewardGivenEvent().Add(
        this, [this](AdvertisementPlacement*, AdvertisementPlacement::AdRewardType type,
                     const std::string& identifier, int) { OnRewardGiven(type, identifier); });
    FillContents();
    // Called directly so that the button is right from the first frame; the repeats then follow
    // the advert as it loads or its waiting time ends.
    RefreshButton();
    CallEvery(1, 1, [this] { RefreshButton(); });
}

void DailySpecialPackPopup::OnDisable() {
    // The pack opening's own listener stays until it has closed: it is what follows the advert.
    AdProvider::AdFinishing().Remove(this);
    // Left in place, the reward listener would add up with each showing and open the pack more
    // than once for one advert.
    AdvertisementPlacement::RewardGivenEvent().Remove(this);
}

void DailySpecialPackPopup::FillContents() {
    // Without a row for this type and tier, the amounts and the colours both stay as the layout
    // has them.
    const PackRow* row = Pack::FindRow(RewardPackType, ClubTier());
    if (!row) return;
    // An amount sits in a group with its currency's icon; the group goes when the pack has none.
    const auto fill = [](Engine::UI::Text* text, int amount) {
        if (!text) return;
        // An amount of 500 reads "x500" with its group shown; 0 writes "x0" but hides the group,
        // icon included.
        text->SetValue(Engine::Format("x{0}", amount));
        if (Engine::SceneObject* group = text->Object().Parent()) group->SetActive(amount > 0);
    };
    fill(CashAmount.Get(), row->CashLower);
    fill(PucksAmount.Get(), row->PucksLower);
    const PackLook look = PackLookOf(RewardPackType);
    if (PackImage) PackImage->Color = look.Wrapper;
    if (PackStripe) PackStripe->Color = look.Stripe;
}

void DailySpecialPackPopup::RefreshButton() {
    const AdvertisementController* adverts = AdvertisementController::Instance();
    // Exactly one of the three states shows. Fetching, which also covers an advert on screen, wins
    // and skips the readiness check; otherwise it is the button or the notice that there is no
    // advert.
    const bool fetching = adverts && (adverts->IsFetchingRewardedAd() || adverts->IsAdShowing());
    const bool ready = !fetching && DailySpecialPackReadyToUnlockViaAd();
    Show(FetchingAdGameObject, fetching);
    Show(WatchVideoGameObject, ready);
    Show(NoAdsAvailableGameObject, !fetching && !ready);
}

// Starts the advert and nothing more; the pack itself waits for OnRewardGiven.
void DailySpecialPackPopup::OnButtonOpenPack() {
    if (AdvertisementController* adverts = AdvertisementController::Instance())
        adverts->ShowAd(PlacementName, "SpecialDailyPackPopup", true);
}

void DailySpecialPackPopup::OnRewardGiven(AdvertisementPlacement::AdRewardType type,
                                          const std::string& identifier) {
    // The event is shared by all placements, so both the type and the identifier must match, or a
    // reward earned elsewhere would open this pack.
    if (type != AdvertisementPlacement::AdRewardType::GameCustom || identifier != RewardId) return;
    if (PackOpening)
        PackOpening->OpenPack(RewardPackType, ClubTier(), Metrics::PackSource::Daily,
                              std::vector<Tolvane::Economy::Currency::CurrencyPair>{});
}

// Runs whatever the result was, so an advert broken off closes the popup as well.
void DailySpecialPackPopup::OnAdFinished() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void DailySpecialPackPopup::OnPackOpeningClosed() {
    // Removed on its first call, so that packs opened later from other places do not bring up the
    // warning through this popup.
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    WarnOfTooManyPlayers(MenuNavigation.Get(), TooManyPlayersPopup);
}

void DailySpecialPackPopup::Close() {
    // No pack follows a popup the user closes, so the completion listener goes too; otherwise it
    // would answer to the next pack opened elsewhere.
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

// The daily bonus.

bool DailyBonusReadyPopup::ShowDailyBonusReadyPopupWhenReady() {
    // The first read stores a 1, so a player without the setting counts as wanting the popup.
    // Asking can therefore write to the preferences.
    if (!Engine::Preferences::Has(kShowDailyBonusReadyPopupWhenReady))
        Engine::Preferences::SetInt(kShowDailyBonusReadyPopupWhenReady, 1);
    return Engine::Preferences::GetInt(kShowDailyBonusReadyPopupWhenReady) == 1;
}

void DailyBonusReadyPopup::SetShowDailyBonusReadyPopupWhenReady(bool show) {
    Engine::Preferences::SetInt(kShowDailyBonusReadyPopupWhenReady, show ? 1 : 0);
}

bool DailyBonusReadyPopup::IsDue() {
    // The flag comes first, so the advert is not looked into once the popup has been shown and
    // left unused.
    return ShowDailyBonusReadyPopupWhenReady() && StorePlayers::DailyBonusReadyToUnlockViaAd();
}

void DailyBonusReadyPopup::OnEnable() {
    // Showing the popup turns the flag off, and it stays off until the open button is pressed. A
    // player who closes it is thus not shown it again for each new bonus.
    SetShowDailyBonusReadyPopupWhenReady(false);
    if (PackOpening) {
        // As with the special pack, removing before adding leaves one listener however often the
        // popup is shown.
        PackOpening->PackOpeningCompleteEvent.Remove(this);
        PackOpening->PackOpeningCompleteEvent.Add(this, &DailyBonusReadyPopup::OnPackOpeningClosed);
    }
    AdProvider::AdAwardedReward().Add(this, [this](AdvertisementPlacement*) { OnReward(); });
}

void DailyBonusReadyPopup::OnDisable() {
    // As with the special pack, the pack opening's listener waits for the pack to be shown.
    AdProvider::AdAwardedReward().Remove(this);
}

void DailyBonusReadyPopup::OnButtonOpenPack() {
    // Pressing the button shows interest, so the popup may appear again when the next bonus is
    // ready. This is set before the advert starts and does not depend on its outcome.
    SetShowDailyBonusReadyPopupWhenReady(true);
    if (AdvertisementController* adverts = AdvertisementController::Instance())
        adverts->ShowAd(StorePlayers::kAdPlacementNameDailyFreePack, "DailyBonusReadyPopup", false);
}

void DailyBonusReadyPopup::OnReward() {
    // The opening starts before the popup navigates back. OnDisable then drops the advert listener
    // but leaves the completion one, so the warning can still follow the pack.
    if (PackOpening)
        PackOpening->OpenPack(Pack::PackType::Club, ClubTier(), Metrics::PackSource::Daily,
                              std::vector<Tolvane::Economy::Currency::CurrencyPair>{});
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void DailyBonusReadyPopup::OnPackOpeningClosed() {
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    WarnOfTooManyPlayers(MenuNavigation.Get(), TooManyPlayersPopup);
}

void DailyBonusReadyPopup::Close() {
    // Drops the listener that OnDisable would leave behind, since no opening is to be waited for.
    if (PackOpening) PackOpening->PackOpeningCompleteEvent.Remove(this);
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

}  // namespace Economy
