#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/service.h"
#include "sdk/core/cloud_services.h"

namespace Engine {
class Texture;
}
namespace Engine::UI {
class Button;
}

/// Signs the user in with the social network, fetches their name and picture from it, and tells
/// the cloud, which then works out what the identity means for the account. The desktop's
/// stand-in for the network's SDK keeps who is signed in and draws its own sign-in dialog.
class FacebookManager : public Engine::Service<FacebookManager> {
public:
    using IdentityProvider = Tolvane::Cloud::CloudServices::IdentityProvider;

    struct UserProfileInfo {
        bool IsValid = false;
        std::string UserID;
        std::optional<std::string> FullName;
    };
    struct UserProfilePicture {
        bool IsValid = false;
        std::shared_ptr<Engine::Texture> ProfilePictureTexture;
    };

    bool FacebookAppTypeIsGamingServices = false;
    bool PermissionRequestFriends = false, PermissionRequestEmail = false,
         PermissionRequestAgeRange = false, PermissionRequestBirthday = false,
         PermissionRequestLocation = false, PermissionRequestHometown = false,
         PermissionRequestGender = false;
    int ProfilePictureWidth = 128, ProfilePictureHeight = 128;
    /// The network's own sign-in window.
    std::string LoginDialogTemplate = "online/identity/sign_in_dialog";

    /// With the signed-in user's id.
    static Engine::Event<const std::string&>& LoginSucceededEvent();
    static Engine::Event<const UserProfileInfo&>& UserProfileInfoUpdatedEvent();
    static Engine::Event<const UserProfilePicture&>& UserProfilePictureUpdatedEvent();
    static FacebookManager* instance() { return Instance(); }

    bool IsInitialised() const { return _initialised; }
    bool IsLoggedIn() const;
    bool ShouldAllowLogin() const { return IsInitialised() && !IsLoggedIn(); }
    bool LoginDefaultPermissions();
    bool LoginWithFullPermissions();
    bool Logout();

    bool UserInfoValid() const { return _userProfile.IsValid; }
    bool UserPictureValid() const { return _userProfilePicture.IsValid; }
    const std::string& UserID() const { return _userProfile.UserID; }
    const UserProfileInfo& UserInfo() const { return _userProfile; }
    const UserProfilePicture& UserPicture() const { return _userProfilePicture; }
    void RefreshProfilePicture();
    /// The network's friend finder belongs to its gaming services, which this game does not use.
    bool ShowFriendFinder() const { return false; }
    bool IsFriendFinderShowing() const { return false; }

    /// Whether adverts may follow the user; kept until the network's SDK is ready for it.
    static void SetAllowAdTracking(bool allowTracking);
    static bool AllowAdTracking();

    void OnCloudIdentityForcedLogout(IdentityProvider identityProvider,
                                     const std::optional<std::string>& identityID);
    /// The permissions that the last login asked for.
    const std::vector<std::string>& RequestedPermissions() const { return _permissions; }

private:
    void OnCreateService() override;
    void OnDestroy() override;
    void FacebookInit();
    void FBInitCallback();
    void InternalSDKInitialised();
    void StartLogin(std::vector<std::string> permissions);
    void FBAuthCallback();
    void InternalOnLoggedIn();
    void GetMyProfileInfo();
    void GetMyProfilePicture();
    Engine::Routine GraphRequest(std::string path, bool forPicture);
    void FBProfileInfoCallback(const std::string& reply);
    void FBProfilePictureViaUrlCallback(const std::string& reply);
    Engine::Routine DownloadPicture(std::string url);

    bool _initialised = false;
    UserProfileInfo _userProfile;
    UserProfilePicture _userProfilePicture;
    std::vector<std::string> _permissions;
};

/// The sign-in and sign-out buttons of a menu or popup.
class FacebookLogin : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> LogInButton, LogOutButton;

    void LogInFromAccounts() { LogIn(false); }
    void LogInFromPopup() { LogIn(true); }
    void LogOut();
    void Close();
    void ProgressStartUpFlow() { Close(); }
    void UpdateFacebookButtons();
    void LoginSucceeded(const std::string& response);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateFacebookButtons(); }
    void LogIn(bool fromPopup);
    static void SetInteractable(const Engine::Ref<Engine::SceneObject>& holder, bool interactable);

    bool _loginFromPopup = false;
};
