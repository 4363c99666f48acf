/*
 * Draws the ladder rows and the short-term reward from the state FreeRewardsController holds, and
 * passes presses of the watch button to the popup. Initialise must come first: it stores the
 * popup, paints once and starts a repeating Refresh. Refresh pulls the reward and the claim
 * progress afresh and switches scene objects on or off, so neither component keeps a copy of that
 * state. ShowWatchState is shared by both for a reward that can be claimed now.
 */
#include "economy/rewards/free_reward_row.h"

#include "club/economy_controller.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/free_rewards_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/adverts/advertisement_controller.h"
#include "shell/formatting.h"

using Online::AdvertisementController;
using Shell::LocalisedNumber;

namespace Economy {

using Club::EconomyController;

ENGINE_TYPE(FreeRewardRow, Engine::Component)
    .Field("CollectedGameObject", &FreeRewardRow::CollectedGameObject)
    .Field("WatchVideoGameObject", &FreeRewardRow::WatchVideoGameObject)
    .Field("WatchVideoLockedGameObject", &FreeRewardRow::WatchVideoLockedGameObject)
    .Field("NoAdsAvailableGameObject", &FreeRewardRow::NoAdsAvailableGameObject)
    .Field("FetchingAdGameObject", &FreeRewardRow::FetchingAdGameObject)
    .Field("RowIcon", &FreeRewardRow::RowIcon)
    .Field("RowIconLarge", &FreeRewardRow::RowIconLarge)
    .Field("RewardValue", &FreeRewardRow::RewardValue)
    .Field("OpenImmediately", &FreeRewardRow::OpenImmediately)
    .Method("OnWatchPressed", &FreeRewardRow::OnWatchPressed);
ENGINE_TYPE(FreeRewardShortTerm, Engine::Component)
    .Field("WatchVideoGameObject", &FreeRewardShortTerm::WatchVideoGameObject)
    .Field("NoAdsAvailableGameObject", &FreeRewardShortTerm::NoAdsAvailableGameObject)
    .Field("FetchingAdGameObject", &FreeRewardShortTerm::FetchingAdGameObject)
    .Field("AvailableInGameObject", &FreeRewardShortTerm::AvailableInGameObject)
    .Field("Icon", &FreeRewardShortTerm::Icon)
    .Field("RewardValue", &FreeRewardShortTerm::RewardValue)
    .Field("RewardName", &FreeRewardShortTerm::RewardName)
    .Method("OnWatchPressed", &FreeRewardShortTerm::OnWatchPressed);

namespace {

// Claims, resets and advert loading are not pushed to these views, so a change made elsewhere can
// take up to this long to appear.
constexpr float kRefreshSeconds = 1;
constexpr auto kShortTermPlacement = "FreeRewardShortTerm";

// Accepts null so that scene references left unassigned, such as the optional OpenImmediately,
// need no test at each call.
void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An advert on screen counts as fetching too, which keeps the watch button hidden while one plays.
bool Fetching() {
    const auto* adverts = AdvertisementController::Instance();
    return adverts && (adverts->IsFetchingRewardedAd() || adverts->IsAdShowing());
}

// A pack's value is written as "1" because Amount() is 0 for it.
void ShowReward(const FreeRewardConfiguration& configuration, Pack::PackType packType,
                Engine::UI::Image* icon, Engine::UI::Text* value) {
    if (icon) icon->Sprite = Engine::UI::Sprite::Find(configuration.GetIcon(packType));
    if (value)
        value->SetValue(configuration.IsPack() ? "1" : LocalisedNumber(configuration.Amount()));
}

}  // namespace

void ShowWatchState(const std::string& placementName, Engine::SceneObject* watch,
                    Engine::SceneObject* noAds, Engine::SceneObject* fetching) {
    // Read once so that the three flags agree and exactly one object is shown. Fetching wins over
    // the rest, and availability is not even evaluated meanwhile.
    const bool fetchingNow = Fetching();
    const bool ready =
        !fetchingNow && FreeRewardsController::Instance()->IsAdAvailable(placementName);
    SetShown(fetching, fetchingNow);
    SetShown(watch, ready);
    SetShown(noAds, !fetchingNow && !ready);
}

// The row number counts from 0 and has to be stored before the first Refresh, which uses it to
// pick the configuration and the advert placement.
void FreeRewardRow::Initialise(FreeRewardsPopup& popup, int rowNumber) {
    _freeRewardsPopup = &popup;
    _rowNumber = rowNumber;
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void FreeRewardRow::Refresh() {
    const auto* controller = FreeRewardsController::Instance();
    // A row view beyond the configured ladder is left as the scene set it up.
    if (!controller || _rowNumber >= controller->RewardRowCount()) return;
    const auto& configuration = controller->GetRewardRowConfiguration(_rowNumber);
    const auto packType = controller->PackType();
    ShowReward(configuration, packType, RowIcon.Get(), RewardValue.Get());
    if (RowIconLarge)
        RowIconLarge->Sprite = Engine::UI::Sprite::Find(configuration.GetIcon(packType));
    // Packs use the large icon and currencies the small one; both sprites are set above, and only
    // the matching object is shown.
    if (RowIconLarge) SetShown(&RowIconLarge->Object(), configuration.IsPack());
    if (RowIcon) SetShown(&RowIcon->Object(), !configuration.IsPack());
    SetShown(OpenImmediately.Get(), configuration.IsPack());

    // Rows are claimed strictly in order, so one index describes the whole ladder. With *claimed
    // at 1, rows 0 and 1 are collected, row 2 is available and row 3 onwards is locked; with
    // nothing claimed, only row 0 is available.
    const auto& claimed = controller->Progress().CurrentCompletedRow;
    const bool collected = claimed && _rowNumber <= *claimed;
    const bool available = claimed ? _rowNumber == *claimed + 1 : _rowNumber == 0;
    SetShown(CollectedGameObject.Get(), collected);
    SetShown(WatchVideoLockedGameObject.Get(), !collected && !available);
    if (available) {
        ShowWatchState(FreeRewardsController::PlacementNameForRow(_rowNumber),
                       WatchVideoGameObject.Get(), NoAdsAvailableGameObject.Get(),
                       FetchingAdGameObject.Get());
    } else {
        // Clears whatever an earlier refresh showed while this row was the available one, or it
        // would stay beside the collected or locked object.
        for (auto* object : {WatchVideoGameObject.Get(), NoAdsAvailableGameObject.Get(),
                             FetchingAdGameObject.Get()})
            SetShown(object, false);
    }
}

// The flag passed to WatchAdvert is false for a ladder row and true for the short-term reward.
// Nothing is marked as claimed here; the Refresh only repaints from the controller's current
// progress.
void FreeRewardRow::OnWatchPressed() {
    if (_freeRewardsPopup)
        _freeRewardsPopup->WatchAdvert(FreeRewardsController::PlacementNameForRow(_rowNumber),
                                       false);
    Refresh();
}

void FreeRewardShortTerm::Initialise(FreeRewardsPopup& popup) {
    _freeRewardsPopup = &popup;
    Refresh();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void FreeRewardShortTerm::Refresh() {
    const auto* controller = FreeRewardsController::Instance();
    // Waits for the controller's Initialise, which draws the short-term reward; until then the
    // views stay as they are and a later tick fills them in.
    if (!controller || !controller->IsInitialised()) return;
    const auto& configuration = controller->GetShortTermRewardConfiguration();
    ShowReward(configuration, controller->PackType(), Icon.Get(), RewardValue.Get());
    if (RewardName)
        RewardName->SetTerm(EconomyController::CurrencyNameTerm(
            configuration.GetI2Term(controller->PackType()), configuration.Amount()));
    // There is no locked state here: the reward is either collected, showing
    // AvailableInGameObject, or open to watching whatever the ladder's progress.
    const bool collected = !controller->HasShortTermRewardAvailable();
    SetShown(AvailableInGameObject.Get(), collected);
    if (collected) {
        for (auto* object : {WatchVideoGameObject.Get(), NoAdsAvailableGameObject.Get(),
                             FetchingAdGameObject.Get()})
            SetShown(object, false);
    } else {
        ShowWatchState(kShortTermPlacement, WatchVideoGameObject.Get(),
                       NoAdsAvailableGameObject.Get(), FetchingAdGameObject.Get());
    }
}

void FreeRewardShortTerm::OnWatchPressed() {
    if (_freeRewardsPopup) _freeRewardsPopup->WatchAdvert(kShortTermPlacement, true);
    Refresh();
}

}  // namespace Economy
