/*
 * Follows the consent question from finding out whether the user is in the EU, through the popup,
 * to the saved answer, and on to adverts that wait for it. The simulated location is set first,
 * then a scene with the controller is loaded, and frames run until the lookup has settled. Tests
 * then compare three views of the result: the controller's state, the saved data object and the
 * announcements made through the event. The last fixture puts an advert controller beside the
 * consent controller.
 */
#include "backend/api/analytics.h"
#include "backend/api/simulation.h"
#include "engine/scene/scenes.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "online/gdpr_consent_controller.h"
#include "online/online_test.h"
#include "online/privacy/gdpr_consent_popup.h"
#include "sdk/community/analytics/vantrel.h"
#include "sdk/core/data_object_manager.h"

using Online::GDPRConsentController;
using Online::GDPRConsentPopup;
using Online::GDPRData;

using Online::AdvertisementController;
using Online::AdvertisementPlacement;

namespace {

using Status = GDPRConsentController::ConsentStatus;
using InEU = GDPRData::GDPRInEUStatus;
using Saved = GDPRData::GDPRConsentStatus;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;

class ConsentTest : public Testing::OnlineTest {
protected:
    // The wait between attempts is cut to two seconds, so that the tests can run through a
    // repeated lookup quickly.
    ConsentTest() {
        WriteContent("trial/consent.yaml", R"(
objects:
  - name: Consent
    components:
      GDPRConsentController:
        PopupTemplate: online/privacy/consent_popup
        SecondsBetweenEuAttempts: 2
        LookupHost: "https://where.example/"
        LookupAccessKey: 0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d
)");
        Listen();
    }
    // Kept apart from the constructor because the test that restarts the application has to
    // subscribe again.
    void Listen() {
        GDPRConsentController::ConsentChangedEvent().Add(
            this, [this](std::optional<Status> status) { announced.push_back(status); });
    }
    // The handler captures this fixture, so it must not stay on the event once the fixture is
    // gone.
    ~ConsentTest() override { GDPRConsentController::ConsentChangedEvent().Remove(this); }

    // The location has to be set before the scene is loaded, as the lookup begins with the
    // controller. Waits up to five seconds for an answer, then gives one round of frames for its
    // effects to show.
    GDPRConsentController& Start(bool inEU) {
        Tolvane::Native::tolvaneSimulation_setLocatedInEU(inEU);
        Engine::Scenes::LoadNow("trial/consent");
        GDPRConsentController& consent = *GDPRConsentController::Instance();
        EXPECT_TRUE(RunUntil(
            [&] { return consent.InEU() != GDPRConsentController::InEUStatus::kUnknown; }, 5));
        RunFrames();
        return consent;
    }
    static std::shared_ptr<GDPRData> Data() {
        return DataObjectManager::GetOrCreateFullyManagedDataObject<GDPRData>(
            GDPRConsentController::kPersistentFileName);
    }
    // Gives null when no popup exists, which the tests use as proof that nobody was asked;
    // inactive popups are found too.
    static GDPRConsentPopup* Popup() {
        return Engine::Scenes::FindComponent<GDPRConsentPopup>(Engine::Inactive::Include);
    }

    // Keeps each announcement in order, so that comparing the whole list also catches repeated
    // ones.
    std::vector<std::optional<Status>> announced;
};

TEST_F(ConsentTest, OutsideTheEUNoConsentIsRequiredAndNobodyIsAsked) {
    GDPRConsentController& consent = Start(false);
    // Permission is given on purpose: the popup must stay away because no consent is needed, not
    // because it was not allowed to open.
    consent.SetGDPRPromptAllowed(true);
    RunFrames(3);
    EXPECT_EQ(consent.InEU(), GDPRConsentController::InEUStatus::kNotInEU);
    EXPECT_EQ(Data()->ConsentStatus, Saved::kConsentNotRequired);
    EXPECT_EQ(announced, (std::vector<std::optional<Status>>{Status::kNotRequired}));
    EXPECT_FALSE(consent.NeedToPromptForConsent());
    EXPECT_FALSE(consent.IsPromptActive());
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ConsentTest, InTheEUThePopupWaitsForPermissionOpensOnceAndTheAnswerSurvivesARestart) {
    GDPRConsentController& consent = Start(true);
    EXPECT_TRUE(consent.NeedToPromptForConsent());
    EXPECT_EQ(Popup(), nullptr);  // not yet allowed
    EXPECT_TRUE(announced.empty());

    consent.SetGDPRPromptAllowed(true);
    RunFrames(3);
    // The popup has already opened by itself once it was allowed, so this explicit request must
    // not add a second. Counting the scene's root objects by name would reveal a duplicate that a
    // search for one component would not.
    consent.ShowPromptForConsent();
    int popups = 0;
    for (const Engine::SceneObject* root : Engine::Scenes::AllRoots())
        popups += root->Name() == "ConsentPopup";
    EXPECT_EQ(popups, 1);

    // Switched off beforehand, so that finding it enabled afterwards shows that the answer turned
    // it on, even though the answer was a refusal.
    Tolvane::Analytics::Vantrel::SetEnabled(false);
    Popup()->OnCancelButtonClick();
    RunFrames();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(consent.IsPromptActive());
    EXPECT_EQ(consent.CurrentConsentStatus(), Status::kNotGiven);
    EXPECT_TRUE(Tolvane::Native::vqVantrel_getEnabled());
    RunFrames(3);
    EXPECT_EQ(Popup(), nullptr);  // answered: never asked again by itself

    Reopen();
    Listen();
    // Drops what the first run announced. The list then holds only what the restarted controller
    // says, which is the saved refusal, once.
    announced.clear();
    GDPRConsentController& again = Start(true);
    again.SetGDPRPromptAllowed(true);
    RunFrames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(announced, (std::vector<std::optional<Status>>{Status::kNotGiven}));

    // Leaving the EU keeps the answer and the memory of having been there.
    Tolvane::Native::tolvaneSimulation_setLocatedInEU(false);
    // With no pause between refreshes, the 2.5 seconds below are enough for a new lookup, as they
    // exceed the two seconds between attempts.
    again.SecondsBetweenEuRefresh = 0;
    RunSeconds(2.5F);
    // The last location follows the move, while the record of ever having been in the EU and the
    // refusal both stay.
    EXPECT_EQ(Data()->LastInEU, InEU::kNotInEU);
    EXPECT_EQ(Data()->EverInEU, InEU::kInEU);
    EXPECT_EQ(Data()->ConsentStatus, Saved::kConsentNotGiven);
}

TEST_F(ConsentTest, AFailedLookupChangesNothingAndIsTriedAgainAfterTheWait) {
    struct Case {
        const char* key;
        bool offline;
    };
    // The first row has a good key but no network; the others are online with keys that do not
    // work. In each the location must stay unknown, and nobody may be asked on the strength of a
    // guess.
    for (const Case& trial : {Case{"0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d", true},
                              Case{"not-a-key", false}, Case{"", false}}) {
        SCOPED_TRACE(trial.key);
        Tolvane::Native::tolvaneSimulation_setLocatedInEU(true);
        Tolvane::Native::tolvaneSimulation_setOffline(trial.offline);
        WriteContent("trial/consent.yaml", std::string(R"(
objects:
  - {name: Consent, components: {GDPRConsentController: {DebugForceReevaluation: true, SecondsBetweenEuAttempts: 2, LookupHost: "https://where.example", LookupAccessKey: ")") +
                                               trial.key + "\"}}}\n");
        Engine::Scenes::LoadNow("trial/consent");
        GDPRConsentController& consent = *GDPRConsentController::Instance();
        consent.LookupAccessKey = trial.key;
        RunSeconds(0.5F);
        EXPECT_EQ(consent.InEU(), GDPRConsentController::InEUStatus::kUnknown);
        EXPECT_FALSE(consent.NeedToPromptForConsent());

        // The cause is repaired after 0.5 seconds, but that alone must not trigger a lookup. At
        // 1.5 seconds the two-second wait is still running; at 3 seconds it has passed and the
        // answer is there.
        Tolvane::Native::tolvaneSimulation_setOffline(false);
        consent.LookupAccessKey = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";
        RunSeconds(1);
        EXPECT_EQ(consent.InEU(), GDPRConsentController::InEUStatus::kUnknown);  // not yet
        RunSeconds(1.5F);
        EXPECT_EQ(consent.InEU(), GDPRConsentController::InEUStatus::kInEU);
        // Each row ends with a restart, so the next one begins with a newly loaded controller.
        Reopen();
    }
}

TEST_F(ConsentTest, TwoRequestsOpenOnePopup) {
    GDPRConsentController& consent = Start(true);
    // An explicit request opens the popup without the permission that the automatic prompt waits
    // for; the second one finds it open and adds nothing.
    consent.ShowPromptForConsent();
    consent.ShowPromptForConsent();
    int popups = 0;
    for (const Engine::SceneObject* root : Engine::Scenes::AllRoots())
        popups += root->Name() == "ConsentPopup";
    EXPECT_EQ(popups, 1);
    Popup()->OnAcceptButtonClick();
    EXPECT_EQ(consent.CurrentConsentStatus(), Status::kGiven);
    EXPECT_FALSE(consent.NeedToPromptForConsent());
}

}  // namespace

namespace {

class ConsentBeforeAdvertsTest : public Testing::OnlineTest {
protected:
    // The location is forced into Europe and the provider waits for consent before it initialises,
    // so no advert can load until the question is answered. Afterwards the local network fills
    // each request after 0.1 seconds.
    ConsentBeforeAdvertsTest() {
        WriteContent("trial/adverts.yaml", R"(
objects:
  - {name: Consent, components: {GDPRConsentController: {PopupTemplate: online/privacy/consent_popup, DebugForceLocation: true, DebugForceLocationValue: InEurope}}}
  - name: Adverts
    components:
      AdvertisementController: {}
      AdProviderAdMob: {AndroidInterstitialLocation: unit-1, AndroidRewardedLocation: unit-2, AndroidRewardedInterstitialLocation: unit-3, WaitForGdprBeforeInitialising: true}
      LocalAdNetwork: {FillRate: 1, LoadDelaySeconds: 0.1, CountdownSeconds: 1}
    children:
      - {name: Interstitial, components: {AdvertisementPlacement: {PlacementName: Interstitial, PlacementAdType: Interstitial}}}
)");
        Engine::Scenes::LoadNow("trial/adverts");
        RunFrames(3);
    }
    static AdvertisementController& Adverts() { return *AdvertisementController::Instance(); }
};

TEST_F(ConsentBeforeAdvertsTest, AnAdvertWaitingForConsentAsksFirstAndPlaysOnceAnswered) {
    ExpectError("Client Side Metrics are not initialised");  // none in this small scene
    GDPRConsentController& consent = *GDPRConsentController::Instance();
    ASSERT_TRUE(consent.NeedToPromptForConsent());
    EXPECT_FALSE(Adverts().ShouldShowAd("Interstitial", 0, false));  // nothing is loaded yet
    // The last argument lets a pending consent question count as something to show, so the answer
    // turns from false to true with still no advert loaded.
    EXPECT_TRUE(Adverts().ShouldShowAd("Interstitial", 0, true));
    // Success here means that the consent popup opened in place of the advert. While it is up, the
    // same call is refused.
    EXPECT_TRUE(Adverts().ShowAd("Interstitial", "Test", true));
    EXPECT_TRUE(consent.IsPromptActive());
    EXPECT_FALSE(Adverts().ShowAd("Interstitial", "Test", true));  // one popup at a time

    bool shown = false;
    AdvertisementPlacement::AttemptedStartAdvertEvent().Add(
        this, [&](AdvertisementPlacement*, const std::string&, bool started) {
            // Latches: once an advert has started, a later failed attempt cannot clear it.
            shown = shown || started;
        });
    // Answers the question. ShowAd is not called again, so an advert that starts now comes from
    // the request made before the popup.
    consent.HidePromptForConsent(true);
    EXPECT_TRUE(RunUntil([&] { return shown; }, 11));
    // The handler holds a reference to the local `shown`, so it is removed before the test ends.
    AdvertisementPlacement::AttemptedStartAdvertEvent().Remove(this);
    EXPECT_FALSE(consent.IsPromptActive());
}

}  // namespace
