#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "competitions/objectives/objective_list.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/date_time.h"
#include "engine/scene/service.h"
#include "sdk/core/data_object.h"

namespace Championship {

/// Owns the user's objectives: the long-term list, made once; the day's list and the list about
/// it, made each day; and the log of events that uncover hidden objectives. Every event that
/// objectives count comes here, goes to the three lists and is saved. A day ends at the same
/// minute of the device's UTC clock as the one at which the first list was made.
class ObjectiveManager : public Engine::Service<ObjectiveManager>, public ObjectiveEventRelay {
public:
    static constexpr const char* kDefaultSaveDataName = "objectives";
    static constexpr const char* kPromotionEvent = "promotion";
    static constexpr const char* kArenaEvent = "arena";

    struct SaveData : Tolvane::Cloud::CloudSaveData::IDataObject {
        std::shared_ptr<ObjectiveList> LongTerm = std::make_shared<ObjectiveList>();
        std::shared_ptr<ObjectiveList> Daily = std::make_shared<ObjectiveList>();
        std::shared_ptr<ObjectiveList> Meta = std::make_shared<ObjectiveList>();
        std::shared_ptr<WexmoorGameControls::TutorialProgressData> ProgressLog =
            std::make_shared<WexmoorGameControls::TutorialProgressData>();
        int DayStartTimeMinutes = 0;  ///< minute of the UTC day

        void InitialiseToDefaults(Engine::Component*) override { *this = {}; }
        /// Lists that an older or damaged save lacks are made empty.
        void OnPostDeserialisation(Engine::Component*) override;
    };

    /// Shared, since an event may be walking it when a reload replaces it.
    std::shared_ptr<SaveData> Data = std::make_shared<SaveData>();
    bool LoadAttempted = false;

    static ObjectiveManager* GetInstance() { return Instance(); }

    // Times, in whole seconds since 2001-01-01 00:00 UTC, by the device's clock.
    static std::int64_t SecondsSince2001();
    static std::int64_t SecondsSince2001(Engine::DateTime dateTime);
    static Engine::DateTime GetDateFromTimeStamp(std::int64_t seconds);

    /// Loads "objectives" without a name, creating it if the user has none. Always true.
    bool Load(const std::optional<std::string>& filename = std::nullopt);
    bool Save(const std::optional<std::string>& filename = std::nullopt);
    void SetReadyToSave() {}
    /// Empties the lists and the log, for a fresh start of the objectives.
    void Clear();

    WexmoorGameControls::TutorialProgressData* ProgressLog() const;
    /// Zero once the day has run out.
    std::chrono::duration<double> GetDailyTimeRemaining() const;

    // Over the three lists.
    bool HasItemsToCollect() const;
    bool HasNewItems() const;
    int GetNumberOfItemsToCollect() const;
    int GetNumberOfVisibleItems() const;
    int GetNumberOfCompletedItems() const;
    void SetItemsSeen();
    /// Takes into the log what the club's tutorial log says has already happened.
    void CheckForMissedEvents();
    /// Expires the day's lists once their time has passed.
    void CheckDailyExpiry();

private:
    void OnCreateService() override;
    void OnStart() override;
    void Update() override { CheckDailyExpiry(); }
    void OnDestroy() override;

    void OnReloadCloudSaveRequired() { Load(std::nullopt); }
    void OnFranchiseLoaded(bool wasStored);
    void SetOwnerOfAll();
    /// To the daily, long-term and meta lists, then saves.
    void Deliver(const std::function<void(IObjectiveEventHandler&)>& event) override;

    std::shared_ptr<Tolvane::Cloud::CloudSaveData::DataObjectMetaData> _metaData;
};

}  // namespace Championship
