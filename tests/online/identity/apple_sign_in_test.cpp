/*
 * Runs the Apple sign-in manager against simulated providers and a simulated cloud, from a first
 * login to a restart, a forced logout and withdrawn access. A login started on the manager opens a
 * dialog, picking a row completes it, and the manager then passes the user ID to the cloud, whose
 * login-started event the fixture notes. Two states are followed: the one callers see, and an
 * internal one that can stay logged in when the first does not.
 */
#include "engine/scene/scene_object.h"
#include "engine/serial/preferences.h"
#include "engine/ui/widgets/button.h"
#include "online/identity/apple_sign_in_manager.h"
#include "online/identity/sign_in_dialog.h"
#include "online/online_test.h"
#include "sdk/community/social/sign_in_providers.h"

using Online::AppleSignInManager;
using Online::SignInDialog;

namespace {

using Tolvane::Cloud::CloudServices;
using Tolvane::Social::SignInProviders;
using State = AppleSignInManager::State;
using Internal = AppleSignInManager::InternalState;
constexpr auto kOrchard = SignInProviders::Provider::Apple;
// Serves both as the name of the row in the dialog and as the user ID that the cloud is told.
constexpr const char* kDev = "001122.a7f3.0901";

class AppleSignInTest : public Testing::OnlineTest {
protected:
    AppleSignInTest() { Listen(); }
    // Separate from the constructor because a test that reopens the program has to subscribe
    // again.
    void Listen() {
        CloudServices::SetIdentityLoginProcessingAllowed(true);
        CloudServices::Events().OnIdentityLoginStarted.Add(
            this, [this](auto, const std::optional<std::string>& id) {
                signalled.push_back(id.value_or(""));
            });
    }
    static AppleSignInManager& Manager() { return AppleSignInManager::Instance(); }
    // Needs an open dialog with a row named by that ID. The click only starts things off, so
    // callers run frames or wait before they look at the result.
    static void Choose(const std::string& person) {
        SignInDialog* dialog = SignInDialog::Current();
        ASSERT_NE(dialog, nullptr);
        dialog->Rows->Find(person)->GetComponent<Engine::UI::Button>()->OnClick();
    }

    std::vector<std::string> signalled;
};

TEST_F(AppleSignInTest, WithoutThePlatformsSignInItOnlySaysSo) {
    EXPECT_EQ(Manager().CurrentState(), State::NotSupported);
    // Announced before the call that logs it.
    ExpectError("auth manager has not been initialized");
    Manager().StartUserInitiatedLogin();
    EXPECT_EQ(SignInDialog::Current(), nullptr);
}

TEST_F(AppleSignInTest, ASignInIsKeptAndTheCloudToldOnceItIsSynchronised) {
    SignInProviders::SetSupported(kOrchard, true);
    Tolvane::Cloud::ServerTesting::SetOffline(true);
    // Syncing while offline leaves the client unsynchronised before the login starts.
    CloudServices::SyncImmediately();
    RunFrames(3);
    Manager().StartUserInitiatedLogin();
    EXPECT_EQ(Manager().CurrentState(), State::LoginInProgress);
    Choose(kDev);
    RunFrames(3);
    // The local state does not wait for the cloud: the user counts as logged in although nothing
    // has been signalled.
    EXPECT_EQ(Manager().CurrentState(), State::LoggedIn);
    EXPECT_EQ(Manager().CurrentUserName(), "Dev Ashcombe");
    EXPECT_TRUE(signalled.empty());  // not synchronised
    Tolvane::Cloud::ServerTesting::SetOffline(false);
    CloudServices::NetworkUnreachableForceRetry();
    Await([&] { return !signalled.empty(); });
    // The held login is signalled once, with the same ID.
    EXPECT_EQ(signalled, std::vector<std::string>{kDev});

    // A name that empties is deleted, not stored empty.
    Manager().SetCurrentUserName("");
    EXPECT_FALSE(Engine::Preferences::Has(AppleSignInManager::kAppleSignInUserNameKey));
}

TEST_F(AppleSignInTest, AForcedLogoutIgnoresTheCredentialsUntilTheUserSignsInAgain) {
    SignInProviders::SetSupported(kOrchard, true);
    Manager().StartUserInitiatedLogin();
    Choose(kDev);
    Await([&] { return !signalled.empty(); });
    // The first login has to be over, so that the forced logout does not land in the middle of it.
    Await([] { return !CloudServices::IdentityLoginInProgress(); });

    // A logout for another ID changes nothing. For the current one only the visible state falls to
    // NotLoggedIn; the internal state and the user ID stay.
    Manager().OnCloudIdentityForcedLogout(CloudServices::IdentityProvider::Apple, "someone else");
    EXPECT_EQ(Manager().CurrentState(), State::LoggedIn);
    Manager().OnCloudIdentityForcedLogout(CloudServices::IdentityProvider::Apple, kDev);
    EXPECT_EQ(Manager().CurrentState(), State::NotLoggedIn);
    EXPECT_EQ(Manager().CurrentInternalState(), Internal::LoggedIn);
    EXPECT_EQ(Manager().CurrentUserID(), kDev);

    // At the next start the ignored credentials are still good, but nothing is signalled.
    Reopen();
    // The first login left its ID here, which would spoil the check that the restart signals
    // nothing. Listening resumes before the manager is made, so an early signal would be caught.
    signalled.clear();
    Listen();
    Manager();  // made on first use, as the account screen does
    RunFrames(3);
    EXPECT_EQ(Manager().CurrentInternalState(), Internal::LoggedIn);
    EXPECT_EQ(Manager().CurrentState(), State::NotLoggedIn);
    RunFrames(10);
    EXPECT_TRUE(signalled.empty());

    // Signing in again takes the stored credentials, without the dialog.
    Manager().StartUserInitiatedLogin();
    EXPECT_EQ(SignInDialog::Current(), nullptr);
    EXPECT_EQ(Manager().CurrentState(), State::LoggedIn);
    Await([&] { return !signalled.empty(); });
}

TEST_F(AppleSignInTest, WithdrawnAccessSignsTheUserOutAndClearsTheCredentials) {
    SignInProviders::SetSupported(kOrchard, true);
    Manager().StartUserInitiatedLogin();
    Choose(kDev);
    RunFrames(3);
    ASSERT_EQ(Manager().CurrentState(), State::LoggedIn);
    SignInProviders::Revoke(kOrchard);
    RunFrames(3);
    EXPECT_EQ(Manager().CurrentState(), State::NotLoggedIn);
    // Unlike a forced logout, a revoked login leaves no user ID behind.
    EXPECT_EQ(Manager().CurrentUserID(), std::nullopt);

    // A login backed out of also leaves the user signed out.
    Manager().StartUserInitiatedLogin();
    SignInDialog::Current()->OnCancel();
    RunFrames(3);
    EXPECT_EQ(Manager().CurrentState(), State::NotLoggedIn);
}

}  // namespace
