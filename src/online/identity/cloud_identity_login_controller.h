#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/core/cloud_services.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Online {

class CloudIdentityLoginPleaseWait;
class CloudIdentityLoginSwitchAccount;
class CloudIdentityLoginMessagePopup;
class CloudIdentityDeleteUserAccountPopup;
class CloudIdentityConfirmDeletePopup;
class CloudIdentityManualDeletePopup;
class CloudIdentityDeleteErrorPopup;
class CloudIdentityLoginPopup;

/// The game's half of a sign-in with a provider: while the cloud works out what the identity
/// means for the account, it shows a please-wait popup, then a switch question, an error or the
/// news that the account was switched. It also carries the account screen's operations, with
/// switches that let testers pretend to delete and re-create accounts.
class CloudIdentityLoginController : public Engine::Component {
public:
    using CloudServices = Tolvane::Cloud::CloudServices;
    using IdentityProvider = CloudServices::IdentityProvider;
    using IdentityLoginErrorCode = CloudServices::IdentityLoginErrorCode;
    using UserAccountStatus = CloudServices::UserAccountStatus;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<CloudIdentityLoginPleaseWait> IdentityLoginPleaseWaitPopup;
    Engine::Ref<CloudIdentityLoginSwitchAccount> AccountSwitchRequiredPopup;
    Engine::Ref<CloudIdentityLoginMessagePopup> IdentityLoginAccountSwitchedPopup,
        IdentityLoginErrorPopup;
    Engine::Ref<CloudIdentityDeleteUserAccountPopup> DeleteAccountPopup;
    Engine::Ref<CloudIdentityConfirmDeletePopup> ConfirmDeletePopup;
    Engine::Ref<CloudIdentityManualDeletePopup> ManualDeletePopup;
    Engine::Ref<CloudIdentityDeleteErrorPopup> DeleteErrorPopup;
    Engine::Ref<CloudIdentityLoginPopup> LoginPopup;

    // The account screen's debug mode, and what it pretends.
    bool dbgEnabled = false;
    bool dbgFakeDeletion = true;
    bool dbgFailAction = false;
    bool dbgShowIOSPopup = false;
    UserAccountStatus dbgDummyStatus = UserAccountStatus::Normal;

    // SDK events.
    void OnIdentityLoginStarted(IdentityProvider provider, const std::optional<std::string>& id);
    void OnIdentityLoginFinished(IdentityProvider provider, const std::optional<std::string>& id);
    void OnIdentityLoginErrored(IdentityProvider provider, const std::optional<std::string>& id,
                                IdentityLoginErrorCode errorCode);
    void OnAccountSwitchRequired(IdentityProvider provider, const std::optional<std::string>& id);
    void OnAccountSwitchSuccessful(IdentityProvider provider, const std::optional<std::string>& id);
    void OnIdentityForcedLogout(IdentityProvider provider, const std::optional<std::string>& id);

    void ShowCheckingLoginWaitPopup();
    void ShowSwitchingAccountWaitPopup();
    void HidePleaseWaitPopups();
    bool IsLoginInProgress() const { return _loginInProgress; }

    // The account screen.
    bool DeleteUserAccount();
    bool RecreateUserAccount();
    UserAccountStatus GetCurrentUserAccountStatus() const;
    bool HasDeletedUserAccount() const;
    bool CanDeleteUserAccount() const { return dbgEnabled; }
    void ReturnToLoginPopup();
    /// Opens the account screen over whatever popup is open.
    void ShowLoginPopup();
    void ShowDeleteAccountPopup();
    void ShowConfirmDeletePopup();
    void ShowManualDeletePopupIfNeeded();
    void ShowDeleteOrCreateAccountError(bool create);

    // Fixed identities for testers, the same with both providers.
    static std::string AccountIDPrefix();
    static std::string FacebookTestAccount1ID() { return AccountIDPrefix() + "0001"; }
    static std::string FacebookTestAccount2ID() { return AccountIDPrefix() + "0002"; }
    static std::string AppleTestAccount1ID() { return AccountIDPrefix() + "0001"; }
    static std::string AppleTestAccount2ID() { return AccountIDPrefix() + "0002"; }
    static std::string UsernameWithWhitespaceRemoved() { return "device"; }
    bool FaceBookTestAccount1LoggedIn() const { return _faceBookTestAccount1LoggedIn; }
    bool FaceBookTestAccount2LoggedIn() const { return _faceBookTestAccount2LoggedIn; }
    bool AppleTestAccount1LoggedIn() const { return _appleTestAccount1LoggedIn; }
    bool AppleTestAccount2LoggedIn() const { return _appleTestAccount2LoggedIn; }
    /// Marking one account of a provider signed in clears the provider's other one.
    void SetFaceBookTestAccount1LoggedIn(bool value);
    void SetFaceBookTestAccount2LoggedIn(bool value);
    void SetAppleTestAccount1LoggedIn(bool value);
    void SetAppleTestAccount2LoggedIn(bool value);

private:
    void OnCreate() override { _loginInProgress = false; }
    void OnStart() override;
    void OnDestroy() override;
    Engine::Routine WaitForHomeMenu();
    bool FakeDeleteUserAccount();
    bool FakeCreateUserAccount();
    Engine::Routine FakeStatusRoutine();
    bool IsFaking() const { return dbgEnabled && dbgFakeDeletion; }

    bool _loginInProgress = false;
    bool _faceBookTestAccount1LoggedIn = false, _faceBookTestAccount2LoggedIn = false;
    bool _appleTestAccount1LoggedIn = false, _appleTestAccount2LoggedIn = false;
};

}  // namespace Online
