/*
 * Keeps the user's objectives in one shared data object, feeds game events to its lists and stores
 * it in the cloud save. Creation subscribes to the sources of events. A load, made at start, when
 * a club is loaded or when the store reloads, replaces the whole object. Deliver passes an event
 * to the three lists and then saves. A save can itself trigger a load, so references into Data
 * must not be kept across Save, Load or Deliver.
 */
#include "competitions/objectives/objective_manager.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/pack_events.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "sdk/core/data_object_manager.h"

using Club::EconomyController;

namespace Championship {

using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

ENGINE_TYPE(ObjectiveManager::SaveData)
    .StoredAs("ObjectiveManager+SaveData")
    .Field("LongTerm", &ObjectiveManager::SaveData::LongTerm)
    .Field("Daily", &ObjectiveManager::SaveData::Daily)
    .Field("Meta", &ObjectiveManager::SaveData::Meta)
    .Field("ProgressLog", &ObjectiveManager::SaveData::ProgressLog)
    .Field("DayStartTimeMinutes", &ObjectiveManager::SaveData::DayStartTimeMinutes);

ENGINE_TYPE(ObjectiveManager, Engine::Component);

namespace {

using Store = Tolvane::Cloud::CloudSaveData::DataObjectManager;

const Engine::DateTime kEpoch2001 = Engine::DateTime::FromParts({2001, 1, 1});

}  // namespace

// Most methods of the manager dereference the lists without a check, so each is made non-null
// here. The log is left alone, as ProgressLog() makes it on demand.
void ObjectiveManager::SaveData::OnPostDeserialisation(Engine::Component*) {
    for (auto* list : {&LongTerm, &Daily, &Meta}) {
        if (!*list) *list = std::make_shared<ObjectiveList>();
    }
}

// Integer division drops the part of a second: 2.7 seconds after the epoch gives 2.
std::int64_t ObjectiveManager::SecondsSince2001(Engine::DateTime dateTime) {
    return (dateTime.ticks - kEpoch2001.ticks) / Engine::DateTime::kTicksPerSecond;
}

std::int64_t ObjectiveManager::SecondsSince2001() {
    return SecondsSince2001(Engine::Time::UtcNow());
}

Engine::DateTime ObjectiveManager::GetDateFromTimeStamp(std::int64_t seconds) {
    return {kEpoch2001.ticks + seconds * Engine::DateTime::kTicksPerSecond};
}

void ObjectiveManager::OnCreateService() {
    Store::OnDataObjectsReloaded().Add(this, &ObjectiveManager::OnReloadCloudSaveRequired);
    if (FranchiseTeamManager* club = FranchiseTeamManager::Instance()) {
        club->OnFranchiseLoaded.Add(this, &ObjectiveManager::OnFranchiseLoaded);
        club->OnPlayerTraded.Add(this, &ObjectiveManager::OnPlayerTraded);
    }
    Economy::PackEvents::Opened().Add(this, &ObjectiveManager::OnPackOpened);
    Economy::PackEvents::UnlockStarted().Add(this, &ObjectiveManager::OnPackUnlockStarted);
    if (EconomyController* economy = EconomyController::Instance()) {
        economy->OnStorePurchase.Add(this, &ObjectiveManager::OnStorePurchase);
        economy->OnItemDelivered.Add(this, &ObjectiveManager::OnItemDelivered);
    }
}

void ObjectiveManager::OnStart() {
    SetOwnerOfAll();
    // The club may have been loaded before this service was made.
    if (!LoadAttempted && FranchiseTeamManager::Instance()) Load(std::nullopt);
}

void ObjectiveManager::OnDestroy() {
    Store::OnDataObjectsReloaded().Remove(this);
}

void ObjectiveManager::OnFranchiseLoaded(bool /*wasStored*/) {
    // A new club needs its objectives as much as a stored one.
    Load(std::nullopt);
}

// Objectives get their pointer to the manager here, so this must run again whenever Data is
// replaced.
void ObjectiveManager::SetOwnerOfAll() {
    for (const auto& list : {Data->LongTerm, Data->Daily, Data->Meta}) {
        if (list) list->SetManager(this);
    }
}

bool ObjectiveManager::Load(const std::optional<std::string>& filename) {
    // Set before the store is asked, so that OnStart does not load a second time even if this load
    // finds nothing.
    LoadAttempted = true;
    auto loaded = Store::LoadDataObjectForCurrentUser<SaveData>(
        filename.value_or(kDefaultSaveDataName), nullptr, true, _metaData);
    Data = loaded ? std::move(loaded) : std::make_shared<SaveData>();
    SetOwnerOfAll();
    // This may save, and so load again and replace Data; the next line therefore reads Data
    // afresh.
    CheckForMissedEvents();
    Data->LongTerm->RemoveDuplicates();
    return true;
}

bool ObjectiveManager::Save(const std::optional<std::string>& /*filename*/) {
    // Only Load hands _metaData to the store, so until a load has filled it there is nothing to
    // save against, and the call reports success without writing.
    if (!_metaData) return true;
    Data->LongTerm->RemoveDuplicates();
    if (Store::DoesWriteStatusRequireReload(Store::SaveDataObject(Data, _metaData)))
        Load(std::nullopt);
    return true;
}

// Clears in place, so holders of the lists see them empty. The lists' times and flags stay as they
// are, and nothing is stored until the next Save.
void ObjectiveManager::Clear() {
    Data->Daily->clear();
    Data->Meta->clear();
    Data->LongTerm->clear();
    Data->DayStartTimeMinutes = 0;
    if (Data->ProgressLog) Data->ProgressLog->EventLog.clear();
}

// Const, yet it may create the log: Data is a pointer, and constness does not reach what it points
// to.
TutorialProgressData* ObjectiveManager::ProgressLog() const {
    if (!Data->ProgressLog) Data->ProgressLog = std::make_shared<TutorialProgressData>();
    return Data->ProgressLog.get();
}

// A list that was never made has ExpiryTime 0, the start of 2001, so the clamp gives zero for it
// as well.
std::chrono::duration<double> ObjectiveManager::GetDailyTimeRemaining() const {
    const double seconds =
        GetDateFromTimeStamp(Data->Daily->ExpiryTime).SecondsSince(Engine::Time::UtcNow());
    return std::chrono::duration<double>(std::max(seconds, 0.0));
}

bool ObjectiveManager::HasItemsToCollect() const {
    return Data->Daily->HasItemsToCollect() || Data->Meta->HasItemsToCollect() ||
           Data->LongTerm->HasItemsToCollect();
}

bool ObjectiveManager::HasNewItems() const {
    return Data->Daily->HasNewItems || Data->Meta->HasNewItems || Data->LongTerm->HasNewItems;
}

int ObjectiveManager::GetNumberOfItemsToCollect() const {
    return Data->Daily->GetNumberOfItemsToCollect() + Data->Meta->GetNumberOfItemsToCollect() +
           Data->LongTerm->GetNumberOfItemsToCollect();
}

int ObjectiveManager::GetNumberOfVisibleItems() const {
    return Data->Daily->GetNumberOfVisibleItems() + Data->Meta->GetNumberOfVisibleItems() +
           Data->LongTerm->GetNumberOfVisibleItems();
}

int ObjectiveManager::GetNumberOfCompletedItems() const {
    return Data->Daily->GetNumberOfCompletedItems() + Data->Meta->GetNumberOfCompletedItems() +
           Data->LongTerm->GetNumberOfCompletedItems();
}

void ObjectiveManager::SetItemsSeen() {
    // Without this, each opening of the popup would write a save.
    if (!HasNewItems()) return;
    Data->Daily->HasNewItems = Data->Meta->HasNewItems = Data->LongTerm->HasNewItems = false;
    Save();
}

void ObjectiveManager::CheckForMissedEvents() {
    FranchiseTeamManager* club = FranchiseTeamManager::Instance();
    if (!club) return;
    const TutorialProgressData& tutorials = club->GetFranchise().Tutorials();
    if (!tutorials.HasEventFired(TutorialEvents::kArenaIntroReady) &&
        !tutorials.HasEventFired(TutorialEvents::kArenaIntroSeen))
        return;
    if (ProgressLog()->AddEvent(kArenaEvent)) Save();
}

void ObjectiveManager::CheckDailyExpiry() {
    ObjectiveList& daily = *Data->Daily;
    // Expired keeps the work from being repeated on every update. The last second still belongs to
    // the day: with ExpiryTime 100, the lists run out at 101.
    if (daily.Expired || daily.ExpiryTime >= SecondsSince2001()) return;
    for (const auto& list : {Data->Daily, Data->Meta}) {
        for (const auto& objective : *list) {
            // A completed objective stays claimable.
            if (objective && objective->IsInProgress())
                objective->Status = Objective::ObjectiveStatus::Expired;
        }
        list->Expired = true;
    }
    // Saving comes last, because a reload within it may destroy the list that daily refers to.
    Save();
}

// Saves once for each event, after all three lists have had it, whether or not an objective
// changed.
void ObjectiveManager::Deliver(const std::function<void(IObjectiveEventHandler&)>& event) {
    const std::shared_ptr<SaveData> data = Data;
    for (const auto& list : {data->Daily, data->LongTerm, data->Meta}) {
        if (list) event(*list);
    }
    Save();
}

}  // namespace Championship
