/*
 * Checks the services a phone would supply, with the simulation and plain files in their place:
 * analytics, achievements, score tables, notifications, permissions, the rating prompt and the
 * locale. A test acts through the service classes, lets waiting work and callbacks run with Pump
 * or RunSeconds, and reads the result from a log file, from heard or from the service itself.
 * Reopen stands for a restart wherever the question is what has been stored.
 */
#include "engine/platform/android_bridge.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "sdk/community/analytics/custom_event.h"
#include "sdk/community/device/app_rate.h"
#include "sdk/community/device/expansion_file_access.h"
#include "sdk/community/device/localization.h"
#include "sdk/community/device/notification_manager.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/community/social/friends_service.h"
#include "sdk/community/social/platform_overlay.h"
#include "sdk/community/social/social_services.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using namespace Tolvane;
using Analytics::Vantrel;
using Notifications::NotificationManager;
using Social::SocialServices;
using testing::Not;
using DeviceServicesTest = SdkTest;

TEST_F(DeviceServicesTest, AnalyticsAreBatchedAndRecordedOnlyWhileEnabled) {
    Analytics::CustomEvent event("Shot");
    // The second speed replaces the first value and its type but keeps its place, and the null
    // assist is left out, so the line ends after the name.
    event.AddAttribute("speed", 1);
    event.AddAttribute("by", "Zoe");
    event.AddAttribute("speed", 30.0f);
    event.AddAttribute("assist", nullptr);
    // Low urgency waits for a batch; the log is still empty here and filled after 31 seconds.
    event.SendEvent(Vantrel::MessageUrgencyLevel::Low);
    EXPECT_EQ(DataFile("analytics.log"), "");
    RunSeconds(31);
    EXPECT_THAT(DataFile("analytics.log"), HasSubstr("Shot speed=30.0 by=\"Zoe\"\n"));

    // Still waiting for its batch when recording is turned off, so it must not be written later
    // either.
    Vantrel::LogUsageGoal("FTF_End");
    Vantrel::SetEnabled(false);
    // The switch has to survive a restart: Secret is sent in the new run before anything is
    // enabled.
    Reopen();
    Analytics::CustomEvent("Secret").SendEvent(Vantrel::MessageUrgencyLevel::Critical);
    Vantrel::SetEnabled(true);
    auto funnel = Vantrel::LogFunnelStart("Shop");
    funnel.LogEnd();
    funnel.LogStep("TooLate", 1);
    Vantrel::LogUsageGoal("CompleteMatch2");
    Shutdown();
    EXPECT_THAT(DataFile("analytics.log"),
                testing::AllOf(HasSubstr("\"CompleteMatch2\" index=13"),
                               Not(testing::ContainsRegex("FTF_End|Secret|TooLate"))));
}

TEST_F(DeviceServicesTest, TheAnalyticsLogIsBounded) {
    Analytics::CustomEvent event(std::string(1000, 'x'));
    // 1500 names of 1000 characters are 1.5 million, almost three times the 524,288 bytes allowed
    // for both files. The lower limit shows that the log is not simply emptied when it is full.
    for (int count = 0; count < 1500; ++count)
        event.SendEvent(Vantrel::MessageUrgencyLevel::Critical);
    EXPECT_THAT(DataFile("analytics.log").size() + DataFile("analytics.log.1").size(),
                testing::AllOf(testing::Gt(200'000u), testing::Le(512u * 1024)));
}

TEST_F(DeviceServicesTest, AnAchievementStaysCompleteAndShowsInTheOverlay) {
    auto scores = SocialServices::PrimaryScoresService();
    Social::Services::ScoresService::Achievement::Events().OnComplete.Add(nullptr,
                                                                          Note("complete"));
    // Passing 100 completes it, reaching 100 again raises no second event, and 10 does not take
    // the completion back.
    for (const int percent : {150, 100, 10})
        scores->GetAchievement("win")->SetPercentProgress(percent);
    Pump();
    EXPECT_THAT(heard, ElementsAre("complete"));

    Reopen();
    scores = SocialServices::PrimaryScoresService();
    EXPECT_TRUE(scores->GetAchievement("win")->IsComplete());
    scores->DisplayAchievements();
    Pump();
    const auto* overlay = Engine::Scenes::FindComponent<Social::PlatformOverlay>();
    ASSERT_NE(overlay, nullptr);
    // Labels and values are two texts whose lines belong together, so First win goes with 100% and
    // the next label with 0%.
    EXPECT_THAT(overlay->Labels->Value(), testing::StartsWith("First win\n"));
    EXPECT_THAT(overlay->Values->Value(), testing::StartsWith("100%\n0%"));
}

TEST_F(DeviceServicesTest, SigningInOpensScoreTablesFriendsAndPosting) {
    const auto scores = SocialServices::PrimaryScoresService();
    const auto league = scores->GetLeaderboard("league");
    // A table that tests false is a refused request, as for the one made before signing in.
    const auto list = [this](const auto& table) {
        if (!table) return heard.push_back("refused");
        for (const auto& row : *table) heard.push_back(row->PlayerName.value());
    };
    league->RequestScoreTable(0, 5, list);
    scores->Authenticate(false);
    EXPECT_FALSE(scores->IsAuthenticated());
    Pump();
    league->SetScore(3, 0);
    league->RequestScoreTable(1, 5, list);
    const auto marit = SocialServices::PrimaryFriendsService()->GetFriend(0)->Mapping;
    marit->RequestProfileImage(
        32, 16, [this](const auto& sprite) { heard.push_back(sprite.Texture->AssetName()); });
    Pump();
    EXPECT_THAT(heard, ElementsAre("refused", "You", "Tobin", "marit-32x16"));
    // The same sprite comes back both times. For friend 9 no image was requested, so there is
    // none.
    EXPECT_EQ(marit->GetProfileImage(32, 16), marit->GetProfileImage(32, 16));
    EXPECT_FALSE(
        SocialServices::PrimaryFriendsService()->GetFriend(9)->Mapping->GetProfileImage(32, 16));
    SocialServices::PrimaryChallengeService()->SendInviteToFriends("Face off?", nullptr);
    EXPECT_THAT(DataFile("outbox.log"), HasSubstr("Face off?"));

    // After an explicit sign-out, the same call that signed in above no longer does.
    scores->Unauthenticate();
    scores->Authenticate(false);
    Pump();
    EXPECT_FALSE(scores->IsAuthenticated());
}

TEST_F(DeviceServicesTest, AMappingToAnUnknownServiceIsSkipped) {
    // The unknown type stands first, so it has to be passed over for the Local mapping after it to
    // count.
    WriteContent("sdk/SocialServicesData.yaml",
                 "{type: SocialServicesData, Achievements: [{Name: win, Platforms: [{ServiceType: "
                 "900, ID: a}, {ServiceType: Local, ID: b}]}]}");
    const auto win = SocialServices::PrimaryScoresService()->GetAchievement("win");
    win->CompleteAchievement();
    EXPECT_TRUE(win->IsComplete());
}

TEST_F(DeviceServicesTest, ANotificationFiresByTheClockUnlessCancelled) {
    NotificationManager::ShowNotificationDelayed("energy", TimeSpan(kHour), "Rested!", nullptr,
                                                 R"({"entry": "full"})");
    NotificationManager::ShowNotificationDelayed("pack", TimeSpan(kHour), "Unlocked!");
    NotificationManager::CancelNotification("pack");
    Pump();
    // Not due yet, so there is nothing to open. Reopen(kHour) then moves the clock to the due time
    // while the game is closed.
    EXPECT_FALSE(Native::tolvaneSimulation_openNotification("energy"));
    Reopen(kHour);
    auto listener = NotificationManager::CreateJSONDecoderEventDelegate<Diary>(
        [this](const auto&, const auto& data, const auto&) {
            heard.push_back(data ? data->entry : "nothing");
        });
    NotificationManager::Events().OnNotificationResponse.Add(nullptr, listener);
    Pump();
    EXPECT_THAT(DataFile("notifications.log"),
                testing::AllOf(HasSubstr("Rested!"), Not(HasSubstr("Unlocked!"))));

    EXPECT_TRUE(Native::tolvaneSimulation_openNotification("energy"));
    Pump();
    // Called by hand for the case without data: the notification itself carries a payload, so only
    // this call reaches the other branch.
    listener("energy", std::nullopt, nullptr);
    EXPECT_THAT(heard, ElementsAre("full", "nothing"));
    NotificationManager::GetNotificationResponse(0)->MarkAsFinished();
    EXPECT_EQ(NotificationManager::NotificationResponseCount(), 0);
}

TEST_F(DeviceServicesTest, TrackingIsAskedForOnceAndOnlyWhereRequired) {
    using Privacy::PrivacyManager;
    using enum PrivacyManager::AdvertTrackingPermissionStatus;
    EXPECT_FALSE(PrivacyManager::RequestAdvertTrackingPermission(nullptr, nullptr));
    Native::tolvaneSimulation_setTrackingPermission(NotAsked);
    EXPECT_TRUE(PrivacyManager::RequestAdvertTrackingPermission(nullptr, nullptr));
    // An answer, even a refusal, is kept over a restart and ends the asking.
    Native::tolvaneSimulation_setTrackingPermission(Denied);
    Reopen();
    EXPECT_EQ(PrivacyManager::GetAdvertTrackingPermissionStatus(), Denied);
    EXPECT_FALSE(PrivacyManager::ShouldRequestAdvertTrackingPermission());
}

TEST_F(DeviceServicesTest, TheRatingPromptComesEveryThirdEventUntilDismissedThreeTimes) {
    std::string due;
    // Each event comes in a new run, so the counts of events and dismissals have to be stored.
    // Prompts fall on events 3, 6 and 9; after the third dismissal event 12 stays silent.
    for (int run = 0; run < 12; ++run) {
        Reopen();
        due += Experience::AppRate::RaiseSignificantEvent() ? '!' : '.';
        if (due.back() == '!') Experience::AppRate::DismissAppRate();
    }
    EXPECT_EQ(due, "..!..!..!...");
}

TEST_F(DeviceServicesTest, TheExpansionFileRoutineWaitsWhileTheUserIsAsked) {
    using Helpers::ExpansionFileHelper;
    EXPECT_EQ(ExpansionFileHelper::CurrentAccessState(),
              ExpansionFileHelper::AccessState::IgnorePlatform);
    int state = 2;
    // state is captured by reference, so changing it below alters what the next Step sees: 2 keeps
    // the routine waiting and 3 lets it end.
    Engine::AndroidBridge::Get().IntMethods[{ExpansionFileHelper::kAndroidClass, "update"}] = [&] {
        return state;
    };
    Engine::Routine routine = ExpansionFileHelper::EnsureAccessCoroutine();
    EXPECT_TRUE(routine.Step());
    state = 3;
    EXPECT_FALSE(routine.Step());
}

// The locale chooses the club's region, and so the fixtures: a seeded run plays the same under any
// shell, and in another region only when told.
TEST_F(DeviceServicesTest, ASeededRunHasOneLocaleWhateverTheShellsUnlessToldAnother) {
    using Tolvane::Platform::Localization;
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const char* shell = std::getenv("LC_ALL");
    const std::string shellLocale = shell ? shell : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const auto locale = [] {
        return Localization::OSLanguage().value_or("") + "/" +
               Localization::CountryCode().value_or("");
    };
    EXPECT_EQ(locale(), "en/");
    // The encoding and the modifier after the country are dropped.
    Native::tolvaneSimulation_setLocale("fr_CA.UTF-8@euro");
    EXPECT_EQ(locale(), "fr/CA");
    Native::tolvaneSimulation_setLocale("sv");
    EXPECT_EQ(locale(), "sv/");
    Native::tolvaneSimulation_setLocale(nullptr);
    EXPECT_EQ(locale(), "en/");
    // Puts the environment back for later tests, unsetting the variable if it was not set before.
    shell ? setenv("LC_ALL", shellLocale.c_str(), 1) : unsetenv("LC_ALL");
}

}  // namespace

}  // namespace Testing
