/*
 * Signs the player in to Facebook, fetches the profile and picture, tells the cloud who signed in
 * and opens the network's friend finder and share dialogs; a second component drives a pair of
 * log-in and log-out buttons. A sign-in runs from StartLogin through the dialog to FBAuthCallback
 * and InternalOnLoggedIn, which also handles a session already present at start-up. The login
 * event goes out first, and the profile and picture requests then run as routines that report on
 * their own. SignInProviders holds the session, while the manager keeps the last profile and
 * picture fetched.
 */
#include "online/identity/facebook_manager.h"

#include <span>

#include "engine/content/files.h"
#include "engine/content/formats/image.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/render/render_target.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/serial/encodings.h"
#include "engine/serial/json.h"
#include "engine/ui/widgets/button.h"
#include "online/identity/network_dialog.h"
#include "online/identity/sign_in_dialog.h"
#include "online/identity/social_network_sdk.h"
#include "sdk/community/social/sign_in_providers.h"
#include "sdk/core/web_request.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

namespace Log = Engine::Log;

namespace Online {

using Tolvane::Cloud::CloudServices;
using Tolvane::Social::SignInProviders;
using Provider = SignInProviders::Provider;

namespace {

/// The network's answer to "/me".
struct ProfileReply {
    // Optional, so that a reply without an id can be told apart and refused in
    // FBProfileInfoCallback; a missing name is passed on as it is.
    std::optional<std::string> id, name;
};

struct PictureData {
    std::optional<std::string> url;
};

/// Its answer to "/me/picture", which names where the picture is.
struct PictureReply {
    std::optional<PictureData> data;
};

}  // namespace

// These names are the keys in the network's JSON, so they must keep its spelling and lower case.
ENGINE_TYPE(ProfileReply).Field("id", &ProfileReply::id).Field("name", &ProfileReply::name);
ENGINE_TYPE(PictureData).Field("url", &PictureData::url);
ENGINE_TYPE(PictureReply).Field("data", &PictureReply::data);

using Manager = FacebookManager;
ENGINE_TYPE(FacebookManager, Engine::Component)
    .Field("FacebookAppTypeIsGamingServices", &Manager::FacebookAppTypeIsGamingServices)
    .Field("PermissionRequestFriends", &Manager::PermissionRequestFriends)
    .Field("PermissionRequestEmail", &Manager::PermissionRequestEmail)
    .Field("PermissionRequestAgeRange", &Manager::PermissionRequestAgeRange)
    .Field("PermissionRequestBirthday", &Manager::PermissionRequestBirthday)
    .Field("PermissionRequestLocation", &Manager::PermissionRequestLocation)
    .Field("PermissionRequestHometown", &Manager::PermissionRequestHometown)
    .Field("PermissionRequestGender", &Manager::PermissionRequestGender)
    .Field("ProfilePictureWidth", &Manager::ProfilePictureWidth)
    .Field("ProfilePictureHeight", &Manager::ProfilePictureHeight)
    .Field("LoginDialogTemplate", &Manager::LoginDialogTemplate)
    .Field("NetworkDialogTemplate", &Manager::NetworkDialogTemplate);

ENGINE_TYPE(FacebookLogin, Engine::Component)
    .Field("LogInButton", &FacebookLogin::LogInButton)
    .Field("LogOutButton", &FacebookLogin::LogOutButton)
    .Method("LogInFromAccounts", &FacebookLogin::LogInFromAccounts)
    .Method("LogInFromPopup", &FacebookLogin::LogInFromPopup)
    .Method("LogOut", &FacebookLogin::LogOut)
    .Method("Close", &FacebookLogin::Close);

namespace {

/// The last permission handed in, kept until a manager's SDK is ready for it.
bool& AllowTracking() {
    return Engine::PerApplication<bool>();
}

}  // namespace

// The events belong to the application and not to a manager, so listeners can subscribe before a
// manager exists and stay subscribed if it is replaced.
Engine::Event<const std::string&>& FacebookManager::LoginSucceededEvent() {
    return Engine::PerApplication<Engine::Event<const std::string&>>();
}
Engine::Event<const Manager::UserProfileInfo&>& FacebookManager::UserProfileInfoUpdatedEvent() {
    return Engine::PerApplication<Engine::Event<const UserProfileInfo&>>();
}
Engine::Event<const Manager::UserProfilePicture&>&
FacebookManager::UserProfilePictureUpdatedEvent() {
    return Engine::PerApplication<Engine::Event<const UserProfilePicture&>>();
}

// The choice is always stored but reaches the SDK at once only if a manager exists. Otherwise
// InternalSDKInitialised applies it when the SDK is set up.
void FacebookManager::SetAllowAdTracking(bool allowTracking) {
    AllowTracking() = allowTracking;
    if (Instance()) SocialNetworkSdk::Current().advertiserTrackingEnabled = allowTracking;
}

void FacebookManager::OnCreateService() {
    _userProfile = {};
    _userProfilePicture = {};
    _friendFinderIsShowing = false;
    CloudServices::Events().OnIdentityForcedLogout.Add(this, &Manager::OnCloudIdentityForcedLogout);
    FacebookInit();
}

void FacebookManager::OnDestroy() {
    if (Instance() == this) CloudServices::Events().OnIdentityForcedLogout.Remove(this);
}

bool FacebookManager::IsLoggedIn() const {
    return SignInProviders::SignedIn(Provider::Facebook).has_value();
}

void FacebookManager::FacebookInit() {
    if (_initialised) return InternalSDKInitialised();
    // The SDK answers its set-up in a later frame.
    CallAfter(0, [this] { FBInitCallback(); });
}

void FacebookManager::FBInitCallback() {
    _initialised = SignInProviders::IsSupported(Provider::Facebook);
    if (!_initialised) return Log::Error("Failed to Initialize the Facebook SDK");
    InternalSDKInitialised();
}

void FacebookManager::InternalSDKInitialised() {
    SocialNetworkSdk& sdk = SocialNetworkSdk::Current();
    sdk.ActivateApp();
    sdk.shareDialogMode = SocialNetworkSdk::ShareDialogMode::Native;
    sdk.advertiserTrackingEnabled = AllowTracking();
    // A session that already exists gets the same treatment as a fresh sign-in, so
    // LoginSucceededEvent can also fire at start-up without anyone pressing a button.
    if (IsLoggedIn()) InternalOnLoggedIn();
}

// Returns whether the sign-in was started, not whether it succeeded; success is announced through
// LoginSucceededEvent.
bool FacebookManager::LoginDefaultPermissions() {
    if (!ShouldAllowLogin()) return false;
    FacebookLoginDefaultPermissions();
    return true;
}

bool FacebookManager::LoginWithFullPermissions() {
    if (!ShouldAllowLogin()) return false;
    FacebookLoginWithFullPermissions();
    return true;
}

void FacebookManager::FacebookLoginDefaultPermissions() {
    StartLogin(FacebookAppTypeIsGamingServices
                   ? std::vector<std::string>{"gaming_profile", "gaming_user_picture"}
                   : std::vector<std::string>{"public_profile"});
}

void FacebookManager::FacebookLoginWithFullPermissions() {
    std::vector<std::string> permissions;
    const auto ask = [&](bool wanted, const char* permission) {
        if (wanted) permissions.emplace_back(permission);
    };
    // The two app types take different permissions. For a gaming app only friends and email can be
    // added to the base pair: with both flags set the list is gaming_profile, gaming_user_picture,
    // user_friends and email, and the remaining request flags have no effect.
    if (FacebookAppTypeIsGamingServices) {
        permissions = {"gaming_profile", "gaming_user_picture"};
        ask(PermissionRequestFriends, "user_friends");
        ask(PermissionRequestEmail, "email");
    } else {
        permissions = {"public_profile"};
        ask(PermissionRequestFriends, "user_friends");
        ask(PermissionRequestEmail, "email");
        ask(PermissionRequestAgeRange, "user_age_range");
        ask(PermissionRequestBirthday, "user_birthday");
        ask(PermissionRequestGender, "user_gender");
        ask(PermissionRequestLocation, "user_location");
        ask(PermissionRequestHometown, "user_location");
    }
    StartLogin(std::move(permissions));
}

void FacebookManager::StartLogin(std::vector<std::string> permissions) {
    _permissions = std::move(permissions);
    // The dialog may outlive the manager, so the callback holds a Ref and tests it, and the
    // deferred call tests its own copy again, since the manager can go in between. Without a
    // choice no log-in is made, but FBAuthCallback still runs and decides by the session alone.
    SignInDialog::Open(
        LoginDialogTemplate, Provider::Facebook,
        [ref = Engine::Ref<Manager>(this)](const std::optional<std::string>& chosen) {
            if (chosen) SignInProviders::LogIn(Provider::Facebook, *chosen);
            if (ref)
                ref->CallAfter(0, [manager = ref] {
                    if (manager) manager->FBAuthCallback();
                });
        });
}

void FacebookManager::FBAuthCallback() {
    if (IsLoggedIn())
        InternalOnLoggedIn();
    else
        Log::Info("User cancelled login");
}

bool FacebookManager::Logout() {
    if (!IsLoggedIn()) return false;
    // The cloud is told before the session ends, while the account is still signed in.
    CloudServices::SignalIdentityProviderLogout(IdentityProvider::Facebook);
    SignInProviders::LogOut(Provider::Facebook);
    return true;
}

void FacebookManager::InternalOnLoggedIn() {
    // Listeners of this event run before the profile is requested, so they must rely on the id
    // passed to them and not on the stored profile, which is filled only when the reply arrives.
    LoginSucceededEvent()(SignInProviders::SignedIn(Provider::Facebook).value_or(""));
    GetMyProfileInfo();
    GetMyProfilePicture();
}

void FacebookManager::RefreshProfilePicture() {
    if (IsLoggedIn()) GetMyProfilePicture();
}

void FacebookManager::GetMyProfileInfo() {
    StartRoutine(GraphRequest("/me?fields=id,name", false));
}

void FacebookManager::GetMyProfilePicture() {
    StartRoutine(GraphRequest(fmt::format("/me/picture?redirect=false&width={}&height={}",
                                          ProfilePictureWidth, ProfilePictureHeight),
                              true));
}

// Serves both requests; forPicture picks the callback and the handling of failures. The path is
// taken by value because the routine outlives the call that starts it: a reference to the caller's
// temporary string would dangle after the wait.
Engine::Routine FacebookManager::GraphRequest(std::string path, bool forPicture) {
    const auto token = SignInProviders::AccessToken(Provider::Facebook);
    std::string failure;
    std::string reply;
    if (!token) {
        failure = "not signed in";
    } else {
        // The address holds the token, so it is never written to the log.
        const char joint = path.find('?') == std::string::npos ? '?' : '&';
        // Both paths asked for here already hold a '?', so the token is joined with '&':
        // "/me?fields=id,name" becomes "/me?fields=id,name&access_token=" followed by the token. A
        // path without a query would get '?' instead.
        Tolvane::Web::WebGetRequest request(SignInProviders::GraphHost() + path + joint +
                                            "access_token=" + *token);
        // Stays empty if Connect throws, which skips the wait; the reason is then already in
        // failure and no reply is read.
        std::optional<Engine::Wait> done;
        try {
            done = request.Connect();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        if (done) co_await *done;
        if (failure.empty()) {
            reply = request.ReceivedString().value_or("");
            if (request.IsNetworkError())
                failure = "the network could not be reached";
            else if (request.ResponseCode() != 200)
                failure = fmt::format("status {}", request.ResponseCode());
        }
    }
    if (forPicture) {
        // An error or a cancelled request leaves the picture as it was.
        if (failure.empty()) FBProfilePictureViaUrlCallback(reply);
    } else if (!failure.empty()) {
        Log::Error("FBProfileInfoCallback : ERRORED!{}\n{}", failure, reply);
    } else {
        FBProfileInfoCallback(reply);
    }
}

void FacebookManager::FBProfileInfoCallback(const std::string& reply) {
    ProfileReply profile;
    try {
        profile = Engine::FromJson<ProfileReply>(reply);
    } catch (const Engine::JsonError& error) {
        return Log::Error("FBProfileInfoCallback : ERRORED!{}\n{}", error.what(), reply);
    }
    // Without an id there is nobody to report, so the earlier profile is kept and neither the
    // cloud nor the listeners are told.
    if (!profile.id) return Log::Error("FBProfileInfoCallback : ERRORED!no id\n{}", reply);
    _userProfile = {true, *profile.id, profile.name};
    // The cloud learns of the sign-in here and not at LoginSucceededEvent, because the id and name
    // come from the profile reply.
    CloudServices::SignalIdentityProviderLogin(IdentityProvider::Facebook, _userProfile.UserID,
                                               _userProfile.FullName);
    UserProfileInfoUpdatedEvent()(UserProfileInfo(_userProfile));
}

// The address is looked for under data and then url. Broken JSON, a missing level and an empty
// address all give nullopt, so the caller has one case to pass over.
std::optional<std::string> FacebookManager::PictureUrlOf(const std::string& reply) {
    PictureReply picture;
    try {
        picture = Engine::FromJson<PictureReply>(reply);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
    if (!picture.data || !picture.data->url || picture.data->url->empty()) return std::nullopt;
    return picture.data->url;
}

void FacebookManager::FBProfilePictureViaUrlCallback(const std::string& reply) {
    // A reply that names no picture is passed over.
    if (const auto url = PictureUrlOf(reply)) StartRoutine(DownloadPicture(*url));
}

// Runs as a second step, as the first request asks with redirect=false and so gets the picture's
// address, not the picture. The old picture stays until the new one is decoded, so each early
// return leaves it in place. The url is taken by value for the same reason as the path in
// GraphRequest.
Engine::Routine FacebookManager::DownloadPicture(std::string url) {
    Tolvane::Web::WebGetRequest request(url);
    std::optional<Engine::Wait> done;
    try {
        done = request.Connect();
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        co_return;
    }
    co_await *done;
    if (request.IsNetworkError() || request.ResponseCode() != 200) {
        Log::Warning("The profile picture could not be fetched (status {})",
                     request.ResponseCode());
        co_return;
    }
    const std::vector<uint8_t> bytes = request.ReceivedData().value_or(std::vector<uint8_t>{});
    std::shared_ptr<Engine::Texture> texture;
    try {
        texture = std::make_shared<Engine::Texture>(Engine::Image::Decode(bytes));
    } catch (const Engine::ImageError&) {
        co_return;
    }
    texture->HasMipMaps = false;
    texture->Wrap = Engine::TextureWrap::Clamp;
    // The sprite must be made before the next line moves the texture pointer away; made afterwards
    // it would get an empty pointer.
    Engine::UI::Sprite sprite(texture);
    _userProfilePicture = {true, std::move(texture), std::move(sprite)};
    UserProfilePictureUpdatedEvent()(UserProfilePicture(_userProfilePicture));
}

bool FacebookManager::ShowFriendFinder() {
    if (!IsLoggedIn() || !FacebookAppTypeIsGamingServices) return false;
    // Set before the dialog opens, so that an answer given at once clears the flag last and does
    // not leave it stuck at true.
    _friendFinderIsShowing = true;
    NetworkDialog::OpenFriendFinder(
        NetworkDialogTemplate, SignInProviders::SignedIn(Provider::Facebook).value_or(""),
        [ref = Engine::Ref<Manager>(this)](const std::optional<std::string>& result) {
            if (ref) ref->HandleFriendFinderResult(result);
        });
    return true;
}

void FacebookManager::HandleFriendFinderResult(const std::optional<std::string>& result) {
    _friendFinderIsShowing = false;
    if (!result) Log::Error("Friend Finder returned a null result.");
}

// False means the dialog was not opened: nobody is signed in, no image was given, or the file
// could not be written or read back. True says only that it opened; the outcome goes to
// HandleGamingSharingResult.
bool FacebookManager::ShareImage(Engine::RenderTarget* imageToShare,
                                 const std::string& imageCaption) {
    if (!IsLoggedIn()) return false;
    const auto path = SaveRenderTextureToFile(imageToShare);
    if (!path) return false;
    // The network's SDK uploads the file itself; its stand-in shows what it would post.
    std::shared_ptr<Engine::Texture> picture;
    try {
        picture =
            std::make_shared<Engine::Texture>(Engine::Image::Decode(Engine::ReadBinaryFile(*path)));
    } catch (const std::exception& error) {
        Log::Warning("The picture to share could not be read back: {}", error.what());
        return false;
    }
    NetworkDialog::OpenMediaUpload(NetworkDialogTemplate, std::move(picture), imageCaption,
                                   &FacebookManager::HandleGamingSharingResult);
    return true;
}

std::optional<std::string> FacebookManager::SaveRenderTextureToFile(
    Engine::RenderTarget* imageToShare) {
    if (!imageToShare) return std::nullopt;
    try {
        Engine::Image pixels = imageToShare->ReadPixels();
        // Shared pictures carry no transparency.
        for (Engine::Pixel& pixel : pixels.Pixels()) pixel.a = 255;
        const std::string path = GetSharingImagePath();
        Engine::WriteFile(path, pixels.EncodePng());
        return path;
    } catch (const std::exception& error) {
        Log::Warning("The picture to share could not be written: {}", error.what());
        return std::nullopt;
    }
}

std::string FacebookManager::GetSharingImagePath() {
    return (Engine::Application::DataFolder() / Engine::NewGuid()).string();
}

void FacebookManager::HandleGamingSharingResult(const std::optional<std::string>& result) {
    if (!result) Log::Error("Gaming Sharing returned a null result.");
}

// Signs out only when the cloud names the id of the stored profile, so a notice about another
// Facebook account is ignored. It goes to the provider directly and not through Logout, which
// would signal the cloud about a logout it demanded itself.
void FacebookManager::OnCloudIdentityForcedLogout(IdentityProvider identityProvider,
                                                  const std::optional<std::string>& identityID) {
    if (identityProvider == IdentityProvider::Facebook && identityID &&
        *identityID == _userProfile.UserID)
        SignInProviders::LogOut(Provider::Facebook);
}

// Both buttons are made pressable again each time, which undoes the lock left by LoginSucceeded or
// LogOut. The subscription lasts only until OnDisable.
void FacebookLogin::OnEnable() {
    SetInteractable(LogInButton, true);
    SetInteractable(LogOutButton, true);
    FacebookManager::LoginSucceededEvent().Add(this, &FacebookLogin::LoginSucceeded);
    UpdateFacebookButtons();
}

void FacebookLogin::OnDisable() {
    FacebookManager::LoginSucceededEvent().Remove(this);
}

void FacebookLogin::UpdateFacebookButtons() {
    const FacebookManager* manager = FacebookManager::Instance();
    if (!LogInButton || !LogOutButton) return;
    const bool loggedIn = manager && manager->IsLoggedIn();
    LogInButton->SetActive(!loggedIn);
    LogOutButton->SetActive(loggedIn);
}

void FacebookLogin::LogIn(bool fromPopup) {
    // The login event does not say where the sign-in began, so the origin is kept here until
    // LoginSucceeded uses it.
    _loginFromPopup = fromPopup;
    if (FacebookManager* manager = FacebookManager::Instance();
        manager && manager->ShouldAllowLogin())
        manager->LoginDefaultPermissions();
}

void FacebookLogin::LoginSucceeded(const std::string& /*response*/) {
    SetInteractable(LogInButton, false);
    // Only a sign-in begun in the popup carries the start-up flow on. The flag is cleared first,
    // so a later login event, such as one from the account screen, does not advance the flow
    // again.
    if (!_loginFromPopup) return;
    _loginFromPopup = false;
    ProgressStartUpFlow();
}

void FacebookLogin::LogOut() {
    SetInteractable(LogOutButton, false);
    if (FacebookManager* manager = FacebookManager::Instance()) manager->Logout();
}

void FacebookLogin::Close() {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PopupHideAll();
}

void FacebookLogin::SetInteractable(const Engine::Ref<Engine::SceneObject>& holder,
                                    bool interactable) {
    if (!holder) return;
    // Hidden children are searched too, because UpdateFacebookButtons switches one of the two
    // holders off and its button must still be set.
    if (auto* button =
            holder->GetComponentInChildren<Engine::UI::Button>(Engine::Inactive::Include))
        button->Interactable = interactable;
}

}  // namespace Online
