#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/service.h"
#include "online/pictures/profile_picture_cache_data.h"
#include "online/pictures/profile_picture_cache_entry.h"

namespace Tolvane::Cloud::CloudSaveData {
struct DataObjectMetaData;
}

namespace Online {

/// Holds profile pictures by cloud user id. The user's own picture (from a sign-in, a game image
/// or a photo) is kept on the server as "profilepic/picture.png" and, when the user chose it, on
/// the device too; other users' pictures are fetched when asked for, and a set of pictures of
/// other users is refreshed now and then for the lobby.
class ProfilePictureCache : public Engine::Service<ProfilePictureCache> {
public:
    using Source = ProfilePictureCacheEntry::CachedProfilePictureSource;
    static constexpr const char* kPersistentDataFilename = "ProfilePictureCacheData";
    static constexpr const char* kRemotePicturePath = "profilepic/picture.png";

    int MaxCacheSize = 16;
    int NumSearchLobbyPictures = 0;
    std::shared_ptr<Engine::Texture> DefaultProfilePicture;
    std::vector<std::shared_ptr<Engine::Texture>> DefaultLobbySearchProfilePictures;
    float MinutesBetweenLobbySearchAttempts = 2, MinutesBetweenLobbySearchRefreshes = 30;
    float MinutesBetweenProfilePictureUploadAttempts = 2;
    float MinutesBetweenProfilePictureUploadRefreshes = 720;
    float MinutesBetweenFacebookProfilePictureRefreshes = 240;

    /// With the user id, and whether it is the current user's.
    static Engine::Event<const std::string&, bool>& ProfilePictureUpdatedEvent();
    static Engine::Event<>& LobbySearchProfilePicturesUpdatedEvent();

    static Source SourceToCachedSource(ProfilePictureSource source);
    /// Only a picture that the user chose is kept on the device and in the lasting area.
    static bool ShouldSaveSourceToPersistentLocalStorage(ProfilePictureSource source);
    static bool ShouldUploadSourceToPersistentServerStorage(ProfilePictureSource source);
    static bool IsDataPngOrJpg(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> EncodeTextureToPng(const Engine::Texture& texture);
    /// The files and their owners from a listing; none unless it succeeded and names an owner
    /// for every file.
    static std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>>
    ReadLobbySearchList(const std::string& reply);
    /// Where a user's chosen picture is kept on the device; none for an id that is not one name.
    static std::optional<std::filesystem::path> LocalCopyPath(const std::string& userID);

    const Engine::UI::Sprite& GetMyProfilePicture();
    /// The default picture until the user's own arrives; asking may start its download.
    const Engine::UI::Sprite& GetProfilePicture(const std::string& userID);
    ProfilePictureCacheEntry* GetProfilePictureCacheEntry(const std::string& userID,
                                                          bool createIfNotExisting);
    int GetNumberLobbySearchProfilePictures() const {
        return static_cast<int>(_lobbySearchProfilePictures.size());
    }
    const Engine::UI::Sprite& GetLobbySearchProfilePicture(int index);
    void SetCurrentUserProfilePicture(std::shared_ptr<Engine::Texture> texture,
                                      ProfilePictureSource source);
    /// A picture from the sign-in, taken unless the user chose one of their own.
    void OnSignInProfilePicture(std::shared_ptr<Engine::Texture> texture);

    int CachedCount() const { return static_cast<int>(_cacheEntries.size()); }
    bool IsLobbySearchRefreshing() const { return _lobbySearchRefreshInProgress; }
    bool IsUploading() const { return _profilePictureUploadInProgress; }

private:
    template <class>
    friend struct TypeTable;

    void OnCreateService() override;
    void OnDestroy() override;
    void Update() override;

    void LoadPersistentData();
    void SaveData();
    void RestoreOwnPicture();
    void UploadOwnPicture();
    void RefreshSignInPicture();
    void RefreshLobbySearch();
    void TrimCache();
    void SetCacheEntryForUser(const std::string& userID, std::shared_ptr<Engine::Texture> texture,
                              Source source);
    void SaveLocalCopy(const std::string& userID);
    void DeleteLocalCopy(const std::string& userID);
    void LoadLocalCopy(const std::string& userID);
    std::vector<ProfilePictureCacheEntry> DefaultLobbyEntries() const;

    Engine::Routine DownloadUserProfilePicture(std::string userID, bool fromTemporaryServerStorage);
    Engine::Routine MyProfilePictureUploader(std::string userID);
    Engine::Routine DownloadLobbySearchPictureList();
    Engine::Routine DownloadLobbySearchProfilePictures(std::vector<std::string> fileList,
                                                       std::vector<std::string> userList);

    Engine::UI::Sprite _defaultProfilePictureSprite;
    /// In the order they were made, which settles ties when the oldest is dropped.
    std::vector<ProfilePictureCacheEntry> _cacheEntries;
    std::vector<ProfilePictureCacheEntry> _lobbySearchProfilePictures;
    float _lobbySearchProfilePictureRefreshAttemptTime = 0;  ///< real seconds
    float _lobbySearchProfilePictureRefreshSuccessTime = 0;  ///< real seconds
    bool _lobbySearchRefreshInProgress = false, _profilePictureUploadInProgress = false;
    std::shared_ptr<ProfilePictureCachePersistentData> _persistentData;
    /// Kept so that a frame asks nothing of the SDK that costs a text.
    std::string _currentUserID;
    /// A debug hook set in the scene: see `Update`.
    bool _testEnabled = false, _testExecuted = false;
};

}  // namespace Online
