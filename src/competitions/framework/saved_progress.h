#pragma once

#include <memory>

#include "competitions/framework/championship_base.h"
#include "engine/core/log.h"
#include "sdk/core/data_object_manager.h"

namespace Championship {

/// A mode's progress in the user's cloud save: what its `Load`, `Save` and `Delete` come down to.
template <class ProgressData>
class SavedProgress {
public:
    SavedProgress() = default;
    /// For a mode that is played before, or without, being stored.
    explicit SavedProgress(std::shared_ptr<ProgressData> initial) : _data(std::move(initial)) {}

    /// False if there was nothing stored; the progress then has its defaults.
    bool Load(ChampionshipBase& mode, const ChampionshipBase::FileName& filename) {
        if (!filename && !mode.GetSettings()) {
            Engine::Log::Info("Save file name not set up");
            return false;
        }
        const std::string identifier = filename ? *filename : mode.GetSettings()->SaveFileName;
        if (!Store::DoesDataObjectExistForCurrentUser(identifier)) {
            _data = Store::CreateNewDataObject<ProgressData>(identifier, nullptr, false, _metaData);
            return false;
        }
        _data =
            Store::LoadDataObjectForCurrentUser<ProgressData>(identifier, nullptr, true, _metaData);
        if (_data) mode.OnLoaded();
        return _data != nullptr;
    }

    bool Save() { return Succeeded("saved", Store::SaveDataObject(_data, _metaData)); }
    bool Delete() { return Succeeded("deleted", Store::DeleteDataObject(_metaData)); }

    /// Whether `Load` has found or made its place in the save.
    bool IsStored() const { return _metaData != nullptr; }
    /// Null until `Load`.
    ProgressData* Data() const { return _data.get(); }
    ProgressData* operator->() const { return Data(); }

private:
    using Store = Tolvane::Cloud::CloudSaveData::DataObjectManager;

    static bool Succeeded(const char* verb, Store::Status status) {
        if (status == Store::Status::SaveSuccessful) return true;
        Engine::Log::Error("A competition could not be {}: status {}", verb,
                           static_cast<int>(status));
        return false;
    }

    std::shared_ptr<ProgressData> _data;
    Store::MetaData _metaData;
};

}  // namespace Championship
