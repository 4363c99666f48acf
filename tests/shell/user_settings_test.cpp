/*
 * Checks the user's settings, both through their accessor and on fresh UserSettings objects: what
 * survives a restart, where a new user's rules come from and how the dark buttons behave. The data
 * folder outlives Restart, so the first test can tell saved changes from unsaved ones.
 */
#include "club/economy_controller.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "sdk/economy/key_values.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"
#include "support/application_test.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

namespace {

using Level = UserSettings::AssistsLevelType;

class UserSettingsTest : public Testing::ApplicationTest {
protected:
    static UserSettingsAccessor& Settings() { return UserSettingsAccessor::Instance(); }
};

TEST_F(UserSettingsTest, OnlySavedChangesSurviveARestartAndTheSnapshotIsTakenOnce) {
    Settings().SnapshotCurrentKeyValuePairControlsData();
    EXPECT_TRUE(Settings().AssistAutopilot());
    EXPECT_EQ(Settings().AssistMinimumNoDpadHoldDurationBeforeAutopilot(), 1.0f);

    Settings().SetAssistsLevel(Level::Standard);
    Settings().SetPlayOffRules({.IcingOn = true});
    Settings().Save();
    // Changed after the save, so the restart must drop it.
    Settings().SetSoundOn(false);
    Restart();

    // Autopilot was on after the first snapshot. A second one must not bring it back over the
    // saved level.
    Settings().SnapshotCurrentKeyValuePairControlsData();
    EXPECT_EQ(Settings().AssistsLevel(), Level::Standard);
    EXPECT_FALSE(Settings().AssistAutopilot());
    EXPECT_EQ(Settings().PlayOffRules(), (UserSettings::RulesSettings{.IcingOn = true}));
    EXPECT_TRUE(Settings().SoundOn());
}

TEST_F(UserSettingsTest, ANewUsersRulesComeFromTheLiveValuesThatTheEconomyNames) {
    using Rules = UserSettings::RulesSettings;
    using Tolvane::Economy::KeyValues;
    // Returns one set of rules after checking that the other three equal it, so each comparison
    // below covers all four.
    const auto fresh = [] {
        UserSettings settings;
        settings.InitialiseToDefaults(nullptr);
        EXPECT_EQ(settings.OnlineRules, settings.FranchiseRules);
        EXPECT_EQ(settings.PlayOffRules, settings.FranchiseRules);
        EXPECT_EQ(settings.WinterGamesRules, settings.FranchiseRules);
        return settings.FranchiseRules;
    };
    // No economy names a value, so each counts as unset.
    EXPECT_EQ(fresh(), (Rules{.ThreePeriods = true}));

    auto& economy =
        *Engine::Instantiate("economy/economy_controller").GetComponent<Club::EconomyController>();
    // These fields name the keys to read. Below, the keys spelled like the fields themselves get
    // the opposite values, so a lookup by "RulesIcingDefault" instead of "TrialIcing" would fail
    // the test.
    economy.RulesSinglePeriodDefault = "TrialSinglePeriod";
    economy.RulesPenaltiesDefault = "TrialPenalties";
    economy.RulesOffsideDefault = "TrialOffside";
    economy.RulesIcingDefault = "TrialIcing";
    for (const auto& [key, value] : {std::pair("TrialSinglePeriod", 1),
                                     {"TrialPenalties", 1},
                                     {"TrialOffside", 0},
                                     {"TrialIcing", 1},
                                     {"RulesSinglePeriodDefault", 0},
                                     {"RulesPenaltiesDefault", 0},
                                     {"RulesOffsideDefault", 1},
                                     {"RulesIcingDefault", 0}})
        KeyValues::SetForTesting(key, value);
    // A single period of 1 turns ThreePeriods off. Offside is 0, so it is not listed here.
    EXPECT_EQ(fresh(), (Rules{.ThreePeriods = false, .PenaltiesOn = true, .IcingOn = true}));
}

TEST_F(UserSettingsTest, ABeginnerWhoSwitchesDarkButtonsOffKeepsThemOff) {
    EXPECT_TRUE(Settings().ShouldShowDarkButtons());
    Settings().SetShouldShowDarkButtons(false);
    EXPECT_FALSE(Settings().ShouldShowDarkButtons());
    // Completing matches must not turn the buttons back on once the user has switched them off.
    UserStatsAccessor::MatchCompleted();
    UserStatsAccessor::MatchCompleted();
    EXPECT_FALSE(Settings().ShouldShowDarkButtons());
}

}  // namespace
