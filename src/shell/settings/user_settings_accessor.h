/*
 * Gives the rest of the game one shared object through which it reads and changes the user's
 * settings. Getters and setters work directly on the settings in memory, so a change is visible at
 * once but lasts only if `Save` succeeds. They use `_saveData` without a check, which makes
 * loading the first step. Some answers are worked out from several stored values, such as those on
 * autopilot and dark buttons.
 */
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "shell/settings/user_settings.h"

namespace Shell {

/// The one way to the user's settings. Setting does not save: call `Save` when done.
class UserSettingsAccessor : public Engine::Tracked {
public:
    using AssistsLevelType = UserSettings::AssistsLevelType;
    using RulesSettings = UserSettings::RulesSettings;
    using FollowType = Shell::CameraFollowType;

    // Used for loading; saving goes by the metadata instead.
    static constexpr const char* kFilename = "Settings";
    // The choice of dark buttons counts fully once this many matches are completed.
    static constexpr int kMatchesCompletedBeforeDisableDarkButtons = 2;

    // Raised on each `SetAssistsLevel`, even for the same level. A level that changes through
    // `Load` or the snapshot does not raise it.
    Engine::Event<AssistsLevelType> OnAssistsLevelSet;

    static UserSettingsAccessor& Instance() {
        return Engine::PerApplication<UserSettingsAccessor>();
    }
    // Has to run before any getter or setter, as it does the first `Load`.
    void SetUpOnFirstUse();

    // Afterwards `_saveData` is not null: if the settings cannot be loaded, it holds new defaults.
    void Load();
    /// If the stored data has changed meanwhile, that is loaded instead and the changes are lost.
    void Save();

    bool SoundOn() const { return _saveData->SoundOn; }
    void SetSoundOn(bool on) { _saveData->SoundOn = on; }
    bool SendStats() const { return _saveData->SendStats; }
    void SetSendStats(bool send) { _saveData->SendStats = send; }
    FollowType GameCamera() const { return _saveData->GameCamera; }
    void SetGameCamera(FollowType camera) { _saveData->GameCamera = camera; }
    bool EnableVisualAssist() const { return _saveData->EnableVisualAssist; }
    void SetEnableVisualAssist(bool enable) { _saveData->EnableVisualAssist = enable; }
    bool SeenOnlinePopup() const { return _saveData->SeenOnlinePopup; }
    void SetSeenOnlinePopup(bool seen) { _saveData->SeenOnlinePopup = seen; }
    bool SeenRulesTutorial() const { return _saveData->SeenRulesTutorial; }
    void SetSeenRulesTutorial(bool seen) { _saveData->SeenRulesTutorial = seen; }
    bool SeenFacebookPopup() const { return _saveData->SeenFacebookPopup; }
    void SetSeenFacebookPopup(bool seen) { _saveData->SeenFacebookPopup = seen; }
    // Rules are handed out as copies. To change one of them, read the set, alter it and pass it
    // back.
    RulesSettings FranchiseRules() const { return _saveData->FranchiseRules; }
    void SetFranchiseRules(RulesSettings rules) { _saveData->FranchiseRules = rules; }
    RulesSettings OnlineRules() const { return _saveData->OnlineRules; }
    void SetOnlineRules(RulesSettings rules) { _saveData->OnlineRules = rules; }
    RulesSettings PlayOffRules() const { return _saveData->PlayOffRules; }
    void SetPlayOffRules(RulesSettings rules) { _saveData->PlayOffRules = rules; }
    RulesSettings WinterGamesRules() const { return _saveData->WinterGamesRules; }
    void SetWinterGamesRules(RulesSettings rules) { _saveData->WinterGamesRules = rules; }
    int PlayOffTeamId() const { return _saveData->PlayOffTeamId; }
    void SetPlayOffTeamId(int id) { _saveData->PlayOffTeamId = id; }
    int PlayOffLegsPerTie() const { return _saveData->PlayOffLegsPerTie; }
    void SetPlayOffLegsPerTie(int legs) { _saveData->PlayOffLegsPerTie = legs; }
    int PlayOffDifficulty() const { return _saveData->PlayOffDifficulty; }
    void SetPlayOffDifficulty(int level) { _saveData->PlayOffDifficulty = level; }
    int WinterGamesTeamId() const { return _saveData->WinterGamesTeamId; }
    void SetWinterGamesTeamId(int id) { _saveData->WinterGamesTeamId = id; }
    int WinterGamesDifficulty() const { return _saveData->WinterGamesDifficulty; }
    void SetWinterGamesDifficulty(int level) { _saveData->WinterGamesDifficulty = level; }

    AssistsLevelType AssistsLevel() const { return _saveData->AssistsLevel; }
    void SetAssistsLevel(AssistsLevelType level);
    bool AssistAutopilot() const;
    // On for `Simplified` and `Standard`. Unlike autopilot, it does not depend on the live values.
    bool AssistAutosprint() const { return AssistsLevel() != AssistsLevelType::Advanced; }
    // In seconds, for `Simplified`; the next method has the one for `Standard`. Both stay as the
    // snapshot took them, whatever the live values do later.
    float AssistMinimumNoDpadHoldDurationBeforeAutopilot() const {
        return _saveData->KeyValuePairControlsAutoNoDpadDuration;
    }
    float AssistMinimumNoDpadHoldDurationBeforeAutopilotStandard() const {
        return _saveData->KeyValuePairControlsAutoNoDpadDurationStandard;
    }
    /// Copies the controls' live values and saves, the first time for this user only.
    void SnapshotCurrentKeyValuePairControlsData();

    /// A beginner's buttons are dark, whatever is stored, until he switches that off himself.
    bool ShouldShowDarkButtons() const;
    // Switching off during the early matches also ends the forcing, which `EnableDarkButtons`
    // alone would not do.
    void SetShouldShowDarkButtons(bool show);

private:
    // Null until the first `Load`. It may be replaced by a later one, also from within `Save`, so
    // keep no pointer to what is inside.
    std::shared_ptr<UserSettings> _saveData;
    // Handed to the manager when loading and again when saving. `Save` does nothing while it is
    // null.
    std::shared_ptr<Tolvane::Cloud::CloudSaveData::DataObjectMetaData> _saveDataMeta;
};

}  // namespace Shell
