#pragma once

#include "sdk/core/data_object.h"
#include "shell/settings/camera_follow_type.h"

namespace Shell {

/// What the user has chosen, as it is saved. The game goes through `UserSettingsAccessor`.
class UserSettings : public Tolvane::Cloud::CloudSaveData::IDataObject {
public:
    enum class AssistsLevelType { Simplified, Standard, Advanced };

    struct RulesSettings {
        bool ThreePeriods = false;
        bool PenaltiesOn = false;
        bool OffSidesOn = false;
        bool IcingOn = false;

        bool operator==(const RulesSettings&) const = default;
    };

    bool SoundOn = true;
    bool SendStats = true;
    Shell::CameraFollowType GameCamera = Shell::CameraFollowType::Medium;
    bool EnableVisualAssist = true;

    // Live values, copied once so that the controls never change under a user's hands.
    bool KeyValuePairControlsSnapshotTaken = false;
    float KeyValuePairControlsAutoNoDpadDuration = 0.0f;          ///< seconds, at `Simplified`
    float KeyValuePairControlsAutoNoDpadDurationStandard = 0.0f;  ///< seconds
    bool KeyValuePairControlsSimplifiedAutopilotOn = false;
    bool KeyValuePairControlsStandardAutopilotOn = false;

    AssistsLevelType AssistsLevel = AssistsLevelType::Simplified;
    bool EnableDarkButtons = true;
    bool UserHasChangedDarkButtonSettingDuringEarlyMatches = false;
    bool SeenFacebookPopup = false;
    bool SeenRulesTutorial = false;
    bool SeenOnlinePopup = false;
    RulesSettings FranchiseRules, OnlineRules, PlayOffRules, WinterGamesRules;
    int PlayOffTeamId = -1;  ///< -1 until one is chosen
    int PlayOffLegsPerTie = 3;
    int PlayOffDifficulty = 1;
    int WinterGamesTeamId = -1;
    int WinterGamesDifficulty = 1;

    void InitialiseToDefaults(Engine::Component* parentObject) override;
    /// False, changing nothing, if it has been taken before.
    bool SnapshotCurrentKeyValuePairControlsSettings(bool setAssistsLevelFromKeyValuePair);

private:
    template <class>
    friend struct TypeTable;

    /// Saves from before a field existed keep playing as they did then.
    void SetLoadingDefaults();
    void SetAllRules(RulesSettings rules);

    bool _canSave = false;
};

}  // namespace Shell
