#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/service.h"
#include "sdk/core/cloud_services.h"

namespace Online {

/// Signs the user in with the phone maker's sign-in, keeps the id and name in the preferences, and
/// tells the cloud once it is synchronised. A forced logout from the cloud keeps the credentials
/// but ignores them until the user signs in again. Where the platform lacks the sign-in, it only
/// says so.
class AppleSignInManager : public Engine::Service<AppleSignInManager> {
public:
    using IdentityProvider = Tolvane::Cloud::CloudServices::IdentityProvider;

    enum class State { NotSupported, NotLoggedIn, LoginInProgress, LoggedIn };
    enum class InternalState {
        NotSupported,
        NotLoggedIn,
        QuickLogin,
        UserInitiatedLogin,
        LoggedIn
    };

    static constexpr const char* kAppleSignInUserIDKey = "AppleSignInUserID";
    static constexpr const char* kAppleSignInUserNameKey = "AppleSignInUserName";
    static constexpr const char* kAppleSignInIgnoredKey = "AppleSignInIgnored";

    /// The sign-in's own window, drawn by the desktop's stand-in for the platform.
    std::string LoginDialogTemplate = "online/identity/sign_in_dialog";
    Engine::Event<State> OnStateChange;

    /// Made on first use, on an object of its own.
    static AppleSignInManager& Instance();
    static bool Exists() { return Engine::Service<AppleSignInManager>::Instance() != nullptr; }

    static bool Supported();
    State CurrentState() const;
    InternalState CurrentInternalState() const { return _currentState; }
    void SetCurrentInternalState(InternalState state);
    bool LoginIgnored() const;
    void SetLoginIgnored(bool ignored);
    std::optional<std::string> CurrentUserID() const;
    std::optional<std::string> CurrentUserName() const;
    void SetCurrentUserID(const std::string& id);
    void SetCurrentUserName(const std::string& name);

    void StartUserInitiatedLogin();
    void LoginWithCredentials(const std::string& userID, const std::string& username);
    void LogoutAndClearCredentials();
    void OnCredentialsReceived();
    void OnCredentialsRevoked(const std::optional<std::string>& result);
    void OnCloudIdentityForcedLogout(IdentityProvider identityProvider,
                                     const std::optional<std::string>& identityID);
    void WaitForCloudSyncThenDoAction(std::function<void()> action);
    void WaitForConditionThenDoAction(std::function<bool()> condition,
                                      std::function<void()> action);

    /// The platform's sign-in package, which hands over its answers only from its per-frame update.
    class AuthPackage;

private:
    void OnCreateService() override;
    void OnDestroy() override;
    void Update() override;
    void Initialize();
    void ChangeState(const std::function<void()>& change);

    InternalState _currentState = InternalState::NotSupported;
    std::shared_ptr<AuthPackage> _appleAuthManager;
};

}  // namespace Online
