#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/drawing/sprite.h"

namespace Engine {
class Texture;
}

namespace Online {

/// One user's picture in the cache, with where it came from. A picture replaces it only when its
/// source ranks at least as high.
class ProfilePictureCacheEntry {
public:
    enum class CachedProfilePictureSource : int32_t {
        kUndefined,
        kDefaultGameImage,
        kServerTemporary,
        kLocalPersistentStorage,
        kServerPersistent,
        kFacebookLogin,
        kUserChosenGameImage,
        kPhonePhotos,
    };

    static constexpr float kRefreshProfileAfterSeconds = 86400;  ///< real seconds
    static constexpr float kMinSecondsBetweenRequests = 120;     ///< real seconds

    explicit ProfilePictureCacheEntry(std::string userID);
    ProfilePictureCacheEntry(std::string userID, std::shared_ptr<Engine::Texture> texture,
                             CachedProfilePictureSource imageSource);

    /// False, changing nothing, for a source that ranks lower than the present one.
    bool UpdateTexture(std::shared_ptr<Engine::Texture> texture,
                       CachedProfilePictureSource imageSource);
    bool IsNewSourcePrecedentHigher(CachedProfilePictureSource newSource) const;
    bool ShouldRefresh() const;
    void Touch();

    /// Both touch the entry.
    const Engine::UI::Sprite& Sprite();
    const std::shared_ptr<Engine::Texture>& Texture();

    const std::string& UserID() const { return _userID; }
    bool Valid() const { return _valid; }
    bool RequestInProgress() const { return _requestInProgress; }
    /// Setting it also stamps the request time.
    void SetRequestInProgress(bool inProgress);
    bool RestoreProcessed() const { return _restoreProcessed; }
    void SetRestoreProcessed(bool processed) { _restoreProcessed = processed; }
    CachedProfilePictureSource ImageSource() const { return _imageSource; }
    float AccessedTime() const { return _accessedTime; }
    float SecondsSinceRefresh() const;
    float SecondsSinceRequested() const;
    float SecondsSinceAccessed() const;

private:
    void Take(std::shared_ptr<Engine::Texture> texture, CachedProfilePictureSource imageSource);

    std::string _userID;
    bool _valid = false, _requestInProgress = false, _restoreProcessed = false;
    CachedProfilePictureSource _imageSource = CachedProfilePictureSource::kUndefined;
    std::shared_ptr<Engine::Texture> _profilePictureTexture;
    Engine::UI::Sprite _profilePictureSprite;
    float _refreshedTime, _accessedTime, _requestedTime;  ///< real seconds since the start
};

}  // namespace Online
