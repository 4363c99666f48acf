/*
 * Serves friends, their platform mappings and their profile pictures from native handles. A friend
 * is found by index, wrapped as a cached `Friend`, and joined with its mapping on one platform to
 * make a `ServiceFriend`. Pictures take two paths: the `Get` methods look in the picture cache and
 * fetch on a miss, while the `Request` methods go straight to native code and store the picture
 * when the callback runs. Both end in `Portrait::Keep`, so a requested picture can later be found
 * by a `Get`.
 */
#include "sdk/community/social/friends_service.h"

#include <fmt/format.h>

#include "engine/render/assets/texture.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/delegate_wrapper.h"
#include "sdk/core/types/jx_image.h"

namespace Tolvane::Social::Services {

using Friend = FriendsService::Friend;
using FriendMapping = FriendsService::FriendMapping;
using Sprite = FriendsService::Sprite;

namespace {

// Stands where a friend's social ID would be in the picture's name, as in "myprofile-64x64".
constexpr const char* kOwnPicture = "myprofile";

/// Those of all platforms, by platform.
struct FriendCaches {
    // Assigning a new value empties the three containers together, so no `ServiceFriend` stays
    // cached under a handle whose `Friend` has gone. A container added later is covered as well.
    void ClearCache() { *this = {}; }

    ObjectFlatCache<Friend> friends;
    // The platform is part of the key because one friend handle can have a separate
    // `ServiceFriend` on each platform.
    DictionaryCache<std::pair<Native::ServiceType, Handle>,
                    std::shared_ptr<FriendsService::ServiceFriend>>
        serviceFriends;
    std::map<std::pair<Native::ServiceType, std::string>, Sprite> profileImages;
};

FriendCaches& Caches() {
    return Cloud::UserCache<FriendCaches>();
}

std::shared_ptr<Friend> WrapFriend(Handle ptr) {
    // A null handle gives an empty `Friend` outside the cache instead of a null pointer, which
    // lets `GetFriend` dereference the result without a test.
    return ptr ? Caches().friends.GetOrAddCachedObject(ptr) : std::make_shared<Friend>(nullptr);
}

/// Whose picture, on which platform.
struct Portrait {
    // Builds both the cache key and the asset name: owner "abc" at 128 by 64 gives "abc-128x64".
    // Lookup and storage must use the same format, or stored pictures would not be found.
    std::string NameFor(int width, int height) const {
        return fmt::format("{}-{}x{}", owner, width, height);
    }

    /// Keeps the picture under the size that it really has.
    Sprite Keep(Handle image, bool owned) const {
        Sprite sprite = Types::JXImage(image, owned).CreateSprite();
        // A failed picture is returned but not stored, so the next `Get` tries native code again.
        if (!sprite) return sprite;
        sprite.Texture->SetAssetName(NameFor(sprite.Texture->Width(), sprite.Texture->Height()));
        return Caches().profileImages[{service, sprite.Texture->AssetName()}] = sprite;
    }

    Sprite Get(Handle (*fetch)(Handle, int32_t, int32_t), Handle source, int width,
               int height) const {
        // Looks for the requested size, while `Keep` stores the real one. If 128x128 is asked for
        // and 100x100 comes back, a later call for 100x100 finds it, but one for 128x128 fetches
        // again.
        const auto known = Caches().profileImages.find({service, NameFor(width, height)});
        return known != Caches().profileImages.end() ? known->second
                                                     : Keep(fetch(source, width, height), true);
    }

    Native::CallbackId Callback(FriendsService::ProfileImageRequestResultDelegate result) const {
        // Copies the whole `Portrait`, since callers build it as a temporary that is gone before
        // the picture arrives. The image is passed as not owned here, whereas one fetched by `Get`
        // is passed as owned.
        return DelegateWrapper::CacheDelegate(
            [*this, result](void* image) { result(Keep(AsHandle(image), false)); }, true);
    }

    Native::ServiceType service;
    std::string owner;
};

Portrait PortraitOf(const FriendMapping& mapping) {
    return {mapping.GetServiceType(), mapping.SocialID().value_or("")};
}

}  // namespace

Sprite FriendMapping::GetProfileImage(int requestedWidth, int requestedHeight) const {
    return PortraitOf(*this).Get(Native::jxSocialFriend_getProfileImageR, _ptr, requestedWidth,
                                 requestedHeight);
}

void FriendMapping::RequestProfileImage(int requestedWidth, int requestedHeight,
                                        ProfileImageRequestResultDelegate requestDelegate) const {
    Native::jxSocialFriend_requestProfileImage(
        _ptr, requestedWidth, requestedHeight,
        PortraitOf(*this).Callback(std::move(requestDelegate)));
}

std::shared_ptr<FriendMapping> Friend::GetFriendMapping(ServiceType serviceType) {
    return _mappingCache.GetOrSetCachedObject(serviceType, [&] {
        return std::make_shared<FriendMapping>(
            Native::jxSocialFriend_getFriendMappingByService(_ptr, serviceType));
    });
}

std::shared_ptr<FriendMapping> Friend::GetFriendMapping(int mappingIndex) {
    const Handle mapping = Native::jxSocialFriend_getFriendMappingByIndex(_ptr, mappingIndex);
    // The platform is not known from an index, so the cache is given the handle along with
    // `GetServiceType` to derive the key. Both overloads thus share `_mappingCache`.
    return _mappingCache.GetOrSetByHandle(
        mapping, [&] { return std::make_shared<FriendMapping>(mapping); },
        &FriendMapping::GetServiceType);
}

Objects<FriendMapping> Friend::Mappings() {
    // The lambdas keep a raw `this`, so the `Friend` must stay alive while the sequence is in use.
    // The same holds for the service in `Friends()`.
    return Indexed([this] { return MappingCount(); },
                   [this](int index) { return GetFriendMapping(index); });
}

int FriendsService::BaseFriendCount() {
    return Call(Native::jxSocialFriends_getBaseFriendCount);
}
std::shared_ptr<Friend> FriendsService::GetBaseFriend(int friendIndex) {
    return WrapFriend(Call(Native::jxSocialFriends_getBaseFriend, friendIndex));
}

std::shared_ptr<FriendsService::ServiceFriend> FriendsService::GetFriend(int friendIndex) {
    const auto base = WrapFriend(Native::jxSocialFriends_getFriend(_ptr, friendIndex));
    // The key uses the handle, not the index, so a friend whose place in the list changes keeps
    // its `ServiceFriend`.
    return Caches().serviceFriends.GetOrSetCachedObject({Service, base->Ptr()}, [&] {
        return std::make_shared<ServiceFriend>(Service, base, base->GetFriendMapping(Service));
    });
}

Objects<FriendsService::ServiceFriend> FriendsService::Friends() {
    return Indexed([this] { return FriendCount(); },
                   [this](int index) { return GetFriend(index); });
}

Sprite FriendsService::GetMyProfileImage(int requestedWidth, int requestedHeight) const {
    return Portrait{Service, kOwnPicture}.Get(Native::jxSocialFriends_getMyProfileImageR, _ptr,
                                              requestedWidth, requestedHeight);
}

void FriendsService::RequestMyProfileImage(
    int requestedWidth, int requestedHeight,
    ProfileImageRequestResultDelegate requestDelegate) const {
    Native::jxSocialFriends_requestMyProfileImage(
        _ptr, requestedWidth, requestedHeight,
        Portrait{Service, kOwnPicture}.Callback(std::move(requestDelegate)));
}

}  // namespace Tolvane::Social::Services
