/*
 * Checks when the prompt that precedes the system's tracking dialog may appear, and how it makes
 * way for the consent popup. Matches played, the last result and the tracking permission go in;
 * out come the popup's own answer and the permission it gives the consent controller. These are
 * shared by the whole application, so the tests set or reset them before each trial.
 */
#include "backend/api/simulation.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "online/gdpr_consent_controller.h"
#include "online/online_test.h"
#include "online/privacy/ad_tracking_popup.h"
#include "online/privacy/system_tracking_dialog.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/economy/key_values.h"
#include "shell/settings/user_stats_accessor.h"

using Online::AdTrackingPopup;
using Online::GDPRConsentController;
using Online::SystemTrackingDialog;

using Shell::UserStatsAccessor;

namespace {

using Tolvane::Privacy::PrivacyManager;
using Tracking = PrivacyManager::AdvertTrackingPermissionStatus;

class AdTrackingTest : public Testing::OnlineTest {
protected:
    AdTrackingTest() {
        WriteContent("trial/tracking.yaml", R"(
objects:
  - {name: Consent, components: {GDPRConsentController: {DebugForceLocation: true, DebugForceLocationValue: InEurope}}}
  - {name: System, components: {SystemTrackingDialog: {DialogTemplate: online/privacy/system_tracking_dialog}}}
  - {from: online/privacy/ad_tracking_popup, active: false}
)");
        Engine::Scenes::LoadNow("trial/tracking");
        RunFrames();
        // The popup starts inactive, so the search has to include inactive objects.
        popup = Engine::Scenes::FindComponent<AdTrackingPopup>(Engine::Inactive::Include);
    }
    // Adds to the matches already played rather than setting a total; the result is written last
    // and stands for the final match.
    static void Complete(int matches, bool wonLast) {
        for (int i = 0; i < matches; ++i) UserStatsAccessor::MatchCompleted();
        UserStatsAccessor::Instance().WonLastMatch = wonLast;
    }
    static bool ConsentAllowed() { return GDPRConsentController::Instance()->GDPRPromptAllowed(); }

    AdTrackingPopup* popup = nullptr;
};

TEST_F(AdTrackingTest, ThePrePromptWaitsForMatchesAndAWinAndASettledQuestionLetsConsentFollow) {
    struct Case {
        const char* what;
        Tracking status;
        int matches;
        bool wonLast, shown, consentAllowed;
    };
    const Case cases[] = {
        {"one match", Tracking::NotRequired, 1, true, false, false},
        {"two, lost", Tracking::NotAsked, 2, false, false, false},
        {"two, won", Tracking::NotAsked, 2, true, true, false},
        {"two, not required", Tracking::NotRequired, 2, false, false, true},
        {"two, denied", Tracking::Denied, 2, false, false, true},
        {"four, lost", Tracking::NotAsked, 4, false, true, false},
    };
    for (const Case& trial : cases) {
        SCOPED_TRACE(trial.what);
        Tolvane::Native::tolvaneSimulation_setTrackingPermission(trial.status);
        // Only the difference is played: from two matches, a row that wants two adds none and
        // changes just the result, and the row that wants four adds two.
        Complete(trial.matches - UserStatsAccessor::Instance().MatchesCompleted(), trial.wonLast);
        // ShouldShowPopup is more than a question: it can allow the consent prompt. Clearing the
        // permission first shows what this row's call did, and a fresh popup carries nothing over
        // from earlier rows.
        GDPRConsentController::Instance()->SetGDPRPromptAllowed(false);
        AdTrackingPopup fresh;
        EXPECT_EQ(fresh.ShouldShowPopup(), trial.shown);
        EXPECT_EQ(ConsentAllowed(), trial.consentAllowed);
        // Restarting drops the loaded scene, so it must be loaded again before the next row uses
        // the controller.
        if (trial.matches == 1) Reopen(), Engine::Scenes::LoadNow("trial/tracking"), RunFrames();
    }
}

TEST_F(AdTrackingTest, ConsentWaitsForTheNextMatchAfterThePrePromptAndTheAnswerIsKept) {
    Tolvane::Economy::KeyValues::SetForTesting("adTrackPrePermissionTextIndex", 2);
    Tolvane::Native::tolvaneSimulation_setTrackingPermission(Tracking::NotAsked);
    Complete(2, true);
    ASSERT_TRUE(popup->ShouldShowPopup());
    popup->Object().SetActive(true);
    EXPECT_EQ(popup->Variant(), 2);
    EXPECT_EQ(popup->Text->Value(), Engine::Localization::Translate("AdTracking/BodyText2"));
    popup->OnContinuePressed();
    EXPECT_FALSE(popup->Object().IsActiveSelf());
    RunFrames();
    ASSERT_TRUE(SystemTrackingDialog::Instance()->IsShowing());
    SystemTrackingDialog::Instance()->OnDenyPressed();
    EXPECT_EQ(PrivacyManager::GetAdvertTrackingPermissionStatus(), Tracking::Denied);

    // The question was settled after match two, so neither prompt may follow yet. With the third
    // match the popup still declines, and the same call now lets consent through.
    EXPECT_FALSE(popup->ShouldShowPopup());
    EXPECT_FALSE(ConsentAllowed());  // not in the same run of matches
    Complete(1, false);
    EXPECT_FALSE(popup->ShouldShowPopup());
    EXPECT_TRUE(ConsentAllowed());

    Reopen();
    EXPECT_EQ(PrivacyManager::GetAdvertTrackingPermissionStatus(), Tracking::Denied);
}

TEST_F(AdTrackingTest, ALiveTextIndexOutsideTheVariantsPicksOneOfThem) {
    // Valid variants are 1 to 3; these values lie on both sides of that range, with 0 and 4 right
    // at its edges.
    for (const int index : {-1, 0, 4, 99}) {
        Tolvane::Economy::KeyValues::SetForTesting("adTrackPrePermissionTextIndex", index);
        popup->Object().SetActive(true);
        EXPECT_GE(popup->Variant(), 1) << index;
        EXPECT_LE(popup->Variant(), 3) << index;
        // Continuing deactivates the popup, so the next round activates it afresh and a new index
        // is read.
        popup->OnContinuePressed();
    }
}

}  // namespace
