/*
 * Drives a message popup and a settings popup through their public calls, toggles and activation,
 * then checks the texts, stored settings and scene objects that result. The first fixture needs
 * just one instantiated prefab. The second writes a trial scene, starts the cloud services, waits
 * for them to synchronise and loads the scene with the popup still inactive. Its tests close and
 * reopen the popup, or call Restart, to tell what is merely shown from what is kept.
 */
#include <gmock/gmock.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "online/gdpr_consent_controller.h"
#include "presentation/audio/mixer_controller.h"
#include "sdk/core/cloud_services.h"
#include "shell/popups/generic_error_popup.h"
#include "shell/popups/settings_popup.h"
#include "shell/settings/language_choice.h"
#include "shell/settings/user_settings_accessor.h"
#include "support/application_test.h"

using Shell::GenericErrorPopup;
using Shell::LanguageChoice;
using Shell::SettingsPopup;
using Shell::UserSettingsAccessor;

using Online::GDPRConsentController;

namespace {

using Engine::SceneObject;
using Engine::UI::Text;
using Engine::UI::Toggle;

class MessagePopupTest : public Testing::ApplicationTest {
protected:
    // The member is a reference, so it has to be bound here, and the prefab must carry the
    // component because the result is dereferenced straight away.
    MessagePopupTest()
        : popup(
              *Engine::Instantiate("shell/generic_error_popup").GetComponent<GenericErrorPopup>()) {
    }
    // Joins the three texts so that one comparison covers them all; an empty header still leaves
    // its separator, as in " | Ready | OK".
    std::string Shown() const {
        return popup.Header->Value() + " | " + popup.Message->Value() + " | " +
               popup.Button->Value();
    }

    GenericErrorPopup& popup;
};

TEST_F(MessagePopupTest, EachResultHasItsOwnTextsAndARestoreMarksOnlyTheNextResult) {
    popup.SetRestorePurchases();
    popup.SetInAppPurchaseSuccess(nullptr);
    EXPECT_EQ(Shown(), "Purchases restored | Everything you bought before is yours again. | OK");
    // No restore is marked before this call, so it must give the purchase text; a mark that
    // outlived the first result would repeat the restore text.
    popup.SetInAppPurchaseSuccess(nullptr);
    EXPECT_EQ(Shown(), "Thank you! | Your purchase has been added to your club. | OK");

    // A failure has to use up the mark just as a success does, hence the same pair of calls again.
    popup.SetRestorePurchases();
    popup.SetInAppPurchaseFailed(nullptr, 7);
    EXPECT_THAT(Shown(), testing::StartsWith("Restore incomplete | "));
    popup.SetInAppPurchaseFailed(nullptr, 7);
    EXPECT_EQ(Shown(), "Purchase failed | Nothing was bought, and nothing was charged. | OK");
    popup.SetCannotConnectToStore();
    EXPECT_THAT(Shown(), testing::StartsWith("No connection | "));

    // An empty header stays empty, while an empty button text turns into "OK".
    popup.SetMessage("Ready", "", "");
    EXPECT_EQ(Shown(), " | Ready | OK");
    // A key with no term is shown as the key itself, so the missing message term stays readable
    // beside the translated header and button.
    popup.SetMessageKeys("Trial/NoSuchTerm", "Settings/Title", "Generic/Yes");
    EXPECT_EQ(Shown(), "Settings | Trial/NoSuchTerm | Yes");
}

class SettingsPopupTest : public Testing::ApplicationTest {
protected:
    SettingsPopupTest() {
        // Consent and the popup are loaded inactive so that each test decides when they start.
        // Home serves as both the start menu and the home menu, which spares the scene a second
        // object.
        WriteContent("trial/settings.yaml", R"(
objects:
  - {name: Mixer, from: audio/mixer}
  - {name: Home, tag: Menu}
  - {name: Navigation, components: {MenuNavigation: {StartMenu: ~/Home, HomeMenu: ~/Home}}}
  - {name: Consent, active: false, components: {GDPRConsentController: {PopupTemplate: trial/consent, DebugForceLocation: true, DebugForceLocationValue: InEurope}}}
  - {from: shell/settings_popup, active: false, with: {SettingsPopup.MenuNavigation: ~/Navigation}}
)");
        WriteContent("trial/consent.yaml", "name: ConsentPopup\n");
        // The consent answer and the location are kept with the cloud user.
        Tolvane::Cloud::CloudServices::ServiceStart(false);
        // ASSERT_TRUE cannot be used in a constructor because it returns from the function, so a
        // failed wait is recorded here and the setup goes on.
        EXPECT_TRUE(RunUntil([] { return Tolvane::Cloud::CloudServices::Synchronised(); }, 60));
        Engine::Scenes::LoadNow("trial/settings");
        RunFrames();
        popup = Engine::Scenes::FindComponent<SettingsPopup>(Engine::Inactive::Include);
    }
    static UserSettingsAccessor& Settings() { return UserSettingsAccessor::Instance(); }
    void Open() {
        // Frames run after the activation so that work done on opening is finished before a test
        // looks at the popup.
        popup->Object().SetActive(true);
        RunFrames();
    }

    SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, SoundOffMutesTheMixerAndIsKeptAndOpeningAgainChangesNothing) {
    Open();
    EXPECT_TRUE(popup->Sound->IsOn());
    popup->Sound->SetIsOn(false);
    popup->SendStats->SetIsOn(false);
    EXPECT_TRUE(HockeyBase::MixerController::Instance()->Muted());
    popup->Object().SetActive(false);
    Open();
    EXPECT_FALSE(popup->Sound->IsOn());
    // After the restart only the accessor is asked, since the popup pointer was found before it;
    // the values must come from what was stored.
    Restart();
    EXPECT_FALSE(Settings().SoundOn());
    EXPECT_FALSE(Settings().SendStats());
}

TEST_F(SettingsPopupTest, ALanguageChangesEveryTextAtOnceAndIsChosenAgainAfterARestart) {
    WriteContent("text/de/trial.yaml", "Settings: {Title: Einstellungen}");
    Open();
    Text& title = *popup->Object().FindDescendant("Title")->GetComponent<Text>();
    EXPECT_EQ(title.Value(), "Settings");
    // Index 1 is German here, and the title must change while the popup stays open.
    popup->LanguageToggles[1]->SetIsOn(true);
    RunFrames();
    EXPECT_EQ(Engine::Localization::Language(), "de");
    EXPECT_EQ(title.Value(), "Einstellungen");
    popup->ToggleLanguage(7);  // no such language: nothing changes
    EXPECT_EQ(Engine::Localization::Language(), "de");

    // A restart alone comes back in English; the stored choice takes effect only when Restore is
    // called.
    Restart();
    EXPECT_EQ(Engine::Localization::Language(), "en");
    LanguageChoice::Restore();
    EXPECT_EQ(Engine::Localization::Language(), "de");
}

// The id stands over the credits already; a second copy in them is only noise.
TEST_F(SettingsPopupTest, TheCreditsPageShowsThePlayersIdOnceInEitherLanguage) {
    const std::string id = Tolvane::Cloud::CloudServices::DisplayUID().value_or("");
    // An empty id would be found at every position and the search below would never advance, so
    // the test has to stop here.
    ASSERT_FALSE(id.empty());
    // Counts the id in both texts together. Each search resumes behind the last match, so an id
    // "ab" in "abab" counts as 2.
    const auto times = [&] {
        int found = 0;
        for (const Text* text : {popup->UserId.Get(), popup->Credits.Get()}) {
            for (auto at = text->Value().find(id); at != std::string::npos;
                 at = text->Value().find(id, at + id.size()))
                ++found;
        }
        return found;
    };
    Open();
    EXPECT_EQ(times(), 1);
    popup->LanguageToggles[1]->SetIsOn(true);
    RunFrames();
    EXPECT_EQ(times(), 1);
}

TEST_F(SettingsPopupTest, InTheEUThePrivacyChoiceReplacesTheStatisticsAndReopensThePrompt) {
    Open();
    EXPECT_TRUE(popup->SendStatsContainer->IsActiveSelf());
    EXPECT_FALSE(popup->PrivacyPolicyContainer->IsActiveSelf());
    popup->Object().SetActive(false);

    // The consent controller starts only now, after the first opening has shown the statistics
    // choice, so the same popup is seen in both states.
    Engine::Scenes::FindComponent<GDPRConsentController>(Engine::Inactive::Include)
        ->Object()
        .SetActive(true);
    Open();
    EXPECT_FALSE(popup->SendStatsContainer->IsActiveSelf());
    EXPECT_TRUE(popup->PrivacyPolicyContainer->IsActiveSelf());
    // Pressed twice on purpose: the second press must not put up another prompt, which the count
    // of root objects below verifies.
    popup->OnPrivacyPolicyPressed();
    popup->OnPrivacyPolicyPressed();
    EXPECT_TRUE(GDPRConsentController::Instance()->IsPromptActive());
    int prompts = 0;
    for (const SceneObject* root : Engine::Scenes::AllRoots())
        prompts += root->Name() == "ConsentPopup";
    EXPECT_EQ(prompts, 1);
}

}  // namespace
