/*
 * Holds the current user's settings in memory, loading them at set-up and again whenever the data
 * object manager reports a reload. Setters change that copy, and `Save` writes it out. The rules
 * for autopilot and dark buttons combine stored values with the level or the number of matches
 * completed.
 */
#include "shell/settings/user_settings_accessor.h"

#include "engine/core/log.h"
#include "sdk/core/data_object_manager.h"
#include "shell/settings/user_stats_accessor.h"

namespace Shell {

namespace {

using Tolvane::Cloud::CloudSaveData::DataObjectManager;

// True with 0 or 1 matches completed, false from the second on.
bool IsInEarlyMatches() {
    return UserStatsAccessor::Instance().MatchesCompleted() <
           UserSettingsAccessor::kMatchesCompletedBeforeDisableDarkButtons;
}

}  // namespace

void UserSettingsAccessor::SetUpOnFirstUse() {
    Load();
    DataObjectManager::OnDataObjectsReloaded().Add(this, &UserSettingsAccessor::Load);
}

void UserSettingsAccessor::Load() {
    _saveData = DataObjectManager::LoadDataObjectForCurrentUser<UserSettings>(kFilename, nullptr,
                                                                              true, _saveDataMeta);
    if (_saveData) return;
    // Settings that cannot be read must not keep the game from being played.
    _saveData = std::make_shared<UserSettings>();
    _saveData->InitialiseToDefaults(nullptr);
}

void UserSettingsAccessor::Save() {
    // Without metadata nothing is written, and changes last only in memory.
    if (!_saveDataMeta) return;
    const auto status = DataObjectManager::SaveDataObject(_saveData.get(), _saveDataMeta);
    if (DataObjectManager::DoesWriteStatusRequireReload(status)) Load();
}

void UserSettingsAccessor::SetAssistsLevel(AssistsLevelType level) {
    _saveData->AssistsLevel = level;
    // Raised after the level is stored, so a listener that asks for `AssistsLevel` gets the new
    // one.
    OnAssistsLevelSet(level);
}

bool UserSettingsAccessor::AssistAutopilot() const {
    switch (AssistsLevel()) {
        case AssistsLevelType::Simplified:
            return _saveData->KeyValuePairControlsSimplifiedAutopilotOn;
        case AssistsLevelType::Standard: return _saveData->KeyValuePairControlsStandardAutopilotOn;
        case AssistsLevelType::Advanced: return false;
    }
    // Reached only by a stored number that is none of the three levels.
    Engine::Log::Error("Shouldn't get here, assist level type not found!");
    return false;
}

void UserSettingsAccessor::SnapshotCurrentKeyValuePairControlsData() {
    // Saved only when the snapshot was really taken, so repeated calls write nothing.
    if (_saveData->SnapshotCurrentKeyValuePairControlsSettings(true)) Save();
}

bool UserSettingsAccessor::ShouldShowDarkButtons() const {
    const bool isForced =
        IsInEarlyMatches() && !_saveData->UserHasChangedDarkButtonSettingDuringEarlyMatches;
    return isForced || _saveData->EnableDarkButtons;
}

void UserSettingsAccessor::SetShouldShowDarkButtons(bool show) {
    _saveData->EnableDarkButtons = show;
    // Only switching off is recorded. After one completed match, passing false sets the flag,
    // which lifts the forcing at once; passing true later shows the buttons through
    // `EnableDarkButtons`.
    if (!show && IsInEarlyMatches())
        _saveData->UserHasChangedDarkButtonSettingDuringEarlyMatches = true;
}

}  // namespace Shell
