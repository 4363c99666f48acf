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
    Settings().SetSoundOn(false);
    Restart();

    Settings().SnapshotCurrentKeyValuePairControlsData();
    EXPECT_EQ(Settings().AssistsLevel(), Level::Standard);
    EXPECT_FALSE(Settings().AssistAutopilot());
    EXPECT_EQ(Settings().PlayOffRules(), (UserSettings::RulesSettings{.IcingOn = true}));
    EXPECT_TRUE(Settings().SoundOn());
}

TEST_F(UserSettingsTest, ABeginnerWhoSwitchesDarkButtonsOffKeepsThemOff) {
    EXPECT_TRUE(Settings().ShouldShowDarkButtons());
    Settings().SetShouldShowDarkButtons(false);
    EXPECT_FALSE(Settings().ShouldShowDarkButtons());
    UserStatsAccessor::MatchCompleted();
    UserStatsAccessor::MatchCompleted();
    EXPECT_FALSE(Settings().ShouldShowDarkButtons());
}

}  // namespace
