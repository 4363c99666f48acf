/*
 * Ties the settings to the names they are saved under and fills in what a user has not chosen.
 * There are two sets of defaults: `InitialiseToDefaults` is for new settings, while
 * `SetLoadingDefaults` runs before a save is restored and shows through where the save lacks a
 * field. Both give all four modes the same rules. The controls' live values are copied in once,
 * guarded by a flag that is itself saved.
 */
#include "shell/settings/user_settings.h"

#include "engine/core/type_table.h"
#include "sdk/economy/key_values.h"
#include "shell/settings/starting_rules.h"

namespace Shell {

namespace {

// Live values are whole numbers in hundredths of a second: 150 becomes 1.5 seconds. As a float it
// also keeps the division from dropping the fraction.
constexpr float kLiveUnitsPerSecond = 100.0f;

int LiveValue(const char* key, int fallback = 0) {
    return Tolvane::Economy::KeyValues::GetKeyValue(key, fallback);
}

}  // namespace

// Saved, under the name it had when it was nested in the presenter.
ENGINE_ENUM(CameraFollowType)
    .StoredAs("HockeyBase.MatchPresenter+FollowType")
    .Values({"Medium", "Low", "High"});

// The names carry no numbers, so they stand in the order in which the enum declares them.
ENGINE_ENUM(UserSettings::AssistsLevelType)
    .Values({"Simplified", "Standard", "Advanced"})
    .StoredAs("UserSettings+AssistsLevelType");

ENGINE_TYPE(UserSettings::RulesSettings)
    .StoredAs("UserSettings+RulesSettings")
    .ValueType()
    .Field("ThreePeriods", &UserSettings::RulesSettings::ThreePeriods)
    .Field("PenaltiesOn", &UserSettings::RulesSettings::PenaltiesOn)
    .Field("OffSidesOn", &UserSettings::RulesSettings::OffSidesOn)
    .Field("IcingOn", &UserSettings::RulesSettings::IcingOn);

// The strings are separate from the members' names: a member can be renamed, but its string has to
// stay for older saves to be understood.
ENGINE_TYPE(UserSettings)
    .Field("SoundOn", &UserSettings::SoundOn)
    .Field("SendStats", &UserSettings::SendStats)
    .Field("GameCamera", &UserSettings::GameCamera)
    .Field("_canSave", &UserSettings::_canSave)
    .Field("EnableVisualAssist", &UserSettings::EnableVisualAssist)
    .Field("KeyValuePairControlsSnapshotTaken", &UserSettings::KeyValuePairControlsSnapshotTaken)
    .Field("KeyValuePairControlsAutoNoDpadDuration",
           &UserSettings::KeyValuePairControlsAutoNoDpadDuration)
    .Field("KeyValuePairControlsAutoNoDpadDurationStandard",
           &UserSettings::KeyValuePairControlsAutoNoDpadDurationStandard)
    .Field("KeyValuePairControlsSimplifiedAutopilotOn",
           &UserSettings::KeyValuePairControlsSimplifiedAutopilotOn)
    .Field("KeyValuePairControlsStandardAutopilotOn",
           &UserSettings::KeyValuePairControlsStandardAutopilotOn)
    .Field("AssistsLevel", &UserSettings::AssistsLevel)
    .Field("EnableDarkButtons", &UserSettings::EnableDarkButtons)
    .Field("UserHasChangedDarkButtonSettingDuringEarlyMatches",
           &UserSettings::UserHasChangedDarkButtonSettingDuringEarlyMatches)
    .Field("SeenFacebookPopup", &UserSettings::SeenFacebookPopup)
    .Field("FranchiseRules", &UserSettings::FranchiseRules)
    .Field("OnlineRules", &UserSettings::OnlineRules)
    .Field("SeenRulesTutorial", &UserSettings::SeenRulesTutorial)
    .Field("SeenOnlinePopup", &UserSettings::SeenOnlinePopup)
    .Field("PlayOffRules", &UserSettings::PlayOffRules)
    .Field("PlayOffTeamId", &UserSettings::PlayOffTeamId)
    .Field("PlayOffLegsPerTie", &UserSettings::PlayOffLegsPerTie)
    .Field("PlayOffDifficulty", &UserSettings::PlayOffDifficulty)
    .Field("WinterGamesRules", &UserSettings::WinterGamesRules)
    .Field("WinterGamesTeamId", &UserSettings::WinterGamesTeamId)
    .Field("WinterGamesDifficulty", &UserSettings::WinterGamesDifficulty)
    .BeforeRestore(&UserSettings::SetLoadingDefaults);

// The reset also clears the snapshot flag, so the first snapshot after it takes the live values.
void UserSettings::InitialiseToDefaults(Engine::Component*) {
    *this = {};
    // With no economy to name the live values, each counts as unset.
    SetAllRules(StartingRules::Answer().Read().value_or(RulesSettings{.ThreePeriods = true}));
}

// Setting the snapshot flag here matters for a save without that field: the flag stays true, and a
// later snapshot cannot replace the level `Advanced`. A save that holds the flag as false
// overwrites it, and can still take its snapshot.
void UserSettings::SetLoadingDefaults() {
    SetAllRules({true, true, true, true});
    AssistsLevel = AssistsLevelType::Advanced;
    SnapshotCurrentKeyValuePairControlsSettings(false);
}

void UserSettings::SetAllRules(RulesSettings rules) {
    FranchiseRules = OnlineRules = PlayOffRules = WinterGamesRules = rules;
}

// The result tells the caller whether there is something new to save. With false as the argument,
// the assists level stays as the caller set it.
bool UserSettings::SnapshotCurrentKeyValuePairControlsSettings(
    bool setAssistsLevelFromKeyValuePair) {
    if (KeyValuePairControlsSnapshotTaken) return false;
    if (setAssistsLevelFromKeyValuePair) {
        // The live number is the position in the enum: 0 is `Simplified`, 1 `Standard` and 2
        // `Advanced`.
        AssistsLevel = static_cast<AssistsLevelType>(LiveValue("ControlsDefaultAssistLevel"));
    }
    // The fallbacks of 100 and 200 come to 1 and 2 seconds.
    KeyValuePairControlsAutoNoDpadDuration =
        LiveValue("ControlsAutoNoDpadDuration", 100) / kLiveUnitsPerSecond;
    KeyValuePairControlsAutoNoDpadDurationStandard =
        LiveValue("ControlsAutoNoDpadDurationStd", 200) / kLiveUnitsPerSecond;
    // Only 1 means on. The fallbacks leave the autopilot on for `Simplified` and off for
    // `Standard`.
    KeyValuePairControlsSimplifiedAutopilotOn = LiveValue("ControlsSimplifiedAutopilotOn", 1) == 1;
    KeyValuePairControlsStandardAutopilotOn = LiveValue("ControlsStandardAutopilotOn") == 1;
    KeyValuePairControlsSnapshotTaken = true;
    return true;
}

}  // namespace Shell
