/*
 * Decides when to show an advert popup for another game, records each showing, and pays a reward
 * after the user has followed the store link. ShouldShowPopup is both the gate and the payer:
 * GoToStore only notes the press, and the next eligible check finds that note and calls
 * AwardRewards. The limits come from live key values read once by Init, while the counts and flags
 * live in a managed data object that is marked as modified after each change. Init may be reached
 * from several entry points and does its work on the first call only.
 */
#include "economy/rewards/games_advert_popup.h"

#include "economy/rewards/free_reward_configuration.h"
#include "economy/store/currency_received_popup.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/reward.h"
#include "shell/link_opener.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::LinkOpener;

namespace Economy {

using Shell::UserStatsAccessor;

using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using Tolvane::Economy::KeyValues;
using Data = GamesAdvertPopup::GameAdvertData;

ENGINE_TYPE(Data)
    .StoredAs("GamesAdvertPopup+GameAdvertData")
    .Field("LastShownSeconds", &Data::LastShownSeconds, Engine::kProperty)
    .Field("NumberOfTimesShown", &Data::NumberOfTimesShown, Engine::kProperty)
    .Field("DownloadPressed", &Data::DownloadPressed, Engine::kProperty)
    .Field("RewardReceived", &Data::RewardReceived, Engine::kProperty);
ENGINE_TYPE(GamesAdvertPopup, Engine::Component)
    .Field("Navigation", &GamesAdvertPopup::Navigation)
    .Field("CurrencyReceivedPopup", &GamesAdvertPopup::CurrencyReceivedPopup)
    .Field("StoreURL", &GamesAdvertPopup::StoreURL)
    .Field("RewardContent", &GamesAdvertPopup::RewardContent)
    .Field("RewardsAmount", &GamesAdvertPopup::RewardsAmount)
    .Field("RewardCurrencyIcon", &GamesAdvertPopup::RewardCurrencyIcon)
    .Field("AdvertEnabled", &GamesAdvertPopup::AdvertEnabled)
    .Field("MinimumDaysKey", &GamesAdvertPopup::MinimumDaysKey)
    .Field("MinimumMatchesKey", &GamesAdvertPopup::MinimumMatchesKey)
    .Field("MaximumTimesToShowKey", &GamesAdvertPopup::MaximumTimesToShowKey)
    .Field("ShowRewardKey", &GamesAdvertPopup::ShowRewardKey)
    .Field("IntervalKey", &GamesAdvertPopup::IntervalKey)
    .Field("InstalledStartDay", &GamesAdvertPopup::InstalledStartDay)
    .Field("InstalledEndDay", &GamesAdvertPopup::InstalledEndDay)
    .Field("RewardEconomyName", &GamesAdvertPopup::RewardEconomyName)
    .Field("CheckInstalledDayRange", &GamesAdvertPopup::CheckInstalledDayRange)
    .Method("GoToStore", &GamesAdvertPopup::GoToStore)
    .Method("Close", &GamesAdvertPopup::Close);

namespace {

constexpr int kSecondsADay = 86400;
/// The calendar window that applies when no live value opens another: 2019-09-20 to 2019-11-03.
constexpr int kDefaultStartDay = 6836, kDefaultEndDay = 6880;

}  // namespace

// Assigning a fresh value restores the member initialisers in the header: nothing shown, nothing
// pressed, nothing received, and -1 as the last time.
void Data::InitialiseToDefaults(Engine::Component*) {
    *this = {};
}

std::int64_t GamesAdvertPopup::SecondsSince2001() {
    const auto epoch = Engine::DateTime::FromParts({.year = 2001});
    return static_cast<std::int64_t>(Engine::Time::UtcNow().SecondsSince(epoch));
}

// Callers test the result for null before using it, and call SetModifiedFullyManagedDataObject
// with the same file name after changing it.
std::shared_ptr<Data> GamesAdvertPopup::Data() const {
    return DataObjectManager::GetOrCreateFullyManagedDataObject<GameAdvertData>(
        kPersistentFileName);
}

void GamesAdvertPopup::Init() {
    if (_initialised) return;
    _initialised = true;
    // The number after each key is the value used when no live one is set: enabled, no minimum
    // days or matches, one showing, and 3600 seconds between showings.
    _advertEnabled = KeyValues::GetKeyValue(AdvertEnabled, 1) == 1;
    _minDaysPlayed = KeyValues::GetKeyValue(MinimumDaysKey, 0);
    _minMatchesPlayed = KeyValues::GetKeyValue(MinimumMatchesKey, 0);
    _maxTimesToShow = KeyValues::GetKeyValue(MaximumTimesToShowKey, 1);
    _minIntervalSeconds = KeyValues::GetKeyValue(IntervalKey, 3600);
    _installedStartDay = KeyValues::GetKeyValue(InstalledStartDay, kDefaultStartDay);
    _installedEndDay = KeyValues::GetKeyValue(InstalledEndDay, kDefaultEndDay);
    // Whole days, rounded down: 590,700,000 seconds / 86,400 gives day 6836. It is worked out
    // once, so it does not move on if the component lives past midnight.
    _currentDaysSince2001 = Tolvane::Device::Timing::SecondsSince2001Epoch() / kSecondsADay;

    _rewardsEnabled = KeyValues::GetKeyValue(ShowRewardKey, 1) == 1;
    _configuration = Object().GetComponent<FreeRewardConfiguration>();
    // Without a reward name or a configuration on this same object, the reward display is left as
    // the scene has it.
    if (RewardEconomyName.empty() || !_configuration) return;
    // The name is set before the amount and icon are asked for, so that both are read from a
    // configuration that already carries it.
    _configuration->EconomyName = RewardEconomyName;
    if (RewardsAmount) RewardsAmount->SetValue("+" + std::to_string(_configuration->Amount()));
    if (RewardCurrencyIcon)
        RewardCurrencyIcon->Sprite =
            Engine::UI::Sprite::Find(_configuration->GetIcon(Pack::PackType::Free));
    if (RewardContent) RewardContent->SetActive(true);
}

bool GamesAdvertPopup::ShouldShowPopup() {
    Init();
    if (!_advertEnabled) return false;
    // If no data object is to be had, the count, interval and match limits are skipped and only
    // the day range below still applies.
    if (const auto data = Data()) {
        // A press ends the advert for good, whether or not AwardRewards manages to pay on this
        // call.
        if (data->DownloadPressed) {
            AwardRewards();
            return false;
        }
        if (Object().IsActiveInHierarchy() || data->NumberOfTimesShown >= _maxTimesToShow)
            return false;
        if (CloudServices::DaysSinceInstall() < _minDaysPlayed) return false;
        // With an interval of 3600, 3599 seconds since the last showing is too soon and 3600 is
        // enough. The initial -1 makes the gap huge, so a first showing passes any ordinary
        // interval.
        if (SecondsSince2001() - data->LastShownSeconds < _minIntervalSeconds) return false;
        if (UserStatsAccessor::Instance().MatchesCompleted() < _minMatchesPlayed) return false;
    }
    // It is today's day number that is tested here, not the day of installation. Both ends count
    // as inside: with the defaults, 6836 and 6880 pass while 6835 and 6881 do not.
    if (CheckInstalledDayRange &&
        (_currentDaysSince2001 < _installedStartDay || _currentDaysSince2001 > _installedEndDay))
        return false;
    return true;
}

void GamesAdvertPopup::OnEnable() {
    Init();
    if (!_advertEnabled) return;
    if (const auto data = Data()) {
        // Showings are counted here rather than in ShouldShowPopup, so asking whether to show uses
        // none of them up.
        ++data->NumberOfTimesShown;
        data->LastShownSeconds = SecondsSince2001();
        DataObjectManager::SetModifiedFullyManagedDataObject<GameAdvertData>(kPersistentFileName);
    }
}

void GamesAdvertPopup::GoToStore() {
    // With no link the press is not recorded, so it cannot lead to a reward.
    if (StoreURL.empty()) return;
    if (Data()) {
        // Recorded before the link is opened, since opening it may take the user out of the game.
        Data()->DownloadPressed = true;
        DataObjectManager::SetModifiedFullyManagedDataObject<GameAdvertData>(kPersistentFileName);
    }
    if (Navigation) Navigation->PopupHideAll();
    LinkOpener::OpenLink(StoreURL);
}

void GamesAdvertPopup::AwardRewards() {
    Init();
    // RewardReceived is what makes the payment one-time. Each early return here leaves it false,
    // so a later ShouldShowPopup can try again.
    const auto data = Data();
    // Without a reward named there is nothing to pay from.
    if (!data || !_rewardsEnabled || data->RewardReceived || RewardEconomyName.empty() ||
        !_configuration)
        return;
    const auto reward = _configuration->CurrencyReward();
    if (!reward) return;
    const auto pair = reward->RewardCurrency();
    if (!pair.Currency) return;
    pair.Currency->AwardCurrency("GamesAdRewardPop", pair.Amount);
    // Set only once the currency has been awarded, and marked for saving before the popup is
    // shown.
    data->RewardReceived = true;
    DataObjectManager::SetModifiedFullyManagedDataObject<GameAdvertData>(kPersistentFileName);
    if (CurrencyReceivedPopup) CurrencyReceivedPopup->Show(pair);
}

void GamesAdvertPopup::Close() {
    // Closing does not touch the stored data; the showing was already counted in OnEnable.
    if (Navigation) return Navigation->PopupHideAll();
    Object().SetActive(false);
}

}  // namespace Economy
