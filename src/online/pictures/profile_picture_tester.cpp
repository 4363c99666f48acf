/*
 * Draws the cache's pictures onto a list of UI images and redraws them when the cache announces a
 * change. OnStart subscribes and draws once, the events drive later draws, and OnDestroy
 * unsubscribes. Both events stay subscribed in either mode and their handlers test
 * TestMyProfileImage, so a changed flag counts from the next event.
 */
#include "online/pictures/profile_picture_tester.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "online/pictures/profile_picture_cache.h"

namespace Online {

ENGINE_TYPE(ProfilePictureTester, Engine::Component)
    .Field("TestMyProfileImage", &ProfilePictureTester::TestMyProfileImage)
    .Field("Images", &ProfilePictureTester::Images);

void ProfilePictureTester::OnStart() {
    ProfilePictureCache::ProfilePictureUpdatedEvent().Add(this,
                                                          &ProfilePictureTester::OnPictureUpdated);
    ProfilePictureCache::LobbySearchProfilePicturesUpdatedEvent().Add(
        this, &ProfilePictureTester::ShowLobby);
    TestMyProfileImage ? ShowOwn() : ShowLobby();
}

void ProfilePictureTester::OnDestroy() {
    // The events are reached without a cache instance and were given this component's pointer, so
    // both must let go of it here.
    ProfilePictureCache::ProfilePictureUpdatedEvent().Remove(this);
    ProfilePictureCache::LobbySearchProfilePicturesUpdatedEvent().Remove(this);
}

void ProfilePictureTester::OnPictureUpdated(const std::string&, bool isCurrentUser) {
    if (TestMyProfileImage && isCurrentUser) ShowOwn();
}

void ProfilePictureTester::ShowOwn() {
    ProfilePictureCache* cache = ProfilePictureCache::Instance();
    if (!cache) return;
    for (Engine::UI::Image* image : Images) {
        if (image) image->Sprite = cache->GetMyProfilePicture();
    }
}

void ProfilePictureTester::ShowLobby() {
    ProfilePictureCache* cache = ProfilePictureCache::Instance();
    if (!cache || TestMyProfileImage) return;
    for (size_t i = 0; i < Images.size(); ++i) {
        // An empty slot is skipped without shifting the rest: with Images[1] unset, Images[2]
        // still shows lobby picture 2.
        if (Images[i]) Images[i]->Sprite = cache->GetLobbySearchProfilePicture(static_cast<int>(i));
    }
}

}  // namespace Online
