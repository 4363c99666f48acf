/*
 * Holds one user's picture together with the times it was last refreshed, requested and read. A
 * later picture comes in through UpdateTexture, which weighs its source against the current one,
 * while ShouldRefresh uses the times to tell whether a fetch is due. Times are real seconds since
 * start, so they mean nothing in another run.
 */
#include "online/pictures/profile_picture_cache_entry.h"

#include <array>

#include "engine/core/time.h"
#include "engine/render/assets/texture.h"

namespace Online {

namespace {

using Source = ProfilePictureCacheEntry::CachedProfilePictureSource;

// Indexed by the source's numeric value, so the ranks must keep the enum's order; a value above 7
// makes at() throw.
constexpr std::array<int, 8> kSourcePrecedence = {0, 10, 20, 30, 40, 50, 60, 70};

float Now() {
    return Engine::Time::RealSinceStart();
}

int PrecedenceOf(Source source) {
    return kSourcePrecedence.at(static_cast<size_t>(source));
}

}  // namespace

// Back-dates the request time by the full waiting period, so the first request need not wait.
ProfilePictureCacheEntry::ProfilePictureCacheEntry(std::string userID)
    : _userID(std::move(userID)),
      _refreshedTime(Now() - kRefreshProfileAfterSeconds),
      _accessedTime(Now()),
      _requestedTime(Now() - kMinSecondsBetweenRequests) {}

ProfilePictureCacheEntry::ProfilePictureCacheEntry(std::string userID,
                                                   std::shared_ptr<Engine::Texture> texture,
                                                   CachedProfilePictureSource imageSource)
    : _userID(std::move(userID)),
      _refreshedTime(Now()),
      _accessedTime(Now()),
      _requestedTime(Now()) {
    // Skips the rank check, as there is no earlier picture to protect.
    Take(std::move(texture), imageSource);
}

void ProfilePictureCacheEntry::Take(std::shared_ptr<Engine::Texture> texture, Source imageSource) {
    _imageSource = imageSource;
    _profilePictureTexture = std::move(texture);
    _profilePictureSprite = Engine::UI::Sprite(_profilePictureTexture);
    _valid = true;
}

bool ProfilePictureCacheEntry::UpdateTexture(std::shared_ptr<Engine::Texture> texture,
                                             Source imageSource) {
    // Equal rank passes, so a source can renew its own picture: over rank 20, 20 and 30 are taken
    // but 10 is refused, leaving picture and refresh time untouched.
    if (!IsNewSourcePrecedentHigher(imageSource)) return false;
    Take(std::move(texture), imageSource);
    _refreshedTime = Now();
    return true;
}

bool ProfilePictureCacheEntry::IsNewSourcePrecedentHigher(Source newSource) const {
    return PrecedenceOf(newSource) >= PrecedenceOf(_imageSource);
}

bool ProfilePictureCacheEntry::ShouldRefresh() const {
    if (_requestInProgress) return false;
    // Without a picture the wait runs from the last request, so a failed fetch is not repeated at
    // once.
    return _valid ? SecondsSinceRefresh() >= kRefreshProfileAfterSeconds
                  : SecondsSinceRequested() >= kMinSecondsBetweenRequests;
}

void ProfilePictureCacheEntry::Touch() {
    _accessedTime = Now();
}

const Engine::UI::Sprite& ProfilePictureCacheEntry::Sprite() {
    Touch();
    return _profilePictureSprite;
}

const std::shared_ptr<Engine::Texture>& ProfilePictureCacheEntry::Texture() {
    Touch();
    return _profilePictureTexture;
}

void ProfilePictureCacheEntry::SetRequestInProgress(bool inProgress) {
    _requestInProgress = inProgress;
    // Only the start is stamped; finishing a request leaves the time alone.
    if (inProgress) _requestedTime = Now();
}

float ProfilePictureCacheEntry::SecondsSinceRefresh() const {
    return Now() - _refreshedTime;
}
float ProfilePictureCacheEntry::SecondsSinceRequested() const {
    return Now() - _requestedTime;
}
float ProfilePictureCacheEntry::SecondsSinceAccessed() const {
    return Now() - _accessedTime;
}

}  // namespace Online
