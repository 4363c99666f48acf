/*
 * Keeps track of an Apple sign-in and passes logins and revocations on to the cloud services.
 * Initialize tries a silent login, or checks the stored user ID if there is one;
 * StartUserInitiatedLogin opens the dialog. The answers are queued in AuthPackage and delivered by
 * Update, so nothing completes unless Update keeps running. The user's ID, name and an "ignored"
 * flag live in the preferences, and the state shown to others is worked out from the internal
 * state together with that flag.
 */
#include "online/identity/apple_sign_in_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/serial/preferences.h"
#include "online/identity/sign_in_dialog.h"
#include "sdk/community/social/sign_in_providers.h"

namespace Log = Engine::Log;

namespace Preferences = Engine::Preferences;

namespace Online {

using Tolvane::Cloud::CloudServices;
using Tolvane::Social::SignInProviders;
using Provider = SignInProviders::Provider;

ENGINE_TYPE(AppleSignInManager, Engine::Component)
    .Field("LoginDialogTemplate", &AppleSignInManager::LoginDialogTemplate);

/// The desktop's stand-in for the platform's package: a credential is one of the people that the
/// stand-in provider knows, and its answers wait in a queue for the next update.
class AppleSignInManager::AuthPackage {
public:
    struct Credential {
        std::string user, fullName;
    };
    using Success = std::function<void(const Credential&)>;
    using Failure = std::function<void()>;
    using CredentialState = SignInProviders::CredentialState;

    std::function<void(const std::optional<std::string>&)> credentialsRevoked;

    // Looks the person up at once but queues the answer, so neither callback runs inside this
    // call.
    void QuickLogin(Success success, Failure failure) {
        const auto person = SignedInPerson();
        Later([=] { person ? success(*person) : failure(); });
    }
    void LoginWithAppleId(const std::string& dialog, Success success, Failure failure) {
        SignInDialog::Open(dialog, Provider::Apple,
                           [this, success, failure](const std::optional<std::string>& chosen) {
                               if (chosen) SignInProviders::LogIn(Provider::Apple, *chosen);
                               // A dismissed dialog counts as a failure even if somebody is
                               // already signed in at the provider.
                               const auto person = chosen ? SignedInPerson() : std::nullopt;
                               Later([=] { person ? success(*person) : failure(); });
                           });
    }
    void GetCredentialState(const std::string& user, std::function<void(CredentialState)> done) {
        const CredentialState state = SignInProviders::GetCredentialState(Provider::Apple, user);
        _watched = user;
        Later([=] { done(state); });
    }
    /// Delivers what came since the last update, and notices a revocation at the provider.
    void Update() {
        if (!_watched.empty() && SignInProviders::GetCredentialState(Provider::Apple, _watched) ==
                                     CredentialState::Revoked) {
            // Forgetting the user here makes one revocation reported once, not on every update
            // after it.
            _watched.clear();
            if (credentialsRevoked) Later([this] { credentialsRevoked(std::nullopt); });
        }
        // The queue is emptied into a local one first, because an answer may call Later. Its
        // addition then waits for the next update instead of changing the container being walked.
        std::deque<std::function<void()>> due;
        due.swap(_queue);
        for (auto& answer : due) answer();
    }

private:
    std::optional<Credential> SignedInPerson() {
        const auto id = SignInProviders::SignedIn(Provider::Apple);
        if (!id) return std::nullopt;
        _watched = *id;
        for (const auto& person : SignInProviders::People(Provider::Apple))
            if (person.id == *id) return Credential{person.id, person.name};
        // An ID that is not among the known people still counts as signed in, with an empty name.
        return Credential{*id, ""};
    }
    void Later(std::function<void()> answer) { _queue.push_back(std::move(answer)); }

    std::deque<std::function<void()>> _queue;
    std::string _watched;
};

AppleSignInManager& AppleSignInManager::Instance() {
    if (AppleSignInManager* existing = Engine::Service<AppleSignInManager>::Instance())
        return *existing;
    Engine::SceneObject& object = Engine::SceneObject::Create("AppleSignIn");
    object.AddComponent<AppleSignInManager>();
    return *Engine::Service<AppleSignInManager>::Instance();
}

bool AppleSignInManager::Supported() {
    return SignInProviders::IsSupported(Provider::Apple);
}

AppleSignInManager::State AppleSignInManager::CurrentState() const {
    switch (_currentState) {
        case InternalState::NotLoggedIn: return State::NotLoggedIn;
        case InternalState::QuickLogin:
        case InternalState::UserInitiatedLogin: return State::LoginInProgress;
        // A forced logout leaves the internal state at LoggedIn and only sets the flag, which this
        // line turns into NotLoggedIn for callers.
        case InternalState::LoggedIn: return LoginIgnored() ? State::NotLoggedIn : State::LoggedIn;
        default: return State::NotSupported;
    }
}

// Compares the public state before and after the change, so listeners hear of real differences
// only. Going from QuickLogin to UserInitiatedLogin is silent, since both read as LoginInProgress.
void AppleSignInManager::ChangeState(const std::function<void()>& change) {
    const State before = CurrentState();
    change();
    const State after = CurrentState();
    if (before != after) OnStateChange(after);
}

void AppleSignInManager::SetCurrentInternalState(InternalState state) {
    if (state == _currentState) return;
    ChangeState([&] { _currentState = state; });
}

bool AppleSignInManager::LoginIgnored() const {
    return Preferences::Has(kAppleSignInIgnoredKey) &&
           Preferences::GetInt(kAppleSignInIgnoredKey) == 1;
}

void AppleSignInManager::SetLoginIgnored(bool ignored) {
    // Goes through ChangeState because the flag alone can change the public state: setting it
    // while logged in announces NotLoggedIn.
    ChangeState([&] { Preferences::SetInt(kAppleSignInIgnoredKey, ignored ? 1 : 0); });
}

std::optional<std::string> AppleSignInManager::CurrentUserID() const {
    if (!Preferences::Has(kAppleSignInUserIDKey)) return std::nullopt;
    return Preferences::GetString(kAppleSignInUserIDKey);
}

std::optional<std::string> AppleSignInManager::CurrentUserName() const {
    if (!Preferences::Has(kAppleSignInUserNameKey)) return std::nullopt;
    return Preferences::GetString(kAppleSignInUserNameKey);
}

void AppleSignInManager::SetCurrentUserID(const std::string& id) {
    // An empty ID removes the key, so that CurrentUserID gives no value instead of an empty
    // string.
    if (id.empty())
        Preferences::Remove(kAppleSignInUserIDKey);
    else
        Preferences::SetString(kAppleSignInUserIDKey, id);
}

void AppleSignInManager::SetCurrentUserName(const std::string& name) {
    if (name.empty())
        Preferences::Remove(kAppleSignInUserNameKey);
    else
        Preferences::SetString(kAppleSignInUserNameKey, name);
}

void AppleSignInManager::OnCreateService() {
    Initialize();
}

void AppleSignInManager::OnDestroy() {
    // An instance that is not the registered service leaves the event alone.
    if (Engine::Service<AppleSignInManager>::Instance() == this)
        CloudServices::Events().OnIdentityForcedLogout.Remove(this);
}

void AppleSignInManager::Update() {
    if (_appleAuthManager) _appleAuthManager->Update();
}

// On an unsupported platform this stops before the package is created, which is why Update and
// StartUserInitiatedLogin test the pointer. Elsewhere the requests made here are answered in a
// later Update, after the forced-logout listener at the end has been added.
void AppleSignInManager::Initialize() {
    if (!Supported()) return SetCurrentInternalState(InternalState::NotSupported);
    SetCurrentInternalState(InternalState::NotLoggedIn);
    _appleAuthManager = std::make_shared<AuthPackage>();
    _appleAuthManager->credentialsRevoked = [this](const std::optional<std::string>& result) {
        OnCredentialsRevoked(result);
    };
    const auto stored = CurrentUserID();
    if (!stored || stored->empty()) {
        SetCurrentInternalState(InternalState::QuickLogin);
        _appleAuthManager->QuickLogin(
            [this](const AuthPackage::Credential& credential) {
                LoginWithCredentials(credential.user, credential.fullName);
            },
            [this] { LogoutAndClearCredentials(); });
    } else {
        // The state stays NotLoggedIn until the answer comes. Unlike the silent login, a stored ID
        // that is no longer valid also signals a logout to the cloud.
        _appleAuthManager->GetCredentialState(*stored, [this](AuthPackage::CredentialState state) {
            switch (state) {
                case AuthPackage::CredentialState::Authorized:
                    SetCurrentInternalState(InternalState::LoggedIn);
                    OnCredentialsReceived();
                    break;
                case AuthPackage::CredentialState::Revoked:
                case AuthPackage::CredentialState::NotFound:
                    OnCredentialsRevoked(std::nullopt);
                    break;
            }
        });
    }
    CloudServices::Events().OnIdentityForcedLogout.Add(
        this, &AppleSignInManager::OnCloudIdentityForcedLogout);
}

void AppleSignInManager::StartUserInitiatedLogin() {
    if (!_appleAuthManager)
        return Log::Error("Could not start Apple Sign In - auth manager has not been initialized.");
    if (!Supported())
        return Log::Error(
            "Could not start Apple Sign In - shouldn't be provided on this device as it's not "
            "available on this version of the OS!!");
    SetCurrentInternalState(InternalState::UserInitiatedLogin);
    const auto stored = CurrentUserID();
    // After a forced logout the ID is still stored, so the user is logged in again with it and
    // sees no dialog.
    if (LoginIgnored() && stored && !stored->empty())
        return LoginWithCredentials(*stored, CurrentUserName().value_or(""));
    _appleAuthManager->LoginWithAppleId(
        LoginDialogTemplate,
        [this](const AuthPackage::Credential& credential) {
            LoginWithCredentials(credential.user, credential.fullName);
        },
        [this] { LogoutAndClearCredentials(); });
}

// The ID and name are stored before the state changes, so a listener told of LoggedIn can already
// read them. The flag is cleared first, or the state would still read as NotLoggedIn and
// OnCredentialsReceived would return early.
void AppleSignInManager::LoginWithCredentials(const std::string& userID,
                                              const std::string& username) {
    SetLoginIgnored(false);
    SetCurrentUserID(userID);
    SetCurrentUserName(username);
    SetCurrentInternalState(InternalState::LoggedIn);
    OnCredentialsReceived();
}

void AppleSignInManager::OnCredentialsReceived() {
    const auto id = CurrentUserID();
    if (LoginIgnored() || !id) return;
    // The ID and name are copied now, so a change in the preferences during the wait does not
    // alter what is signalled.
    WaitForCloudSyncThenDoAction([id = *id, name = CurrentUserName().value_or("")] {
        CloudServices::SignalIdentityProviderLogin(IdentityProvider::Apple, id, name);
    });
}

void AppleSignInManager::OnCredentialsRevoked(const std::optional<std::string>& /*result*/) {
    LogoutAndClearCredentials();
    WaitForCloudSyncThenDoAction(
        [] { CloudServices::SignalIdentityProviderLogout(IdentityProvider::Apple); });
}

// Also the result of a failed or dismissed login, which therefore erases a stored user as well.
// The preferences are cleared before NotLoggedIn is announced.
void AppleSignInManager::LogoutAndClearCredentials() {
    SetLoginIgnored(false);
    Preferences::Remove(kAppleSignInUserIDKey);
    Preferences::Remove(kAppleSignInUserNameKey);
    SetCurrentInternalState(InternalState::NotLoggedIn);
}

void AppleSignInManager::OnCloudIdentityForcedLogout(IdentityProvider identityProvider,
                                                     const std::optional<std::string>& identityID) {
    // Another user's ID is ignored, and with none stored the comparison is false. The credentials
    // are kept, which lets StartUserInitiatedLogin reuse them.
    if (identityProvider == IdentityProvider::Apple && identityID && *identityID == CurrentUserID())
        SetLoginIgnored(true);
}

void AppleSignInManager::WaitForCloudSyncThenDoAction(std::function<void()> action) {
    WaitForConditionThenDoAction(
        [] {
            return CloudServices::SynchroniseStatus() == CloudServices::SyncStatus::Synchronised;
        },
        std::move(action));
}

void AppleSignInManager::WaitForConditionThenDoAction(std::function<bool()> condition,
                                                      std::function<void()> action) {
    // The lambda captures nothing and takes both functions as parameters, which are kept in the
    // routine's frame. Captures would belong to the lambda object, which is gone when this
    // statement ends, while the routine may still be waiting.
    StartRoutine([](std::function<bool()> holds, std::function<void()> act) -> Engine::Routine {
        co_await Engine::WaitUntil(std::move(holds));
        act();
    }(std::move(condition), std::move(action)));
}

}  // namespace Online
