#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/service.h"
#include "engine/ui/drawing/sprite.h"
#include "sdk/core/cloud_services.h"

namespace Engine {
class RenderTarget;
class Texture;
}  // namespace Engine

namespace Engine::UI {
class Button;
}

namespace Online {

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
        /// Over the whole picture.
        Engine::UI::Sprite ProfilePictureSprite;
    };

    bool FacebookAppTypeIsGamingServices = false;
    bool PermissionRequestFriends = false, PermissionRequestEmail = false,
         PermissionRequestAgeRange = false, PermissionRequestBirthday = false,
         PermissionRequestLocation = false, PermissionRequestHometown = false,
         PermissionRequestGender = false;
    int ProfilePictureWidth = 128, ProfilePictureHeight = 128;
    /// The network's own sign-in window.
    std::string LoginDialogTemplate = "online/identity/sign_in_dialog";
    /// Its windows for the friend finder and for posting a picture.
    std::string NetworkDialogTemplate = "online/identity/network_dialog";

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
    /// The friend finder of the network's gaming services; only for an app that uses them.
    bool ShowFriendFinder();
    bool IsFriendFinderShowing() const { return _friendFinderIsShowing; }
    /// Writes the picture to a file and offers it for the user's media library, with a caption.
    bool ShareImage(Engine::RenderTarget* imageToShare, const std::string& imageCaption);
    /// The picture as a PNG file in the data folder; none if it cannot be written.
    static std::optional<std::string> SaveRenderTextureToFile(Engine::RenderTarget* imageToShare);
    static std::string GetSharingImagePath();
    /// Where the network's answer about the user's picture says it is; none if it does not say.
    static std::optional<std::string> PictureUrlOf(const std::string& reply);

    /// Whether adverts may follow the user; kept, and handed to the network's SDK once it is ready.
    static void SetAllowAdTracking(bool allowTracking);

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
    void FacebookLoginDefaultPermissions();
    void FacebookLoginWithFullPermissions();
    void StartLogin(std::vector<std::string> permissions);
    void FBAuthCallback();
    void InternalOnLoggedIn();
    void GetMyProfileInfo();
    void GetMyProfilePicture();
    Engine::Routine GraphRequest(std::string path, bool forPicture);
    void FBProfileInfoCallback(const std::string& reply);
    void FBProfilePictureViaUrlCallback(const std::string& reply);
    Engine::Routine DownloadPicture(std::string url);
    static void HandleGamingSharingResult(const std::optional<std::string>& result);
    void HandleFriendFinderResult(const std::optional<std::string>& result);

    bool _initialised = false;
    bool _friendFinderIsShowing = false;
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

}  // namespace Online
