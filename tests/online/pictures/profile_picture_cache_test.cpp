/*
 * Drives the profile picture cache against a simulated cloud, from telling image bytes apart to
 * uploading, restoring, evicting and the lobby's list. The usual path is to make a cache in a
 * scene object, step frames until a request is over, then read back the source and the grey shade
 * of the picture that won. Device, user and server are shared state of the simulation, so a test
 * that acts as another device starts the cloud for it, waits until it is synchronised, and goes
 * back with a null device.
 */
#include "online/pictures/profile_picture_cache.h"

#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "engine/content/formats/image.h"
#include "engine/core/time.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "online/online_test.h"
#include "sdk/core/file_transfers.h"

using Online::ProfilePictureCache;
using Online::ProfilePictureCacheEntry;
using Online::ProfilePictureSource;

namespace {

namespace Native = Tolvane::Native;
using Source = ProfilePictureCache::Source;
using Tolvane::Cloud::Files::UserFileDownloader;

// A 2 x 2 picture in ice blue, as a camera would save it.
constexpr uint8_t kJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x10, 0x0b, 0x0c, 0x0e, 0x0c, 0x0a, 0x10,
    0x0e, 0x0d, 0x0e, 0x12, 0x11, 0x10, 0x13, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23,
    0x25, 0x1d, 0x28, 0x3a, 0x33, 0x3d, 0x3c, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5c, 0x4e, 0x40,
    0x44, 0x57, 0x45, 0x37, 0x38, 0x50, 0x6d, 0x51, 0x57, 0x5f, 0x62, 0x67, 0x68, 0x67, 0x3e, 0x4d,
    0x71, 0x79, 0x70, 0x64, 0x78, 0x5c, 0x65, 0x67, 0x63, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x11, 0x12,
    0x12, 0x18, 0x15, 0x18, 0x2f, 0x1a, 0x1a, 0x2f, 0x63, 0x42, 0x38, 0x42, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x02, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4,
    0x00, 0x14, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01,
    0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xae, 0x01, 0x60, 0x8f, 0xff, 0xd9,
};

// The shade serves as a mark: tests read it back from the red channel to tell which of several
// pictures survived, so pictures that compete in one test need different shades.
std::shared_ptr<Engine::Texture> Picture(uint8_t shade) {
    return std::make_shared<Engine::Texture>(Engine::Image(4, 4, {shade, shade, shade, 255}));
}

class ProfilePictureCacheTest : public Testing::OnlineTest {
protected:
    // The scene object holds the component and the caller gets a bare reference. After Reopen, the
    // tests make a new cache rather than go on with the old one.
    ProfilePictureCache& MakeCache() {
        return Engine::SceneObject::Create("Pictures").AddComponent<ProfilePictureCache>();
    }
    /// The user's picture file on the server; none if there is no such file.
    std::optional<std::vector<uint8_t>> Stored(bool temporary) {
        // The same remote path exists in a temporary and a persistent area, and the flag picks
        // one. The call steps the application until the transfer is over, so time passes for the
        // cache as well.
        UserFileDownloader download(User(), ProfilePictureCache::kRemotePicturePath, temporary);
        const Engine::Wait wait = download.Connect();
        Await(wait.condition);
        const auto bytes = download.ReceivedData();
        // A finished transfer is not proof of a picture: bytes that do not begin like a PNG or
        // JPEG count as no file, just as a transfer without data does.
        return bytes && ProfilePictureCache::IsDataPngOrJpg(*bytes) ? bytes : std::nullopt;
    }
    // Passing true makes the cache supply an entry, so the result is used unchecked. Callers that
    // pass false test for null first, unless they know that the entry exists.
    static Source OwnSource(ProfilePictureCache& cache) {
        return cache.GetProfilePictureCacheEntry(User(), true)->ImageSource();
    }
};

TEST(ProfilePictureBytes, PngAndJpegAreToldByTheirFirstBytesAndBothDecode) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool image;
    };
    // Three bytes are needed for a match: 89 50 4E is taken, but 89 50 alone is refused although
    // it begins the same way.
    const Case cases[] = {{{0xFF, 0xD8, 0xFF}, true},
                          {{0x89, 0x50, 0x4E}, true},
                          {{0x89, 0x50}, false},
                          {{0x47, 0x49, 0x46}, false}};
    for (const Case& test : cases)
        EXPECT_EQ(ProfilePictureCache::IsDataPngOrJpg(test.bytes), test.image);
    // JPEG is lossy, so only the width is compared. PNG is lossless, so shade 9 must come back as
    // exactly 9, 9, 9, 255.
    EXPECT_EQ(Engine::Image::Decode(kJpeg).Width(), 2);
    const auto png = ProfilePictureCache::EncodeTextureToPng(*Picture(9)).value();
    EXPECT_EQ(Engine::Image::Decode(png).At(0, 0), (Engine::Pixel{9, 9, 9, 255}));
}

TEST(ProfilePictureEntry, APictureReplacesOnlyOneOfNoHigherSource) {
    // Shade 1 fills the empty entry and shade 2, from a higher source, replaces it. Shade 3 comes
    // from a lower source and is refused, so both the source and the red value 2 must be untouched
    // by the failed call.
    ProfilePictureCacheEntry entry("someone");
    EXPECT_FALSE(entry.Valid());
    EXPECT_TRUE(entry.UpdateTexture(Picture(1), Source::kFacebookLogin));
    EXPECT_TRUE(entry.UpdateTexture(Picture(2), Source::kUserChosenGameImage));
    EXPECT_FALSE(entry.UpdateTexture(Picture(3), Source::kServerTemporary));
    EXPECT_EQ(entry.ImageSource(), Source::kUserChosenGameImage);
    EXPECT_EQ(entry.Texture()->Pixels().At(0, 0).r, 2);
}

TEST_F(ProfilePictureCacheTest, LocalCopiesStayInTheDataFolder) {
    const auto path = ProfilePictureCache::LocalCopyPath("d74bb515");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), Engine::Application::DataFolder());
    EXPECT_EQ(path->filename(), "profilepic_d74bb515.png");
    // An id becomes part of a file name, so separators, parent folders, an empty id and an
    // embedded null must give no path. The last one is built with its length, 3, because the
    // literal alone would end at the null and arrive as plain "a".
    for (const std::string& id : {std::string("../../etc"), std::string("a/b"), std::string("a\\b"),
                                  std::string(""), std::string("a\0b", 3)})
        EXPECT_FALSE(ProfilePictureCache::LocalCopyPath(id)) << id;
}

TEST_F(ProfilePictureCacheTest, AChosenPictureIsUploadedKeptAndRestoredAndASignInOneWaits) {
    ProfilePictureCache& cache = MakeCache();
    // The first frames look for a picture of the user's on the server: there is none yet.
    Await([&] {
        // The entry may not exist in the first frames, hence the null check. Both conditions
        // count: the restore has been dealt with and no request is still running that could
        // deliver a picture during the steps below.
        const auto* own = cache.GetProfilePictureCacheEntry(User(), false);
        return own && own->RestoreProcessed() && !own->RequestInProgress();
    });
    // Shade 50 is taken because nothing better is there, 60 replaces it as the user's own choice,
    // and 70 must not displace that choice although it arrives last.
    cache.OnSignInProfilePicture(Picture(50));
    EXPECT_EQ(OwnSource(cache), Source::kFacebookLogin);
    cache.SetCurrentUserProfilePicture(Picture(60), ProfilePictureSource::kChosenGameImage);
    cache.OnSignInProfilePicture(Picture(70));
    EXPECT_EQ(OwnSource(cache), Source::kUserChosenGameImage);

    // Both upload times were reset, so the next frame uploads, to both areas for a chosen one.
    RunFrames();
    // Checked before the wait below, which would otherwise pass at once if no upload had ever
    // begun.
    EXPECT_TRUE(cache.IsUploading());
    Await([&] { return !cache.IsUploading(); });
    EXPECT_TRUE(Stored(true));
    EXPECT_TRUE(Stored(false));

    Reopen();
    ProfilePictureCache& again = MakeCache();
    RunFrames(3);
    // After the restart the picture comes from the device's own file. Shade 60 shows that the
    // chosen picture was written there, not the sign-in pictures 50 or 70.
    EXPECT_EQ(OwnSource(again), Source::kLocalPersistentStorage);
    EXPECT_EQ(again.GetMyProfilePicture().Texture->Pixels().At(0, 0).r, 60);

    // Without the device's copy it comes back from the server.
    std::filesystem::remove(ProfilePictureCache::LocalCopyPath(User()).value());
    // The file is removed before the restart, so the third cache has nothing local to load and
    // must wait for a download. The persistent area is what it reports as the source.
    Reopen();
    ProfilePictureCache& third = MakeCache();
    Await([&] { return third.GetProfilePictureCacheEntry(User(), true)->Valid(); });
    EXPECT_EQ(OwnSource(third), Source::kServerPersistent);
}

TEST_F(ProfilePictureCacheTest, TheDebugHookChoosesTheDefaultPictureOnce) {
    WriteContent("trial/pictures.yaml", "components: {ProfilePictureCache: {_testEnabled: true}}");
    Reopen();
    int ownUpdates = 0;
    Engine::Tracked listener;
    // Added before the cache is instantiated, so that no early update is missed. The flag is added
    // as 0 or 1, which leaves updates for other users out of the count.
    ProfilePictureCache::ProfilePictureUpdatedEvent().Add(
        &listener, [&](const std::string&, bool isCurrentUser) { ownUpdates += isCurrentUser; });
    ProfilePictureCache& cache =
        *Engine::Instantiate("trial/pictures").GetComponent<ProfilePictureCache>();
    // Set before the first frame runs, so the picture is in place when the hook looks for it.
    cache.DefaultProfilePicture = Picture(80);
    RunFrames(5);
    EXPECT_EQ(OwnSource(cache), Source::kUserChosenGameImage);
    EXPECT_EQ(cache.GetMyProfilePicture().Texture->Pixels().At(0, 0).r, 80);
    // Five frames have passed and the count is still one, so the hook does not choose the picture
    // anew in each frame.
    EXPECT_EQ(ownUpdates, 1);
}

TEST_F(ProfilePictureCacheTest, AnotherDeviceOfTheSameUserRestoresTheChosenPictureFromTheServer) {
    using Tolvane::Cloud::CloudServices;
    // Signs in with the same Facebook identity whichever device is acting, which is what leads
    // both devices to one user. The second of running lets the login be processed before the
    // account switch is confirmed, and the switch has to synchronise before the user id is read.
    const auto signIn = [this] {
        CloudServices::SetIdentityLoginProcessingAllowed(true);
        CloudServices::SignalIdentityProviderLogin(CloudServices::IdentityProvider::Facebook,
                                                   "skater-1", "skater-1");
        RunSeconds(1);
        CloudServices::ConfirmOrCancelSwitchAccount(true);
        Await([] { return CloudServices::Synchronised(); });
    };
    signIn();
    // Read after the sign-in, since switching accounts can change the id. The copy is used later
    // for the file path and to check that the tablet got the same user.
    const std::string user = User();
    ProfilePictureCache* cache = &MakeCache();
    Await([&] {
        const auto* own = cache->GetProfilePictureCacheEntry(user, false);
        return own && own->RestoreProcessed() && !own->RequestInProgress();
    });
    cache->SetCurrentUserProfilePicture(Picture(60), ProfilePictureSource::kChosenGameImage);
    RunFrames();
    Await([&] { return !cache->IsUploading(); });
    // The rest of the test depends on the persistent copy, so it stops here if the upload did not
    // leave one.
    ASSERT_TRUE(Stored(false));
    RunSeconds(12);  // the save reaches the cloud
    // The first cache goes before the tablet starts, so what the second one shows cannot have been
    // handed over in memory.
    Engine::Destroy(&cache->Object());
    RunFrames(2);
    // The other device has no copy of its own.
    std::filesystem::remove(ProfilePictureCache::LocalCopyPath(user).value());

    Native::tolvaneSimulation_actAsDevice("tablet");
    CloudServices::ServiceStart(false);
    Await([] { return CloudServices::Synchronised(); });
    signIn();
    // Without the same user on both devices, the picture found below would prove nothing about
    // restoring.
    ASSERT_EQ(User(), user);
    ProfilePictureCache& tablet = MakeCache();
    Await([&] { return tablet.GetProfilePictureCacheEntry(user, true)->Valid(); });
    EXPECT_EQ(OwnSource(tablet), Source::kServerPersistent);
    EXPECT_EQ(tablet.GetMyProfilePicture().Texture->Pixels().At(0, 0).r, 60);
    Native::tolvaneSimulation_actAsDevice(nullptr);
}

TEST_F(ProfilePictureCacheTest, TheLeastRecentlyUsedPictureGoesFirst) {
    ProfilePictureCache& cache = MakeCache();
    RunFrames();
    // Sixteen users, user0 to user15, are requested with a frame after each, which spreads their
    // uses over time.
    for (int i = 0; i < 16; ++i) {
        cache.GetProfilePictureCacheEntry("user" + std::to_string(i), true);
        RunFrames();
    }
    // Touching user0 makes user1 the one unused for longest. When user16 comes in, the count stays
    // at 16, user0 is kept and user1 is gone; going by age of entry alone, user0 would have left.
    cache.GetProfilePictureCacheEntry("user0", false)->Touch();
    cache.GetProfilePictureCacheEntry("user16", true);
    RunFrames();
    EXPECT_EQ(cache.CachedCount(), 16);
    EXPECT_TRUE(cache.GetProfilePictureCacheEntry("user0", false));
    EXPECT_FALSE(cache.GetProfilePictureCacheEntry("user1", false));
}

TEST_F(ProfilePictureCacheTest,
       OtherUsersPicturesAreFetchedAndLobbyIndicesOutOfRangeGiveTheDefault) {
    ProfilePictureCache& cache = MakeCache();
    RunFrames();
    // Checks both edges: -1 lies before the first slot, and the number of pictures is one past the
    // last.
    const Engine::UI::Sprite& fallback = cache.GetLobbySearchProfilePicture(-1);
    EXPECT_EQ(cache.GetLobbySearchProfilePicture(cache.GetNumberLobbySearchProfilePictures()).Shape,
              fallback.Shape);

    // A user with no picture keeps the default one, and is asked again only after a while.
    EXPECT_EQ(cache.GetProfilePicture("nobody-here").Shape, "person");
    Await([&] {
        return !cache.GetProfilePictureCacheEntry("nobody-here", true)->RequestInProgress();
    });
    // The request is over but brought nothing. The entry stays invalid and yet is not due for a
    // refresh, which keeps a user without a picture from being requested in every frame.
    EXPECT_FALSE(cache.GetProfilePictureCacheEntry("nobody-here", true)->Valid());
    EXPECT_FALSE(cache.GetProfilePictureCacheEntry("nobody-here", true)->ShouldRefresh());

    // Another user's picture, which they uploaded on their device, comes from the temporary area.
    Native::tolvaneSimulation_actAsDevice("tablet");
    Tolvane::Cloud::CloudServices::ServiceStart(false);
    Await([] { return Tolvane::Cloud::CloudServices::Synchronised(); });
    const std::string stranger = User();
    const auto png = ProfilePictureCache::EncodeTextureToPng(*Picture(90)).value();
    // The uploader gets a span over `png`, so the bytes stay in scope until the wait for the
    // upload has ended.
    Tolvane::Cloud::Files::UserFileUploader upload(ProfilePictureCache::kRemotePicturePath, true,
                                                   std::span<const uint8_t>(png));
    const Engine::Wait uploaded = upload.Connect();
    Await(uploaded.condition);
    Native::tolvaneSimulation_actAsDevice(nullptr);
    // Makes sure that the picture belongs to somebody else; for the current user the cache would
    // take another path.
    ASSERT_NE(User(), stranger);

    // The first call can only answer with the default shape, but it sets off the fetch. The same
    // call gives the picture of shade 90 once the entry is valid.
    EXPECT_EQ(cache.GetProfilePicture(stranger).Shape, "person");
    Await([&] { return cache.GetProfilePictureCacheEntry(stranger, true)->Valid(); });
    EXPECT_EQ(cache.GetProfilePictureCacheEntry(stranger, true)->ImageSource(),
              Source::kServerTemporary);
    EXPECT_EQ(cache.GetProfilePicture(stranger).Texture->Pixels().At(0, 0).r, 90);
}

TEST(ProfilePictureLobby, AListingIsTakenOnlyWithSuccessAndAnOwnerForEveryFile) {
    struct Case {
        const char* reply;
        bool taken;
    };
    // Success must be present and true, and the two lists must be equally long. Two empty lists
    // pass as 0 equals 0, while two files with one user are refused, since the second file would
    // have no owner.
    const Case cases[] = {
        {R"({"Success": true, "FileList": ["a", "b"], "UserList": ["1", "2"]})", true},
        {R"({"Success": true, "FileList": [], "UserList": []})", true},
        {R"({"Success": true, "FileList": ["a", "b"], "UserList": ["1"]})", false},
        {R"({"Success": true, "FileList": ["a"]})", false},
        {R"({"Success": false, "FileList": ["a"], "UserList": ["1"]})", false},
        {R"({"FileList": ["a"], "UserList": ["1"]})", false},
        {"not json", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ProfilePictureCache::ReadLobbySearchList(test.reply).has_value(), test.taken)
            << test.reply;
}

TEST_F(ProfilePictureCacheTest,
       ALobbyPictureThatFailsLeavesItsSlotToTheNextAndTheRefreshUnfinished) {
    const auto png = ProfilePictureCache::EncodeTextureToPng(*Picture(100)).value();
    // Each device uploads under its own user, which leaves five pictures in the temporary area for
    // the lobby's list to find.
    for (const char* device : {"one", "two", "three", "four", "five"}) {
        Native::tolvaneSimulation_actAsDevice(device);
        Tolvane::Cloud::CloudServices::ServiceStart(false);
        Await([] { return Tolvane::Cloud::CloudServices::Synchronised(); });
        Tolvane::Cloud::Files::UserFileUploader upload(ProfilePictureCache::kRemotePicturePath,
                                                       true, std::span<const uint8_t>(png));
        const Engine::Wait uploaded = upload.Connect();
        Await(uploaded.condition);
        RunSeconds(1);  // apart in time, so that the list's order is fixed
    }
    Native::tolvaneSimulation_actAsDevice(nullptr);

    auto& object = Engine::SceneObject::Create("Pictures", nullptr);
    // Kept inactive while the count is set, so that the cache becomes active with 5 already in
    // place and its first refresh asks for that many.
    object.SetActive(false);
    ProfilePictureCache& cache = object.AddComponent<ProfilePictureCache>();
    cache.NumSearchLobbyPictures = 5;
    object.SetActive(true);
    int updates = 0;
    ProfilePictureCache::LobbySearchProfilePicturesUpdatedEvent().Add(this, [&] { ++updates; });
    Await([&] { return cache.IsLobbySearchRefreshing(); });
    // Taken when the refresh is first seen running; the time of the retry is measured from here.
    const float began = Engine::Time::RealSinceStart();
    RunSeconds(0.5f);  // the listing and the first picture
    // Fails one request only, after the listing has arrived. Failing the listing itself would
    // leave no pictures to fill the slots.
    FailNext(Outcome::HttpError);
    Await([&] { return !cache.IsLobbySearchRefreshing(); });
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(cache.GetNumberLobbySearchProfilePictures(), 5);
    // Four of five downloads succeed and fill slots 0 to 3 without a gap, so the empty slot is the
    // last one and not the place of the failed picture. The listeners hear of it once, not once
    // for each picture.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(cache.GetLobbySearchProfilePicture(slot).Texture) << slot;
    EXPECT_EQ(cache.GetLobbySearchProfilePicture(4).Shape, "person");

    // Unfinished, it is tried again two minutes after it began, not half an hour.
    ASSERT_TRUE(RunUntil([&] { return cache.IsLobbySearchRefreshing(); }, 150));
    // The wait above allows 150 seconds, so a late retry is still seen and then fails here against
    // 122, two seconds of slack over the two minutes.
    EXPECT_LT(Engine::Time::RealSinceStart() - began, 122);
    // The handler refers to the local `updates`, so it must be gone before this function returns.
    ProfilePictureCache::LobbySearchProfilePicturesUpdatedEvent().Remove(this);
}

}  // namespace

using ProfilePictureCacheWithoutServicesTest = Testing::ApplicationTest;

// The cloud's services may fail to start, as on faulty content: the game is asked to quit, and
// lives on for its last frames without the cache's record.
TEST_F(ProfilePictureCacheWithoutServicesTest, GoesOnWithoutItsRecordUntilTheGameQuits) {
    // The duplicate key makes the content faulty, and the error is announced as expected before
    // the restart that raises it. The plain application fixture is used because the online one
    // would wait in its constructor for the cloud to synchronise.
    WriteContent("backend/a.yaml", "keyValues:\n  a: 1\n  a: 2");
    ExpectError("'a' is given twice");
    Restart();
    ProfilePictureCache& cache =
        Engine::SceneObject::Create("Pictures").AddComponent<ProfilePictureCache>();
    RunFrames(3);
    // Both calls would normally lead to an upload or a saved record. Here they only have to
    // return, and the frames after them have to run without the services.
    cache.SetCurrentUserProfilePicture(Picture(1), ProfilePictureSource::kChosenGameImage);
    cache.OnSignInProfilePicture(Picture(2));
    RunFrames(3);
    EXPECT_TRUE(Engine::Application::WantsToQuit());
}
