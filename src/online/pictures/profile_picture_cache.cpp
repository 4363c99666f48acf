/*
 * Keeps users' profile pictures in memory, fetches missing ones from the cloud, and shares the
 * current user's own picture through it. `Update` drives the work: it restores, uploads and
 * refreshes the own picture, renews the lobby search pictures and then trims the cache. Transfers
 * run as routines that span frames, so progress flags keep a second one from starting, and entries
 * are looked up again after each wait. The persistent record holds where the own picture came from
 * and when it was last sent, and that source decides which storage is used. Getters return at
 * once, with the default picture until a real one arrives.
 */
#include "online/pictures/profile_picture_cache.h"

#include <algorithm>

#include "engine/content/files.h"
#include "engine/content/formats/image.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/application.h"
#include "engine/serial/json.h"
#include "online/files/cs_user_files.h"
#include "online/identity/facebook_manager.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"
#include "sdk/core/file_transfers.h"
#include "sdk/core/rpc.h"

namespace Log = Engine::Log;

namespace Online {

using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;
using Tolvane::Cloud::Files::UserFileDownloader;
using Tolvane::Cloud::Files::UserFileUploader;

}  // namespace Online

namespace UserFiles = Cloud::Rpc::CSUserFiles;

namespace Online {

ENGINE_TYPE(ProfilePictureCache, Engine::Component)
    .Field("MaxCacheSize", &ProfilePictureCache::MaxCacheSize)
    .Field("NumSearchLobbyPictures", &ProfilePictureCache::NumSearchLobbyPictures)
    .Field("DefaultProfilePicture", &ProfilePictureCache::DefaultProfilePicture)
    .Field("DefaultLobbySearchProfilePictures",
           &ProfilePictureCache::DefaultLobbySearchProfilePictures)
    .Field("MinutesBetweenLobbySearchAttempts",
           &ProfilePictureCache::MinutesBetweenLobbySearchAttempts)
    .Field("MinutesBetweenLobbySearchRefreshes",
           &ProfilePictureCache::MinutesBetweenLobbySearchRefreshes)
    .Field("MinutesBetweenProfilePictureUploadAttempts",
           &ProfilePictureCache::MinutesBetweenProfilePictureUploadAttempts)
    .Field("MinutesBetweenProfilePictureUploadRefreshes",
           &ProfilePictureCache::MinutesBetweenProfilePictureUploadRefreshes)
    .Field("MinutesBetweenFacebookProfilePictureRefreshes",
           &ProfilePictureCache::MinutesBetweenFacebookProfilePictureRefreshes)
    .Field("_testEnabled", &ProfilePictureCache::_testEnabled);

namespace {

constexpr float kSecondsPerMinute = 60;
// The default lobby entries all share this user id; a downloaded picture brings its owner's id
// instead.
constexpr const char* kLobbyUserID = "U-0000000000";
constexpr const char* kDefaultShape = "person";  ///< without a default picture
// A raw string, so the backslashes reach the filter and the dots before the extensions stand for
// real dots.
constexpr const char* kLobbyPicturePattern = R"(profilepic/picture(?:\.png|\.jpg))";

float Now() {
    return Engine::Time::RealSinceStart();
}

/// A picture from PNG or JPEG bytes; none if they are neither or do not decode.
std::shared_ptr<Engine::Texture> PictureOf(std::span<const uint8_t> bytes) {
    // The signature test comes first, so data that is plainly something else, such as an empty
    // reply, never reaches the decoder.
    if (!ProfilePictureCache::IsDataPngOrJpg(bytes)) return nullptr;
    try {
        auto texture = std::make_shared<Engine::Texture>(Engine::Image::Decode(bytes));
        texture->HasMipMaps = false;
        texture->Wrap = Engine::TextureWrap::Clamp;
        return texture;
    } catch (const Engine::ImageError&) {
        // Only image errors count as "no picture"; other exceptions pass on to the caller.
        return nullptr;
    }
}

/// Starts a transfer; nothing to wait for if it cannot start.
template <class Transfer>
std::optional<Engine::Wait> TryConnect(Transfer& transfer) {
    // Only `std::runtime_error` and its subclasses become "none". Callers check for that before
    // they ask the transfer about HTTP errors, and treat both as a failed transfer.
    try {
        return transfer.Connect();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

Engine::Event<const std::string&, bool>& ProfilePictureCache::ProfilePictureUpdatedEvent() {
    return Engine::PerApplication<Engine::Event<const std::string&, bool>>();
}

Engine::Event<>& ProfilePictureCache::LobbySearchProfilePicturesUpdatedEvent() {
    // A type of its own gives this event a separate slot in the per-application store, apart from
    // another plain `Event<>` kept there.
    struct Lobby : Engine::Event<> {};
    return Engine::PerApplication<Lobby>();
}

// Maps the saved choice of picture to the source noted in a cache entry. The cache knows further
// sources, such as local and server storage, which have no counterpart here.
ProfilePictureCache::Source ProfilePictureCache::SourceToCachedSource(ProfilePictureSource source) {
    switch (source) {
        case ProfilePictureSource::kFacebook: return Source::kFacebookLogin;
        case ProfilePictureSource::kChosenGameImage: return Source::kUserChosenGameImage;
        case ProfilePictureSource::kUserPhoto: return Source::kPhonePhotos;
        default: return Source::kUndefined;
    }
}

// Only a picture that the user picked is kept for good. A sign-in picture can be fetched again, so
// it gets no local file.
bool ProfilePictureCache::ShouldSaveSourceToPersistentLocalStorage(ProfilePictureSource source) {
    return source == ProfilePictureSource::kChosenGameImage ||
           source == ProfilePictureSource::kUserPhoto;
}

bool ProfilePictureCache::ShouldUploadSourceToPersistentServerStorage(ProfilePictureSource source) {
    return ShouldSaveSourceToPersistentLocalStorage(source);
}

bool ProfilePictureCache::IsDataPngOrJpg(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 3;
    // This check must precede the indexing below, as a reply may hold fewer than three bytes.
    if (bytes.size() < kSignature) return false;
    const bool jpeg = bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    const bool png = bytes[0] == 0x89 && bytes[1] == 0x50 && bytes[2] == 0x4E;
    return jpeg || png;
}

std::optional<std::vector<uint8_t>> ProfilePictureCache::EncodeTextureToPng(
    const Engine::Texture& texture) {
    const Engine::Image& pixels = texture.Pixels();
    // A texture without pixels yields none, which callers take as nothing to save or upload.
    if (pixels.IsEmpty()) return std::nullopt;
    return pixels.EncodePng();
}

std::optional<std::filesystem::path> ProfilePictureCache::LocalCopyPath(const std::string& userID) {
    // The id comes from the cloud: it may only ever name a file inside the data folder.
    const bool plain = !userID.empty() && std::ranges::none_of(userID, [](char c) {
        return c == '/' || c == '\\' || c == '\0' || c == ':';
    });
    if (!plain) return std::nullopt;
    return Engine::Application::DataFolder() / ("profilepic_" + userID + ".png");
}

void ProfilePictureCache::OnCreateService() {
    // Made before anything can ask for a picture, since the getters return a reference to this
    // sprite when they have nothing better.
    _defaultProfilePictureSprite = DefaultProfilePicture ? Engine::UI::Sprite(DefaultProfilePicture)
                                                         : Engine::UI::Sprite::Find(kDefaultShape);
    _lobbySearchProfilePictures = DefaultLobbyEntries();
    // Starting one full interval in the past lets the first refresh run without waiting. With 5
    // minutes between attempts this is -300, so at 0.1 s the elapsed time is 300.1 s, just over
    // the limit.
    _lobbySearchProfilePictureRefreshAttemptTime =
        -MinutesBetweenLobbySearchAttempts * kSecondsPerMinute;
    _lobbySearchProfilePictureRefreshSuccessTime =
        -MinutesBetweenLobbySearchRefreshes * kSecondsPerMinute;
    LoadPersistentData();
    DataObjectManager::OnDataObjectsReloaded().Add(this, &ProfilePictureCache::LoadPersistentData);
    // The user id is cached here and follows sign-in changes; it is empty while there is no user,
    // and the own-picture steps then do nothing.
    CloudServices::Events().OnSynchroniseStatusChange.Add(
        this, [this] { _currentUserID = CloudServices::CurrentUserID().value_or(""); });
    FacebookManager::UserProfilePictureUpdatedEvent().Add(
        this, [this](const FacebookManager::UserProfilePicture& picture) {
            if (picture.IsValid) OnSignInProfilePicture(picture.ProfilePictureTexture);
        });
}

void ProfilePictureCache::OnDestroy() {
    // Only the current instance removes its subscriptions.
    if (Instance() != this) return;
    DataObjectManager::OnDataObjectsReloaded().Remove(this);
    CloudServices::Events().OnSynchroniseStatusChange.Remove(this);
    FacebookManager::UserProfilePictureUpdatedEvent().Remove(this);
}

// Runs at creation, whenever the cloud data is reloaded, and from `SaveData`. The record may come
// back null, so its users check it or run only from code that has checked it.
void ProfilePictureCache::LoadPersistentData() {
    _persistentData =
        DataObjectManager::GetOrCreateFullyManagedDataObject<ProfilePictureCachePersistentData>(
            kPersistentDataFilename, this);
    _currentUserID = CloudServices::CurrentUserID().value_or("");
}

void ProfilePictureCache::SaveData() {
    const auto status =
        DataObjectManager::SetModifiedFullyManagedDataObject<ProfilePictureCachePersistentData>(
            kPersistentDataFilename);
    // The reload can swap the record and the current user id, so after `SaveData` neither should
    // be assumed to be what it was before.
    if (DataObjectManager::DoesWriteStatusRequireReload(status)) LoadPersistentData();
}

std::vector<ProfilePictureCacheEntry> ProfilePictureCache::DefaultLobbyEntries() const {
    std::vector<ProfilePictureCacheEntry> entries;
    for (int i = 0; i < NumSearchLobbyPictures; ++i) {
        const auto& pictures = DefaultLobbySearchProfilePictures;
        // The pictures repeat when there are fewer than slots: with 5 slots and 2 pictures the
        // indices run 0, 1, 0, 1, 0. With none configured, each slot gets the default picture.
        entries.emplace_back(kLobbyUserID,
                             pictures.empty() ? DefaultProfilePicture
                                              : pictures[static_cast<size_t>(i) % pictures.size()],
                             Source::kDefaultGameImage);
    }
    return entries;
}

// Returns a pointer into the cache, or null if the user is unknown and nothing may be created.
// Adding or trimming entries can invalidate it, so do not hold it across such a call or a
// `co_await`; look the user up again instead.
ProfilePictureCacheEntry* ProfilePictureCache::GetProfilePictureCacheEntry(
    const std::string& userID, bool createIfNotExisting) {
    const auto found = std::ranges::find(_cacheEntries, userID, &ProfilePictureCacheEntry::UserID);
    if (found != _cacheEntries.end()) return &*found;
    if (!createIfNotExisting) return nullptr;
    // A new entry has no texture yet; it exists to carry the request and restore flags.
    return &_cacheEntries.emplace_back(userID);
}

const Engine::UI::Sprite& ProfilePictureCache::GetMyProfilePicture() {
    return GetProfilePicture(_currentUserID);
}

const Engine::UI::Sprite& ProfilePictureCache::GetProfilePicture(const std::string& userID) {
    // Asking for an unknown user adds an entry, so mere lookups make the cache grow until
    // `TrimCache` runs.
    ProfilePictureCacheEntry& entry = *GetProfilePictureCacheEntry(userID, true);
    if (entry.ShouldRefresh() && UserFileDownloader::IsServerAccessible())
        StartRoutine(DownloadUserProfilePicture(userID, true));
    // Looked up again because starting the download may already have changed the cache. The
    // returned reference lasts only as long as the entry, so callers should copy the sprite or ask
    // again.
    ProfilePictureCacheEntry* current = GetProfilePictureCacheEntry(userID, false);
    return current && current->Valid() ? current->Sprite() : _defaultProfilePictureSprite;
}

const Engine::UI::Sprite& ProfilePictureCache::GetLobbySearchProfilePicture(int index) {
    // An index out of range is no error, so a caller may ask for more slots than there are.
    if (index < 0 || index >= GetNumberLobbySearchProfilePictures())
        return _defaultProfilePictureSprite;
    ProfilePictureCacheEntry& entry = _lobbySearchProfilePictures[static_cast<size_t>(index)];
    return entry.Texture() ? entry.Sprite() : _defaultProfilePictureSprite;
}

void ProfilePictureCache::SetCacheEntryForUser(const std::string& userID,
                                               std::shared_ptr<Engine::Texture> texture,
                                               Source source) {
    // An existing entry is updated in place, which keeps one entry per user.
    if (ProfilePictureCacheEntry* entry = GetProfilePictureCacheEntry(userID, false)) {
        entry->UpdateTexture(std::move(texture), source);
    } else {
        _cacheEntries.emplace_back(userID, std::move(texture), source);
    }
    // Sent after the cache holds the new picture, so a listener can fetch it at once. The flag
    // tells whether it is the current user's own.
    ProfilePictureUpdatedEvent()(userID, userID == _currentUserID);
}

void ProfilePictureCache::SetCurrentUserProfilePicture(std::shared_ptr<Engine::Texture> texture,
                                                       ProfilePictureSource source) {
    const std::string user = _currentUserID;
    // The cache entry must be set first, because `SaveLocalCopy` takes the texture from it.
    SetCacheEntryForUser(user, std::move(texture), SourceToCachedSource(source));
    if (ShouldSaveSourceToPersistentLocalStorage(source)) {
        SaveLocalCopy(user);
    } else {
        // Without this, an older chosen picture would stay on disk after a sign-in picture has
        // replaced it.
        DeleteLocalCopy(user);
    }
    if (!_persistentData) return;
    // The source and the forced upload are both set before the save, so one write carries them.
    _persistentData->MyProfilePictureSource = source;
    _persistentData->ForceProfilePictureUpload();
    SaveData();
}

void ProfilePictureCache::OnSignInProfilePicture(std::shared_ptr<Engine::Texture> texture) {
    if (!_persistentData) return;
    const ProfilePictureSource saved = _persistentData->MyProfilePictureSource;
    // A picture that the user chose or photographed wins over the sign-in one, which may only fill
    // a gap or replace an earlier sign-in picture.
    if (saved == ProfilePictureSource::kUndefined || saved == ProfilePictureSource::kFacebook)
        SetCurrentUserProfilePicture(std::move(texture), ProfilePictureSource::kFacebook);
}

void ProfilePictureCache::SaveLocalCopy(const std::string& userID) {
    const auto file = LocalCopyPath(userID);
    ProfilePictureCacheEntry* entry = GetProfilePictureCacheEntry(userID, false);
    if (!file || !entry) return;
    std::error_code ignored;
    // The old file goes before the new one is made, so if there is no texture or it cannot be
    // encoded, no outdated picture is left to load later. The error code form does not throw, and
    // a missing file is no error.
    std::filesystem::remove(*file, ignored);
    if (!entry->Texture()) return;
    if (const auto png = EncodeTextureToPng(*entry->Texture())) Engine::WriteFile(*file, *png);
}

void ProfilePictureCache::DeleteLocalCopy(const std::string& userID) {
    std::error_code ignored;
    if (const auto file = LocalCopyPath(userID)) std::filesystem::remove(*file, ignored);
}

void ProfilePictureCache::LoadLocalCopy(const std::string& userID) {
    const auto file = LocalCopyPath(userID);
    if (!file || !std::filesystem::exists(*file)) return;
    // A file that does not decode leaves the cache as it was.
    if (auto picture = PictureOf(Engine::ReadBinaryFile(*file)))
        SetCacheEntryForUser(userID, std::move(picture), Source::kLocalPersistentStorage);
}

void ProfilePictureCache::Update() {
    // The debug hook: the default picture becomes the user's own, as a chosen one, once. Without
    // a default picture there is nothing to choose.
    if (_testEnabled && !std::exchange(_testExecuted, true) && DefaultProfilePicture)
        SetCurrentUserProfilePicture(DefaultProfilePicture, ProfilePictureSource::kChosenGameImage);
    // Without its record, as when the cloud's services could not start and the game is to quit,
    // the user's own picture has nothing to go by.
    if (_persistentData) {
        RestoreOwnPicture();
        UploadOwnPicture();
        RefreshSignInPicture();
    }
    RefreshLobbySearch();
    // Last, so that entries added by the steps above are counted in the same frame.
    TrimCache();
}

// Brings back the own picture after a start or a change of user. A chosen picture is read from
// disk first and then fetched from persistent storage; any other comes from temporary storage
// alone.
void ProfilePictureCache::RestoreOwnPicture() {
    if (_currentUserID.empty()) return;
    // A picture already there, or one restore already tried, ends the matter, so a failed download
    // is not repeated each frame from here.
    if (const ProfilePictureCacheEntry* known = GetProfilePictureCacheEntry(_currentUserID, false);
        known && (known->Valid() || known->RestoreProcessed()))
        return;
    // Leaves before anything is marked as processed, so the restore is tried again on a later
    // frame.
    if (!UserFileDownloader::IsServerAccessible()) return;
    const std::string user = _currentUserID;
    const bool chosen =
        ShouldSaveSourceToPersistentLocalStorage(_persistentData->MyProfilePictureSource);
    // The entry is made up front, so that the flags have a place even if no local copy loads.
    GetProfilePictureCacheEntry(user, true);
    if (chosen) LoadLocalCopy(user);
    ProfilePictureCacheEntry& entry = *GetProfilePictureCacheEntry(user, true);
    if (!entry.RequestInProgress()) {
        entry.SetRequestInProgress(true);
        // For a chosen picture the second argument is false, which selects persistent storage.
        StartRoutine(DownloadUserProfilePicture(user, !chosen));
    }
    // Fetched anew, because the routine just started may have touched the cache and the reference
    // above need not hold.
    GetProfilePictureCacheEntry(user, true)->SetRestoreProcessed(true);
}

void ProfilePictureCache::UploadOwnPicture() {
    if (_profilePictureUploadInProgress || _currentUserID.empty()) return;
    ProfilePictureCacheEntry* entry = GetProfilePictureCacheEntry(_currentUserID, false);
    // While a download runs, the picture may be about to change, so the upload waits for it.
    if (!entry || !entry->Valid() || entry->RequestInProgress()) return;
    const ProfilePictureCachePersistentData& data = *_persistentData;
    // Both intervals must have passed. A failed upload counts only as an attempt, so it is retried
    // after the attempt interval, while a success also starts the refresh interval.
    if (data.SecondsSinceLastProfilePictureUploadAttempt() <
            MinutesBetweenProfilePictureUploadAttempts * kSecondsPerMinute ||
        data.SecondsSinceLastProfilePictureUploadRefresh() <
            MinutesBetweenProfilePictureUploadRefreshes * kSecondsPerMinute)
        return;
    // Checked before the attempt is recorded, so time spent offline does not use up an attempt.
    if (!CloudServices::Synchronised() || !UserFileUploader::IsServerAccessible()) return;
    _persistentData->SetUploadAttemptTime();
    _profilePictureUploadInProgress = true;
    entry->Touch();
    StartRoutine(MyProfilePictureUploader(_currentUserID));
}

void ProfilePictureCache::RefreshSignInPicture() {
    if (_persistentData->MyProfilePictureSource != ProfilePictureSource::kFacebook) return;
    if (_persistentData->SecondsSinceLastProfilePictureFacebookRefresh() <
        MinutesBetweenFacebookProfilePictureRefreshes * kSecondsPerMinute)
        return;
    // The sign-in hands the fresh picture to `OnSignInProfilePicture` when it comes.
    _persistentData->SetProfilePictureFacebookRefreshTime();
    // Stamped and saved before the request goes out, so a request that fails waits for the next
    // interval too.
    SaveData();
    if (FacebookManager* facebook = FacebookManager::instance()) facebook->RefreshProfilePicture();
}

void ProfilePictureCache::RefreshLobbySearch() {
    // The flag stays set through both routines, the listing and the downloads that follow, so two
    // refreshes cannot overlap.
    if (NumSearchLobbyPictures == 0 || _lobbySearchRefreshInProgress) return;
    const float now = Now();
    if (now - _lobbySearchProfilePictureRefreshAttemptTime <=
            MinutesBetweenLobbySearchAttempts * kSecondsPerMinute ||
        now - _lobbySearchProfilePictureRefreshSuccessTime <=
            MinutesBetweenLobbySearchRefreshes * kSecondsPerMinute)
        return;
    if (!Tolvane::Cloud::RemoteProcedureCall::IsServerAccessible()) return;
    _lobbySearchRefreshInProgress = true;
    _lobbySearchProfilePictureRefreshAttemptTime = now;
    StartRoutine(DownloadLobbySearchPictureList());
}

void ProfilePictureCache::TrimCache() {
    // Drops the least recently accessed entries first: with a limit of 2 and access times 5, 9 and
    // 3, the entry with 3 goes. A negative limit counts as 0.
    while (std::ssize(_cacheEntries) > std::max(MaxCacheSize, 0)) {
        _cacheEntries.erase(
            std::ranges::min_element(_cacheEntries, {}, &ProfilePictureCacheEntry::AccessedTime));
    }
}

// Takes the id by value, because the routine outlives the call that started it and a reference
// could dangle after the first wait.
Engine::Routine ProfilePictureCache::DownloadUserProfilePicture(std::string userID,
                                                                bool fromTemporaryServerStorage) {
    Log::Info("Downloading Profile Picture for {}...", userID);
    // Set here as well as in `RestoreOwnPicture`, because `GetProfilePicture` starts this routine
    // without marking the entry.
    if (auto* entry = GetProfilePictureCacheEntry(userID, false)) entry->SetRequestInProgress(true);
    UserFileDownloader download(userID.c_str(), kRemotePicturePath, fromTemporaryServerStorage);
    const std::optional<Engine::Wait> done = TryConnect(download);
    if (done) co_await *done;

    if (!done || download.IsHTTPError()) {
        Log::Info("Download Errored!");
    } else if (auto picture = PictureOf(download.ReceivedData().value_or(std::vector<uint8_t>()))) {
        // Adds a fresh entry if the old one was trimmed during the wait.
        SetCacheEntryForUser(
            userID, std::move(picture),
            fromTemporaryServerStorage ? Source::kServerTemporary : Source::kServerPersistent);
    } else {
        Log::Info("Download returned data that could not be loaded as an image");
    }
    // Cleared after success and failure alike; `UploadOwnPicture` holds back for as long as it is
    // set.
    if (auto* entry = GetProfilePictureCacheEntry(userID, false))
        entry->SetRequestInProgress(false);
    download.Dispose();
    Log::Info("Finished Downloading");
}

Engine::Routine ProfilePictureCache::MyProfilePictureUploader(std::string userID) {
    Log::Info("UPLOADING Profile Picture for {}...", userID);
    _profilePictureUploadInProgress = true;
    bool uploaded = false;
    std::optional<std::vector<uint8_t>> png;
    // Encoded once before the first wait, so both uploads send the same bytes even if the entry
    // changes or is trimmed meanwhile.
    if (auto* entry = GetProfilePictureCacheEntry(userID, false); entry && entry->Texture())
        png = EncodeTextureToPng(*entry->Texture());
    if (png) {
        // Temporary storage comes first and gets the picture whatever its source; persistent
        // storage follows only for pictures that the user picked.
        for (const bool temporary : {true, false}) {
            if (!temporary) {
                const auto* entry = GetProfilePictureCacheEntry(userID, false);
                // A picture that came from persistent storage is already there, so sending it back
                // would gain nothing. The entry is looked up again because the first upload may
                // have taken many frames.
                if (!entry || entry->ImageSource() == Source::kServerPersistent ||
                    !ShouldUploadSourceToPersistentServerStorage(
                        _persistentData->MyProfilePictureSource))
                    break;
            }
            UserFileUploader upload(kRemotePicturePath, temporary, std::span<const uint8_t>(*png));
            const std::optional<Engine::Wait> done = TryConnect(upload);
            if (done) co_await *done;
            const bool failed = !done || upload.IsHTTPError();
            Log::Info(failed ? "Uploader Errored!" : "Uploader Success!");
            // Only the temporary upload decides whether the refresh interval starts; a failed
            // persistent one does not bring the next round forward.
            if (temporary) uploaded = !failed;
            upload.Dispose();
        }
    }
    _profilePictureUploadInProgress = false;
    if (uploaded) {
        _persistentData->SetUploadRefreshTime();
        SaveData();
    }
    Log::Info("Finished Uploading");
}

Engine::Routine ProfilePictureCache::DownloadLobbySearchPictureList() {
    _lobbySearchRefreshInProgress = true;
    Log::Info("Download of lobby search profile pictures Starting");
    UserFiles::RpcRequestListFilesForAllUsers request;
    request.FileFilter.SetPathFilter(kLobbyPicturePattern);
    request.MaxFiles = NumSearchLobbyPictures;
    Tolvane::Cloud::RPC<UserFiles::RpcRequestListFilesForAllUsers> call(
        UserFiles::kRpcClassName, UserFiles::kRpcMethodListFilesForAllUsers, request, false);
    // Declared outside the `try`, so that only the connecting is guarded and the wait follows
    // after it.
    std::optional<Engine::Wait> done;
    try {
        done = call.Connect();
    } catch (const std::runtime_error&) {
    }
    if (done) co_await *done;

    if (!done || call.IsHTTPError()) {
        // The second routine will not run on this path, so the flag must be cleared here or no
        // later refresh could start.
        _lobbySearchRefreshInProgress = false;
        Log::Info("Download of lobby search profile pictures Errored!");
    } else {
        const std::string reply = call.JSONResponse().value_or("");
        Log::Info("Download of lobby search profile pictures Response = {}", reply);
        if (auto lists = ReadLobbySearchList(reply)) {
            Log::Info("Download of lobby search profile pictures File List Length = {}",
                      lists->first.size());
            // The lists are moved into the routine's own parameters, so they survive the end of
            // this one. Their length is logged above, before the move.
            StartRoutine(DownloadLobbySearchProfilePictures(std::move(lists->first),
                                                            std::move(lists->second)));
        } else {
            _lobbySearchRefreshInProgress = false;
        }
    }
    call.Dispose();
    Log::Info("Download of lobby search profile pictures Finished");
}

std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>>
ProfilePictureCache::ReadLobbySearchList(const std::string& reply) {
    UserFiles::RpcResponseListFilesForAllUsers response;
    try {
        response = Engine::FromJson<UserFiles::RpcResponseListFilesForAllUsers>(reply);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
    // Without success, or with fewer owners than files, the lists cannot be trusted.
    if (!response.Success || response.UserList.size() < response.FileList.size())
        return std::nullopt;
    return std::pair(std::move(response.FileList), std::move(response.UserList));
}

Engine::Routine ProfilePictureCache::DownloadLobbySearchProfilePictures(
    std::vector<std::string> fileList, std::vector<std::string> userList) {
    bool success = true;
    // Starts from the defaults, so slots that get no download still show a picture.
    std::vector<ProfilePictureCacheEntry> found = DefaultLobbyEntries();
    size_t slot = 0;
    // Files and slots advance separately: if the second of three files does not decode, files 0
    // and 2 fill slots 0 and 1. The loop ends when the slots are full.
    for (size_t i = 0; i < fileList.size() && slot < found.size(); ++i) {
        if (!UserFileDownloader::IsServerAccessible()) {
            success = false;
            break;
        }
        UserFileDownloader download(userList[i].c_str(), fileList[i].c_str(), true);
        const std::optional<Engine::Wait> done = TryConnect(download);
        if (done) co_await *done;
        if (!done || download.IsHTTPError()) {
            // One failed transfer keeps the success time from moving, so the next try comes after
            // the attempt interval. A file that arrives but does not decode is skipped without
            // counting as a failure.
            success = false;
            Log::Info("Lobby Search Profile Picture Download Errored!");
        } else {
            const auto bytes = download.ReceivedData().value_or(std::vector<uint8_t>());
            Log::Info("Image: {} Data Length: {}", i, bytes.size());
            if (auto picture = PictureOf(bytes))
                found[slot++] = ProfilePictureCacheEntry(userList[i], std::move(picture),
                                                         Source::kServerTemporary);
        }
        download.Dispose();
        // Spaces the downloads a second apart, after failed ones too.
        co_await Engine::WaitForSeconds(1);
    }
    if (success) _lobbySearchProfilePictureRefreshSuccessTime = Now();
    _lobbySearchRefreshInProgress = false;
    // Swapped in whole at the end, so getters never see a half-filled list. The event comes after
    // it, because listeners must fetch their sprites again from the new entries.
    _lobbySearchProfilePictures = std::move(found);
    LobbySearchProfilePicturesUpdatedEvent()();
}

}  // namespace Online
