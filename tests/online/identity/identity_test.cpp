/*
 * Plays whole sign-ins through the Facebook manager, the cloud and the login popups, with a
 * simulated network and a second simulated device. Choosing a row in the dialog signs the person
 * in, the cloud raises its login events, and the fixture writes these down in order while the
 * controller's popups come and go. Tests then compare the exact sequence, the popups shown and the
 * account that is current afterwards. Logins that meet another account ask a question first and
 * finish only once it is answered. Further tests cover picture replies, sharing, the offer after
 * eight matches, the set-up of the network's SDK and the account screen.
 */
#include "backend/api/simulation.h"
#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "engine/content/formats/image.h"
#include "engine/render/assets/texture.h"
#include "engine/render/render_target.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "fixtures/front_end_test.h"
#include "online/identity/apple_sign_in_manager.h"
#include "online/identity/cloud_identity_login_controller.h"
#include "online/identity/cloud_identity_login_popup.h"
#include "online/identity/cloud_identity_login_popups.h"
#include "online/identity/facebook_manager.h"
#include "online/identity/network_dialog.h"
#include "online/identity/sign_in_dialog.h"
#include "online/identity/social_network_sdk.h"
#include "online/online_test.h"
#include "online/pictures/profile_picture_cache.h"
#include "online/pictures/profile_picture_cache_entry.h"
#include "sdk/community/social/sign_in_providers.h"
#include "sdk/core/file_transfers.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::MenuNavigation;
using Shell::UserSettingsAccessor;

using Online::CloudIdentityLoginController;
using Online::FacebookLogin;
using Online::FacebookManager;
using Online::NetworkDialog;
using Online::ProfilePictureCache;
using Online::ProfilePictureCacheEntry;
using Online::SignInDialog;
using Online::SocialNetworkSdk;

using Shell::UserStatsAccessor;

namespace {

using Tolvane::Cloud::CloudServices;
using Provider = CloudServices::IdentityProvider;
namespace Native = Tolvane::Native;

// Keeps a running record of the cloud's login events. Sign-ins take many frames, so tests start
// one, run until a condition holds or time runs out, and then compare the record.
class IdentityTest : public Testing::FrontEndTest {
protected:
    IdentityTest() {
        auto& events = CloudServices::Events();
        events.OnIdentityLoginStarted.Add(this, Note("started"));
        events.OnIdentityLoginFinished.Add(this, Note("finished"));
        // This event carries an error code as a third argument, so the handler that Note makes
        // does not fit it.
        events.OnIdentityLoginErrored.Add(
            this, [this](Provider, const std::optional<std::string>&,
                         CloudServices::IdentityLoginErrorCode) { heard.push_back("errored"); });
        events.OnAccountSwitchRequired.Add(this, Note("switch?"));
        events.OnAccountSwitchCompleted.Add(this, Note("switched"));
        // A sign-in needs the manager to be initialised, which takes some frames after the scene
        // is up.
        EXPECT_TRUE(RunUntil([] { return Facebook().IsInitialised(); }, 2));
    }
    // The handlers hold the address of this fixture and write to its record, so all five come off
    // before the members are destroyed.
    ~IdentityTest() override {
        auto& events = CloudServices::Events();
        events.OnIdentityLoginStarted.Remove(this);
        events.OnIdentityLoginFinished.Remove(this);
        events.OnIdentityLoginErrored.Remove(this);
        events.OnAccountSwitchRequired.Remove(this);
        events.OnAccountSwitchCompleted.Remove(this);
    }
    std::function<void(Provider, const std::optional<std::string>&)> Note(std::string what) {
        // The text is captured by value because the handler runs long after Note has returned.
        return [this, what](Provider, const std::optional<std::string>&) { heard.push_back(what); };
    }

    static FacebookManager& Facebook() { return *FacebookManager::instance(); }
    static CloudIdentityLoginController& Controller() {
        return *Engine::Scenes::FindComponent<CloudIdentityLoginController>();
    }
    static bool Shown(const Engine::Component* popup) {
        // Asks for the whole hierarchy, so a popup that is active itself under a hidden parent
        // does not count as shown. A null popup is simply not shown.
        return popup && popup->Object().IsActiveInHierarchy();
    }
    /// Signs in with the social network's dialog as that person, or backs out without one.
    void SignIn(const std::optional<std::string>& person) {
        // The manager refuses a login while somebody is signed in, so a test that signs in twice
        // logs out in between. A failed assertion here ends only this helper, not the test that
        // called it.
        ASSERT_TRUE(Facebook().LoginDefaultPermissions());
        SignInDialog* dialog = SignInDialog::Current();
        ASSERT_NE(dialog, nullptr);
        // Backing out closes the dialog without choosing a row, so no person reaches the cloud.
        if (!person) return dialog->OnCancel();
        Engine::SceneObject* row = dialog->Rows->Find(*person);
        ASSERT_NE(row, nullptr);
        row->GetComponent<Engine::UI::Button>()->OnClick();
    }
    void AwaitFinished() {
        // Waits for one more "finished" than was seen before, so an earlier login cannot satisfy
        // it. With one login already awaited the count has to reach 2. A test that clears the
        // record must set finishedBefore back to 0 before it calls this again.
        EXPECT_TRUE(RunUntil(
            [&] { return std::ranges::count(heard, std::string("finished")) > finishedBefore; },
            5));
        finishedBefore = static_cast<int>(std::ranges::count(heard, std::string("finished")));
        // Gives the popups two frames to follow the event.
        RunFrames(2);
    }
    /// Another device, in the same cloud, signs in with the person and keeps the account.
    static void TabletSignsIn(const std::string& person) {
        // Every cloud call up to the matching call with nullptr acts for the tablet. Without that
        // last call the rest of the test would go on as the other device.
        Native::tolvaneSimulation_actAsDevice("tablet");
        CloudServices::ServiceStart(false);
        CloudServices::SetIdentityLoginProcessingAllowed(true);
        CloudServices::SignalIdentityProviderLogin(Provider::Facebook, person, "Ada");
        Native::tolvaneSimulation_actAsDevice(nullptr);
    }

    // Event names in the order they were raised, such as "started" and then "finished".
    std::vector<std::string> heard;
    // How many "finished" notes AwaitFinished has already accounted for.
    int finishedBefore = 0;
};

TEST_F(IdentityTest, ASignInWaitsForTheHubThenAttachesTheIdentityAndBringsThePicture) {
    // Holds the login back: the person is signed in with the network, but the cloud raises no
    // event until processing is allowed again.
    CloudServices::SetIdentityLoginProcessingAllowed(false);
    SignIn("100202");
    RunFrames(10);
    EXPECT_TRUE(heard.empty());  // the hub is not up
    EXPECT_EQ(Facebook().RequestedPermissions(), std::vector<std::string>{"public_profile"});

    CloudServices::SetIdentityLoginProcessingAllowed(true);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 2));
    // The first event is "started", so at this moment the login is under way and the waiting popup
    // must be up.
    EXPECT_TRUE(Shown(Controller().IdentityLoginPleaseWaitPopup.Get()));
    AwaitFinished();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(Shown(Controller().IdentityLoginPleaseWaitPopup.Get()));
    EXPECT_FALSE(Controller().IsLoginInProgress());
    EXPECT_EQ(Facebook().UserInfo().FullName, "Bram Oyelaran");
    EXPECT_FALSE(Facebook().LoginDefaultPermissions());  // signed in already

    // The picture that the network serves becomes the user's own, to be uploaded.
    ASSERT_TRUE(RunUntil([] { return FacebookManager::instance()->UserPictureValid(); }, 2));
    ProfilePictureCacheEntry* mine = ProfilePictureCache::Instance()->GetProfilePictureCacheEntry(
        CloudServices::CurrentUserID().value_or(""), false);
    ASSERT_NE(mine, nullptr);
    // The cache entry uses the very texture that the manager fetched, so the user's own picture is
    // not loaded a second time.
    EXPECT_EQ(mine->Texture(), Facebook().UserPicture().ProfilePictureTexture);
    EXPECT_EQ(Facebook().UserPicture().ProfilePictureSprite,
              Engine::UI::Sprite(Facebook().UserPicture().ProfilePictureTexture));
    // It reaches the server as the user's picture, in the area that other users read.
    ProfilePictureCache& cache = *ProfilePictureCache::Instance();
    // Two waits are needed. Before the upload begins IsUploading is false as well, so waiting only
    // for its end could pass at once.
    ASSERT_TRUE(RunUntil([&] { return cache.IsUploading(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !cache.IsUploading(); }, 5));
    Tolvane::Cloud::Files::UserFileDownloader stored(CloudServices::CurrentUserID().value_or(""),
                                                     ProfilePictureCache::kRemotePicturePath, true);
    const Engine::Wait wait = stored.Connect();
    ASSERT_TRUE(RunUntil(wait.condition, 5));
    const auto bytes = stored.ReceivedData();
    ASSERT_TRUE(bytes);
    // The stored file is encoded, so it is decoded and a pixel compared instead of the bytes.
    EXPECT_EQ(Engine::Image::Decode(*bytes).At(0, 0), mine->Texture()->Pixels().At(0, 0));

    Controller().ShowLoginPopup();
    // The popup sets its button text while frames run. A signed-in user is offered the way out.
    RunFrames();
    EXPECT_EQ(Controller().LoginPopup->FacebookLoginButton.EnabledText->Term(),
              "Account/CircletSignOut");
}

TEST(FacebookPictureReply, OnlyAReplyThatNamesAPictureIsFollowed) {
    // Everything but a non-empty string under data.url gives no address. That includes a null data
    // object, an error reply, a number in place of the string and text that is not JSON, none of
    // which may throw.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"data": {"url": "https://graph.example/p.png", "width": 128}})",
         "https://graph.example/p.png"},
        {R"({"data": {"width": 128}})", std::nullopt},
        {R"({"data": {"url": ""}})", std::nullopt},
        {R"({"data": null})", std::nullopt},
        {R"({"error": {"message": "expired"}})", std::nullopt},
        {R"({"data": {"url": 5}})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& [reply, url] : cases)
        EXPECT_EQ(FacebookManager::PictureUrlOf(reply), url) << reply;
}

TEST_F(IdentityTest, TheGamingServicesFindFriendsAndPostAPictureOnlyForASignedInUser) {
    Engine::RenderTarget picture(32, 18);
    // The picture is filled with alpha 0 on purpose, so that the alpha of 255 found further down
    // shows that sharing makes it opaque.
    picture.Clear({0.2F, 0.4F, 0.6F, 0.0F});
    // Both calls refuse while nobody is signed in, and report it by returning false.
    EXPECT_FALSE(Facebook().ShowFriendFinder());
    EXPECT_FALSE(Facebook().ShareImage(&picture, "Our arena"));
    SignIn("100202");
    AwaitFinished();

    // The friend finder belongs to the gaming services, which an app must be set up for.
    EXPECT_FALSE(Facebook().ShowFriendFinder());
    Facebook().FacebookAppTypeIsGamingServices = true;
    ASSERT_TRUE(Facebook().ShowFriendFinder());
    EXPECT_TRUE(Facebook().IsFriendFinderShowing());
    NetworkDialog* finder = NetworkDialog::Current();
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->Rows->Find("100202"), nullptr);  // not the user himself
    Engine::SceneObject* ada = finder->Rows->Find("100201");
    ASSERT_NE(ada, nullptr);
    ada->GetComponent<Engine::UI::Button>()->OnClick();
    // An invited friend's button is switched off, so the same person cannot be asked twice from
    // this dialog.
    EXPECT_FALSE(ada->GetComponent<Engine::UI::Button>()->Interactable);
    finder->OnClose();
    EXPECT_FALSE(Facebook().IsFriendFinderShowing());

    // A missing picture is refused even for a signed-in user, before any dialog opens.
    EXPECT_FALSE(Facebook().ShareImage(nullptr, "Our arena"));
    ASSERT_TRUE(Facebook().ShareImage(&picture, "Our arena"));
    NetworkDialog* post = NetworkDialog::Current();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->Detail->Value(), "Our arena");
    // The file that the network is handed: a PNG named by a GUID in the data folder, opaque.
    const auto& shown = post->Picture->Sprite.Texture->Pixels();
    EXPECT_EQ(shown.Width(), 32);
    EXPECT_EQ(shown.At(0, 0).a, 255);
    const std::string path = FacebookManager::GetSharingImagePath();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), Engine::Application::DataFolder());
    // A GUID written with hyphens has 32 digits and 4 hyphens, which makes 36 characters, so the
    // file name carries no extension.
    EXPECT_EQ(std::filesystem::path(path).filename().string().size(), 36U);
    // Posting closes the dialog. The pixels checked above belong to its picture, so they are read
    // before this call.
    post->OnPost();
    EXPECT_EQ(NetworkDialog::Current(), nullptr);
}

TEST_F(IdentityTest, AnErroredOrCancelledSignInAlsoEnds) {
    // Armed before the sign-in, whose identity check is the operation that has to fail.
    Native::tolvaneSimulation_failNext(Native::SimulatedOperation::IdentityCheck,
                                       Native::SimulatedFault::ServerError);
    SignIn("100201");
    ASSERT_TRUE(RunUntil([&] { return Shown(Controller().IdentityLoginErrorPopup.Get()); }, 3));
    EXPECT_FALSE(Shown(Controller().IdentityLoginPleaseWaitPopup.Get()));
    // The error popup has to be dismissed before the login counts as finished.
    Controller().IdentityLoginErrorPopup->OnPressedContinue();
    AwaitFinished();
    // An error does not replace the end of a login: "finished" still follows it, so whatever waits
    // for that event is released.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "errored", "finished"}));
    EXPECT_FALSE(Controller().IsLoginInProgress());

    // Without logging out, the next sign-in would be refused and no dialog would open.
    ASSERT_TRUE(Facebook().Logout());
    heard.clear();
    SignIn(std::nullopt);
    RunFrames(10);
    // A cancelled dialog never gets as far as the cloud, so there is not even a "started" to be
    // matched by an end.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Facebook().IsLoggedIn());
}

TEST_F(IdentityTest, ASwitchIsAskedShowsTheOtherClubAndEndsWhicheverWayItIsAnswered) {
    // The identity now belongs to an account on the tablet, so signing in with it here meets a
    // conflict.
    TabletSignsIn("100201");
    RunFrames(10);
    // Noted before the sign-in, to show afterwards that refusing the switch kept this account.
    const std::string ours = CloudServices::CurrentUserID().value_or("");
    SignIn("100201");
    auto& ask = *Controller().AccountSwitchRequiredPopup;
    ASSERT_TRUE(RunUntil([&] { return Shown(&ask); }, 3));
    EXPECT_TRUE(ask.DifferentUserContent->IsActiveSelf());
    EXPECT_EQ(ask.DeviceInfo->Value(), "tablet");

    // The other club is deleted from its device while the question is up.
    Native::tolvaneSimulation_actAsDevice("tablet");
    // Runs as the tablet, so it deletes the other account and not the one under test.
    CloudServices::DeleteUserAccount();
    Native::tolvaneSimulation_actAsDevice(nullptr);
    RunFrames(5);
    // Switching the popup off and on makes it fill in its fields again. The account it asks about
    // is gone by now, so both fields fall back to the default text.
    ask.Object().SetActive(false);
    ask.Object().SetActive(true);
    EXPECT_EQ(ask.DeviceInfo->Value(), ask.DefaultAccountInfoString);
    EXPECT_EQ(ask.GamerNameInfo->Value(), ask.DefaultAccountInfoString);

    ask.OnPressedCancel();
    // Refusing takes time too: the waiting popup returns with its switching content until the
    // login has finished.
    EXPECT_TRUE(Shown(Controller().IdentityLoginPleaseWaitPopup.Get()));
    EXPECT_TRUE(Controller().IdentityLoginPleaseWaitPopup->SwitchingAccountContent->IsActiveSelf());
    AwaitFinished();
    EXPECT_FALSE(Shown(Controller().IdentityLoginPleaseWaitPopup.Get()));
    EXPECT_EQ(CloudServices::CurrentUserID(), ours);
    // Only the switch was refused. The user stays signed in with the network, and the button below
    // offers to sign out.
    EXPECT_TRUE(Facebook().IsLoggedIn());
    Controller().ShowLoginPopup();
    RunFrames();
    EXPECT_EQ(Controller().LoginPopup->FacebookLoginButton.EnabledText->Term(),
              "Account/CircletSignOut");
}

TEST_F(IdentityTest, ASecondIdentityOfTheSameProviderAsksToStartANewClub) {
    SignIn("100202");
    AwaitFinished();
    // The account keeps the first identity after this logout, which is why the second person's
    // sign-in raises a question.
    ASSERT_TRUE(Facebook().Logout());
    const std::string ours = CloudServices::CurrentUserID().value_or("");
    auto& ask = *Controller().AccountSwitchRequiredPopup;
    // Read before the question is asked, as the value that must still stand while it is shown.
    const std::string device = ask.DeviceInfo->Value();

    SignIn("100203");
    ASSERT_TRUE(RunUntil([&] { return Shown(&ask); }, 3));
    // No account holds the second identity, so the popup offers a new club instead of describing
    // an existing one.
    EXPECT_TRUE(ask.NewUserContent->IsActiveSelf());
    EXPECT_FALSE(ask.DifferentUserContent->IsActiveSelf());
    EXPECT_EQ(ask.DeviceInfo->Value(), device);  // no other club to tell of
    ask.OnPressedSwitchAccount();
    AwaitFinished();
    // The first login attaches its identity without a question. The second asks, switches and only
    // then finishes, so "switched" comes before the last "finished".
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished", "started", "switch?",
                                               "switched", "finished"}));
    EXPECT_NE(CloudServices::CurrentUserID().value_or(""), ours);
}

TEST_F(IdentityTest, ConfirmedSwitchMovesToTheOtherClub) {
    TabletSignsIn("100201");
    RunFrames(10);
    Native::tolvaneSimulation_actAsDevice("tablet");
    // The current user ID depends on the device being acted as, so the other account's ID is read
    // while acting as the tablet.
    const std::string theirs = CloudServices::CurrentUserID().value_or("");
    Native::tolvaneSimulation_actAsDevice(nullptr);
    SignIn("100201");
    auto& ask = *Controller().AccountSwitchRequiredPopup;
    ASSERT_TRUE(RunUntil([&] { return Shown(&ask); }, 3));
    ask.OnPressedSwitchAccount();
    ASSERT_TRUE(
        RunUntil([&] { return Shown(Controller().IdentityLoginAccountSwitchedPopup.Get()); }, 3));
    AwaitFinished();
    // Accepting gives one login with a single start and a single end, and the question and the
    // switch fall between them.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "switch?", "switched", "finished"}));
    EXPECT_EQ(CloudServices::CurrentUserID(), theirs);
    // The popup that tells of the switch outlasts the login and is still up after "finished".
    EXPECT_TRUE(Shown(Controller().IdentityLoginAccountSwitchedPopup.Get()));
}

}  // namespace

namespace {

TEST_F(IdentityTest, AfterEightMatchesTheHubOffersTheSignInOnceAndItClosesOnSuccess) {
    // The popup is inactive until it is offered, so the search has to include inactive objects.
    auto* popup = Engine::Scenes::FindComponent<FacebookLogin>(Engine::Inactive::Include);
    ASSERT_NE(popup, nullptr);
    RunSeconds(2);
    EXPECT_FALSE(Shown(popup));  // too early
    // Brings the count of completed matches to eight; the wait above, with none played, showed no
    // offer.
    for (int match = 0; match < 8; ++match) UserStatsAccessor::MatchCompleted();
    // Never in a visit to the hub that showed another popup first; the next visit, then.
    for (int visit = 0; visit < 3 && !Shown(popup); ++visit) {
        // Each round is one visit to the hub. If the offer has not come up, other popups are
        // hidden and the hub is switched off and on to begin another visit, for at most three
        // rounds.
        RunSeconds(3);
        if (Shown(popup)) break;
        MenuNavigation::Instance()->PopupHideAll();
        Engine::SceneObject* hub = Engine::Scenes::FindObject("Hub");
        hub->SetActive(false);
        hub->SetActive(true);
    }
    ASSERT_TRUE(RunUntil([&] { return Shown(popup); }, 3));
    // Showing the offer is enough to set this flag, before the user has answered it.
    EXPECT_TRUE(UserSettingsAccessor::Instance().SeenFacebookPopup());

    // The popup starts the login itself, so the row is chosen by hand here. The SignIn helper
    // would try to start a second one.
    popup->LogInFromPopup();
    Engine::SceneObject* row = SignInDialog::Current()->Rows->Find("100203");
    row->GetComponent<Engine::UI::Button>()->OnClick();
    AwaitFinished();
    EXPECT_TRUE(Facebook().IsLoggedIn());
    EXPECT_TRUE(RunUntil([&] { return !Shown(popup); }, 3));
}

}  // namespace

using FacebookSetUpTest = Testing::OnlineTest;

// Builds on the plain online fixture and adds the manager itself, so that the test decides what
// happens before the manager exists.
TEST_F(FacebookSetUpTest, TheNetworksSdkIsToldOfTheAppAndOfTrackingHandedInBeforeTheManager) {
    // Called with no manager in place. The answer is kept and reaches the SDK once initialisation
    // is done, which is why the flag is still false just after the component is added.
    FacebookManager::SetAllowAdTracking(true);
    const SocialNetworkSdk& sdk = SocialNetworkSdk::Current();
    Engine::SceneObject::Create("Facebook").AddComponent<FacebookManager>();
    EXPECT_FALSE(sdk.advertiserTrackingEnabled);
    ASSERT_TRUE(RunUntil([] { return FacebookManager::instance()->IsInitialised(); }, 2));
    EXPECT_TRUE(sdk.advertiserTrackingEnabled);
    // Initialising activates the app exactly once.
    EXPECT_EQ(sdk.appActivations, 1);
    EXPECT_EQ(sdk.shareDialogMode, SocialNetworkSdk::ShareDialogMode::Native);
    // With the manager initialised the change reaches the SDK at once, without another frame.
    FacebookManager::SetAllowAdTracking(false);
    EXPECT_FALSE(sdk.advertiserTrackingEnabled);
}

TEST_F(FacebookSetUpTest, AnAdvertProviderWithoutAConsentAnswerLeavesTheTrackingFlagAlone) {
    Engine::SceneObject::Create("Facebook").AddComponent<FacebookManager>();
    ASSERT_TRUE(RunUntil([] { return FacebookManager::instance()->IsInitialised(); }, 2));
    // Set to true after initialisation, so a provider that wrote false for want of an answer would
    // show up in the check below.
    FacebookManager::SetAllowAdTracking(true);
    Engine::Instantiate("online/adverts");
    // Gives the new objects time to start, which is when they could touch the flag.
    RunFrames(2);
    EXPECT_TRUE(SocialNetworkSdk::Current().advertiserTrackingEnabled);
}

TEST_F(IdentityTest, TheAccountScreenNamesTheUsersClub) {
    auto* popup =
        Engine::Scenes::FindComponent<Online::CloudIdentityLoginPopup>(Engine::Inactive::Include);
    ASSERT_TRUE(popup);
    // The account screen starts out hidden. Showing it and running two frames lets it fill in the
    // name.
    Engine::Scenes::FindComponent<Shell::MenuNavigation>()->PopupShow(&popup->Object());
    RunFrames(2);
    const auto& club = Club::FranchiseTeamManager::Instance()->GetFranchise().TeamInfo().TeamName;
    // The name is optional, so it is checked before it is dereferenced in the comparison.
    ASSERT_TRUE(club);
    EXPECT_EQ(popup->TeamName->Value(), *club);
}
