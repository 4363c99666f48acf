/*
 * Draws, stores and advances the free-rewards ladder and the short-term reward. Initialise makes a
 * provisional draw and then lets Load replace it with the user's saved record; from then on Update
 * looks once a second whether the regenerating currency allows a new cycle. Views read the shared
 * _progress through the getters, and AdvanceClaimedRow moves it on and saves it. Load can swap the
 * whole record, also from within Save, so a reference taken from Progress() must not be kept
 * across either call.
 */
#include "economy/rewards/free_rewards_controller.h"

#include <fmt/format.h>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/rewards/free_reward_configuration.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "online/adverts/advertisement_controller.h"
#include "sdk/community/device/reachability.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "shell/active_mode.h"

using HockeyBase::HockeyConstants;
using Online::AdvertisementController;

namespace Economy {

using Club::Card;
using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;

using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using Tolvane::Economy::KeyValues;
using Progress = FreeRewardsController::ProgressData;

ENGINE_TYPE(FreeRewardsController::FreeRewardConfigurationSet)
    .Field("Configuration", &FreeRewardsController::FreeRewardConfigurationSet::Configuration);
ENGINE_TYPE(Progress)
    .StoredAs("FreeRewardsController+ProgressData")
    .Field("CurrentCompletedRow", &Progress::CurrentCompletedRow)
    .Field("RandomEntryIndices", &Progress::RandomEntryIndices)
    .Field("DaysSinceInstallWhenPopupLastShown", &Progress::DaysSinceInstallWhenPopupLastShown)
    .Field("CurrentPackType", &Progress::CurrentPackType)
    .Field("ShortTermRewardFirstTimeInitialised", &Progress::ShortTermRewardFirstTimeInitialised)
    .Field("ShortTermRewardCollected", &Progress::ShortTermRewardCollected)
    .Field("ShortTermRewardName", &Progress::ShortTermRewardName)
    .Field("DailySpecialPackPopupLastShown", &Progress::DailySpecialPackPopupLastShown);
ENGINE_TYPE(FreeRewardsController, Engine::Component)
    .Field("Configurations", &FreeRewardsController::Configurations)
    .Field("ShortTermFreeContractsConfiguration",
           &FreeRewardsController::ShortTermFreeContractsConfiguration)
    .Field("ShortTermFreeTrainingConfiguration",
           &FreeRewardsController::ShortTermFreeTrainingConfiguration);

namespace {

constexpr int kDefaultClubPackChance = 50;  ///< percent

/// The club's cards of Bronze or better, in the collection and the squad.
int CountBronzeOrBetter() {
    // Relies on the order of Card::Rarity, where everything above Common counts. Empty squad slots
    // come back as null and are skipped, and without a team manager the count is 0.
    auto* manager = FranchiseTeamManager::Instance();
    if (!manager) return 0;
    const Franchise& club = manager->GetFranchise();
    const auto good = [](const PlayerCard* card) {
        return card && card->RarityType() > Card::Rarity::Common;
    };
    int count = 0;
    for (const auto& card : club.Cards()) count += good(card.get());
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot)
        count += good(club.Squad().At(slot));
    return count;
}

// Modes other than the franchise league report level 0, which falls in the lowest bracket of
// ResetShortTermProgress under its default limits.
int FranchiseLevel() {
    const Shell::ActiveMode& mode = Shell::ActiveMode::Answer();
    return mode.IsFranchiseLeague() ? mode.ReportedLevel() : 0;
}

}  // namespace

void Progress::InitialiseToDefaults(Engine::Component*) {
    *this = {};
}

void FreeRewardsController::OnCreateService() {
    // Marks the component that subscribed, so that OnDestroy unsubscribes only if this ran.
    _isInstance = true;
    DataObjectManager::OnDataObjectsReloaded().Add(this, &FreeRewardsController::Load);
    // Initialised once the first frame's updates have run, when the club is there.
    CallAfter(0, [this] { Initialise(); });
}

void FreeRewardsController::OnDestroy() {
    if (_isInstance) DataObjectManager::OnDataObjectsReloaded().Remove(this);
}

// The order matters: drawing before Load leaves a usable ladder when no user is signed in and Load
// returns early. _initialised is set last because Update and the short-term view wait for it.
void FreeRewardsController::Initialise() {
    if (_initialised) return;
    ResetProgress();
    ResetShortTermProgress();
    Load();
    // A record without the flag gets a fresh short-term draw, once; the flag is saved with it, so
    // later starts keep the stored reward.
    if (!_progress->ShortTermRewardFirstTimeInitialised) {
        ResetShortTermProgress();
        _progress->ShortTermRewardFirstTimeInitialised = true;
        Save();
    }
    _initialised = true;
}

void FreeRewardsController::Update() {
    // A day's currency comes back once in hours: a look a second is soon enough.
    const float now = Engine::Time::RealSinceStart();
    // _lastLook starts one interval below zero, so the first Update after initialisation can look
    // straight away.
    if (!_initialised || now - _lastLook < kSecondsBetweenLooks) return;
    _lastLook = now;
    ResetProgressIfRequired();
}

void FreeRewardsController::ResetProgressIfRequired() {
    auto* economy = EconomyController::Instance();
    const auto currency = economy ? economy->GetFreeRewardsAvailableCurrency() : nullptr;
    // A balance of 1 means that a new cycle is due, or that the current ladder has not been
    // started.
    if (!currency || currency->Balance() != 1) return;
    _progress->ShortTermRewardCollected = false;
    // The balance stays at 1 until the first claim, so without this test an untouched ladder would
    // be redrawn every second. ResetProgress leaves CurrentCompletedRow alone, which is why it is
    // cleared separately.
    if (_progress->CurrentCompletedRow) {
        ResetProgress();
        _progress->CurrentCompletedRow.reset();
    }
}

FreeRewardConfiguration& FreeRewardsController::GetRewardRowConfiguration(int rowIndex) const {
    // A saved record can hold fewer indices than there are rows now: with 4 indices and 5 rows,
    // row 4 falls back to candidate 0. A bad row or candidate index makes at() throw.
    const auto& set = Configurations.at(rowIndex).Configuration;
    const int entry = rowIndex < std::ssize(_progress->RandomEntryIndices)
                          ? _progress->RandomEntryIndices[rowIndex]
                          : 0;
    return *set.at(entry);
}

FreeRewardConfiguration& FreeRewardsController::GetShortTermRewardConfiguration() const {
    // The draw is stored by economy name, not by position, so renaming a configuration's
    // EconomyName orphans saved draws; they then log the error and get the training reward.
    const std::string& name = _progress->ShortTermRewardName;
    if (ShortTermFreeTrainingConfiguration->EconomyName == name)
        return *ShortTermFreeTrainingConfiguration;
    if (ShortTermFreeContractsConfiguration->EconomyName == name)
        return *ShortTermFreeContractsConfiguration;
    // Before the first frame, and for a club whose record came from the cloud unset, none has been
    // drawn yet: the training reward stands in until one is.
    if (!name.empty()) Engine::Log::Error("Unable to match short term config name");
    return *ShortTermFreeTrainingConfiguration;
}

bool FreeRewardsController::HasRewardsAvailable() const {
    const auto& row = _progress->CurrentCompletedRow;
    // With 5 rows, a last claimed row of 3 leaves row 4 (3 < 4), while 4 ends the ladder.
    return !row || *row < RewardRowCount() - 1;
}

// Row 0 gives "FreeReward0". The rows use this name both to test for an advert and to watch one,
// so the two must stay in step.
std::string FreeRewardsController::PlacementNameForRow(int row) {
    return fmt::format("FreeReward{0}", row);
}

bool FreeRewardsController::IsAdAvailable(const std::string& placementName) const {
    auto* adverts = AdvertisementController::Instance();
    if (!adverts) return false;
    // The placement is evaluated just before it is queried, and an unreachable network rules the
    // advert out whatever the query says.
    adverts->EvaluateAdAvailable(placementName, 0);
    return adverts->ShouldShowAd(placementName, 0, true) &&
           Tolvane::Networking::Reachability::IsReachable();
}

bool FreeRewardsController::HasCurrencyRewardAvailable(const std::string& currencyId) const {
    if (!_progress->ShortTermRewardCollected &&
        GetShortTermRewardConfiguration().CurrencyId() == currencyId)
        return true;
    // Claimed rows are skipped: with row 1 claimed the search starts at row 2. Locked rows further
    // up count as available, since they can still be reached this cycle.
    const int first = _progress->CurrentCompletedRow ? *_progress->CurrentCompletedRow + 1 : 0;
    for (int row = first; row < RewardRowCount(); ++row) {
        const auto& configuration = GetRewardRowConfiguration(row);
        if (!configuration.IsPack() && configuration.CurrencyId() == currencyId) return true;
    }
    return false;
}

// Picks one candidate per row and the pack kind for the whole cycle. Only the record in memory
// changes, so saving is up to the caller, as is CurrentCompletedRow.
void FreeRewardsController::ResetProgress() {
    _progress->RandomEntryIndices.assign(Configurations.size(), 0);
    for (std::size_t row = 0; row < Configurations.size(); ++row)
        _progress->RandomEntryIndices[row] =
            Engine::Random::Range(0, static_cast<int>(Configurations[row].Configuration.size()));

    const int good = CountBronzeOrBetter();
    // The key depends on how many good cards the club has: 3 uses the "4Bronze" key, 4 to 7 the
    // "8Bronze" key, and 8 or more the plain one.
    const char* key = good < 4   ? "freeRewardClubPackChance4Bronze"
                      : good < 8 ? "freeRewardClubPackChance8Bronze"
                                 : "freeRewardClubPackChance";
    const int chance = KeyValues::GetKeyValue(key, kDefaultClubPackChance);
    // The chance is a percentage: the default 50 becomes 0.5, and a random value below that gives
    // a Club pack. Both views then show this kind for a reward that is a pack.
    _progress->CurrentPackType = Engine::Random::Value() < static_cast<float>(chance) * 0.01f
                                     ? Pack::PackType::Club
                                     : Pack::PackType::Free;
}

void FreeRewardsController::ResetShortTermProgress() {
    const int bracket1 = KeyValues::GetKeyValue("advertShortChanceBracket1Max", 3);
    const int bracket2 = KeyValues::GetKeyValue("advertShortChanceBracket2Max", 7);
    const int chance1 = KeyValues::GetKeyValue("advertShortTPChance1", 80);
    const int chance2 = KeyValues::GetKeyValue("advertShortTPChance2", 50);
    const int chance3 = KeyValues::GetKeyValue("advertShortTPChance3", 20);
    const int level = FranchiseLevel();
    // The bracket limits are exclusive. By default, levels 0 to 2 give training an 80% chance,
    // levels 3 to 6 give 50%, and level 7 upwards gives 20%; otherwise the contracts reward is
    // drawn.
    const int chance = level < bracket1 ? chance1 : level < bracket2 ? chance2 : chance3;
    const bool training = Engine::Random::Value() < static_cast<float>(chance) * 0.01f;
    const auto& configuration =
        training ? ShortTermFreeTrainingConfiguration : ShortTermFreeContractsConfiguration;
    // An unassigned configuration leaves the previous name in place.
    if (configuration) _progress->ShortTermRewardName = configuration->EconomyName;
}

// Runs at initialisation, whenever the data objects are reloaded and after a write that calls for
// it.
void FreeRewardsController::Load() {
    auto loaded = DataObjectManager::LoadDataObjectForCurrentUser<ProgressData>(
        kFilename, this, true, _progressMetaData);
    if (!loaded) return;  // no user: the drawn ladder stands until one signs in
    _progress = std::move(loaded);
    // A new record has neither draw, so each missing part is drawn here without touching what was
    // loaded.
    if (_progress->RandomEntryIndices.empty()) ResetProgress();
    if (_progress->ShortTermRewardName.empty()) ResetShortTermProgress();
}

void FreeRewardsController::Save() {
    // No metadata means there is no loaded record to write back to, so the progress stays in
    // memory only.
    if (!_progressMetaData) return;
    const auto status = DataObjectManager::SaveDataObject(_progress, _progressMetaData);
    // The reload replaces _progress, so callers must read it again after saving to see what was
    // kept.
    if (DataObjectManager::DoesWriteStatusRequireReload(status)) Load();
}

void FreeRewardsController::AdvanceClaimedRow(const std::string& spendDetails) {
    // The first claim sets row 0 and takes the currency from 1 to 0. Were it left at 1, the next
    // look in ResetProgressIfRequired would find a claimed row and start the ladder over. Later
    // claims only move the index, for example from 1 to 2.
    if (!_progress->CurrentCompletedRow) {
        _progress->CurrentCompletedRow = 0;
        if (const auto currency = EconomyController::Instance()->GetFreeRewardsAvailableCurrency())
            currency->DeductCurrency(spendDetails, 1);
    } else {
        ++*_progress->CurrentCompletedRow;
    }
    Save();
}

}  // namespace Economy
