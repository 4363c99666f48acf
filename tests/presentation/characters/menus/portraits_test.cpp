/*
 * Checks the cache that draws, keeps and frees player portraits, and the animated figure shown in
 * menus. Request goes through the cache's queue and collects handles by callback as frames run,
 * while Take gets its handle within the call. A handle holds its picture until disposed, and the
 * tests count on that when they check what is freed. Tests that look at drawn pixels or device
 * textures use a fixture with an off-screen window.
 */
#include "engine/animation/animator.h"
#include "engine/content/files.h"
#include "engine/platform/window.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/instantiate.h"
#include "match/teams/kit_data.h"
#include "players/player_data.h"
#include "presentation/characters/menus/menu_player.h"
#include "presentation/characters/menus/player_thumbnails_cache.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Handle = PlayerThumbnailsCache::Handle;

class PortraitsTest : public Testing::ApplicationTest {
protected:
    PortraitsTest() {
        // Must come first, since the cache is then looked up by name among what this creates.
        Engine::Instantiate("characters/portraits");
        cache = PlayerThumbnailsCache::GetCache("PlayerThumbnails");
    }

    static std::shared_ptr<PlayerData> Someone(int id) {
        auto data = std::make_shared<PlayerData>();
        data->PlayerId = id;
        return data;
    }
    void Request(int id) {
        cache->GetThumbnail(Someone(id), nullptr, 32, 16,
                            [this](Handle handle) { answers.push_back(handle); });
    }
    Handle Take(int id, int width = 32) {
        return cache->GetThumbnailImmediate(*Someone(id), nullptr, width, 16);
    }

    Engine::Ref<PlayerThumbnailsCache> cache;
    std::vector<Handle> answers;
};

TEST_F(PortraitsTest, DrawsOneAFrameAndAnswersAtOnceTheSecondTime) {
    for (int id = 0; id < 22; ++id) Request(id);
    RunFrames(21);
    EXPECT_EQ(answers.size(), 21u);
    RunFrames();
    Request(3);
    // No frame has run since the repeated request, so the 23rd answer came from within the call
    // itself.
    ASSERT_EQ(answers.size(), 23u);
    EXPECT_EQ(answers[22]->Sprite(), answers[3]->Sprite());
}

TEST_F(PortraitsTest, ADelayedLimitWaitsItsTurnAndCountsForTheRestOfThatFrame) {
    Request(0);
    cache->SetThumbnailsPerFrameDelayed(4);
    for (int id = 1; id < 9; ++id) Request(id);
    RunFrames(2);
    // The first frame serves request 0 at the old rate of one a frame, which leaves three answers
    // for the frame in which the new limit takes hold.
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(PortraitsTest, FreesWhatNobodyHoldsOnlyOnceItIsFull) {
    cache->CacheSizeBeforeFreeUnused = 2;
    const Handle held = Take(1);
    Take(2)->Dispose();
    const Handle again = cache->GetCachedThumbnail(2);
    ASSERT_TRUE(again);
    // A cached lookup returns a handle that holds the picture too, so without this dispose number
    // 2 would still be in use below.
    again->Dispose();

    // This third picture exceeds the limit of two. Number 2 has no holder and goes, while number 1
    // is still held and stays.
    const Handle third = Take(3);
    EXPECT_FALSE(cache->GetCachedThumbnail(2));
    Take(4)->Dispose();
    EXPECT_FALSE(cache->GetCachedThumbnail(4));
    // Number 2 survived its dispose when the cache held two pictures. With this flag number 3 goes
    // at the same count.
    third->TryFreeOnDispose = true;
    third->Dispose();
    EXPECT_FALSE(cache->GetCachedThumbnail(3));
    EXPECT_TRUE(held->Sprite());
}

TEST_F(PortraitsTest, AStaleOrRepeatedDisposeDoesNothing) {
    const Handle stale = Take(1);
    cache->FreeAllThumbnails();
    const Handle fresh = Take(1);
    const Handle twice = Take(1);
    // Only one of these three calls may release a hold: the stale handle belongs to a freed
    // picture, and the second dispose of twice repeats the first. If either counted, fresh would
    // lose its picture in the next step.
    for (const Handle& handle : {stale, twice, twice}) handle->Dispose();
    cache->FreeUnusedThumbnails();
    EXPECT_TRUE(fresh->Sprite());

    Engine::DestroyImmediate(&cache->Object());
    RunFrames();
    // The handle outlives its cache here, and disposing of it must still work and leave it without
    // a sprite.
    fresh->Dispose();
    EXPECT_FALSE(fresh->Sprite());
    EXPECT_FALSE(PlayerThumbnailsCache::GetCache("PlayerThumbnails"));
}

TEST_F(PortraitsTest, UsesAStoredFileOnlyIfItIsSoundAndOfTheRightSize) {
    const Engine::Image stored(32, 16, {1, 2, 3, 255});
    for (const int id : {1, 2}) Engine::WriteFile(cache->GetFilename(id), stored.EncodePng());
    Engine::WriteFile(cache->GetFilename(3), "not a picture");
    // The stored picture is one flat colour, so equality shows that the file was used instead of a
    // new drawing.
    EXPECT_EQ(Take(1)->Sprite().Texture->Pixels(), stored);
    // The file for number 2 is 32 wide, not 600, so it is passed over and the portrait drawn at
    // the requested size.
    EXPECT_EQ(Take(2, 600)->Sprite().Texture->Width(), 600);
    ExpectError("3-thumbnail.png");
    Take(3)->Store();
    RunFrames();
    EXPECT_EQ(Engine::Image::Load(cache->GetFilename(3)).Width(), 32);
}

class DrawnPortraitsTest : public PortraitsTest {
    Engine::Window _window{{.isOffScreen = true}};
};

TEST_F(DrawnPortraitsTest, ShowsHisFaceInTheKitOnNothingEvenAfterTheTargetHasGrown) {
    // Makes the render target grow first, so that the smaller portrait below is drawn into a
    // target larger than itself.
    Take(1, 900);
    const KitData kit{"kit_001", true, {0, 1, 0}};
    const Engine::Image picture =
        cache->GetThumbnailImmediate(*Someone(2), &kit, 128, 128)->Sprite().Texture->Pixels();
    // The picture is 128 square: the face lies near the middle and the chest near the bottom edge.
    // The kit is pure green, so a green chest shows that it is worn.
    const Engine::Pixel face = picture.At(64, 50), chest = picture.At(64, 120);
    EXPECT_EQ(picture.At(4, 4).a, 0);
    EXPECT_EQ(face.a, 255);
    EXPECT_GT(face.r, face.b + 20);
    EXPECT_GT(chest.g, chest.r + 100);
}

TEST_F(DrawnPortraitsTest, AKitThatOnlyPortraitsWoreLeavesTheDeviceOnceTheQueueIsQuiet) {
    const auto worn = std::make_shared<KitData>(KitData{"kit_004", true, {0, 1, 0}});
    const auto shared = std::make_shared<KitData>(KitData{"kit_003", true, {0, 1, 0}});
    // This reference keeps the second kit's texture in use after the portraits are done, in
    // contrast to the first kit's.
    const auto heldElsewhere = shared->GetKitTexture();
    for (const auto& [id, kit] : {std::pair{1, worn}, {2, shared}}) {
        cache->GetThumbnail(Someone(id), kit, 64, 64,
                            [this](Handle handle) { answers.push_back(handle); });
    }
    RunFrames(30);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(worn->GetKitTexture()->IsOnDevice());
    // The texture is still on the device after the first 30 frames, and must be gone after these
    // 40 quiet ones.
    RunFrames(40);
    EXPECT_FALSE(worn->GetKitTexture()->IsOnDevice());
    EXPECT_TRUE(heldElsewhere->IsOnDevice());

    // Worn again, it is decoded again.
    const Engine::Image picture =
        cache->GetThumbnailImmediate(*Someone(3), worn.get(), 128, 128)->Sprite().Texture->Pixels();
    const Engine::Pixel chest = picture.At(64, 120);
    EXPECT_GT(chest.g, chest.r + 100);
}

using MenuPlayerTest = Testing::ApplicationTest;

TEST_F(MenuPlayerTest, KeepsTheIdleThatAScreenChoseThenFlourishesAndLeaves) {
    Engine::SceneObject& figure = Engine::Instantiate("characters/menu_player");
    auto& player = *figure.GetComponent<MenuPlayer>();
    auto& animator = *figure.GetComponent<Engine::Animator>();
    // The argument is the idle to avoid. Twenty tries make it unlikely that a choice that ignores
    // it would pass by luck.
    for (int i = 0; i < 20; ++i) ASSERT_NE(player.ResetAnimations(1), 1);
    const std::string chosen = player.desiredIdleAnimation;
    RunSeconds(9);
    EXPECT_TRUE(animator.CurrentState().IsName(chosen));
    // Nine seconds have already passed, so the flourish must come within 61 seconds of the start.
    EXPECT_TRUE(RunUntil([&] { return animator.CurrentState().IsName("Flourish"); }, 52));
    animator.SetTrigger("Leave");
    EXPECT_TRUE(RunUntil([&] { return !figure.IsActiveSelf(); }, 2));
}

}  // namespace
}  // namespace HockeyBase
