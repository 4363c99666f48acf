/*
 * Wraps the native library's friends data for one platform. A service gives the friends on its
 * platform, each paired with the platform's own view of them, while the static functions list
 * friends without regard to a platform. The plain getters ask the library again on each call and
 * store nothing; mappings are the part that a friend keeps in a cache. Pictures can be had at once
 * through the Get functions or later through the Request functions and a delegate.
 */
#pragma once

#include <functional>
#include <map>

#include "engine/ui/drawing/sprite.h"
#include "sdk/community/social/social_service.h"
#include "sdk/core/types/caches.h"
#include "sdk/core/types/jx_keyed_data_blob.h"

namespace Tolvane::Social::Services {

/// The user's friends on one platform, and their pictures. A missing picture is an empty sprite;
/// a sprite's name is its texture's.
class FriendsService final : public SocialService {
public:
    using Sprite = Engine::UI::Sprite;
    using ProfileImageRequestResultDelegate = std::function<void(const Sprite&)>;

    /// A friend as one platform knows them.
    class FriendMapping final : public Types::BaseObject {
    public:
        using BaseObject::BaseObject;

        ServiceType GetServiceType() const {
            return Native::jxSocialFriendMapping_getServiceType(_ptr);
        }
        NullableText SocialID() const {
            return BorrowedUtf8(Native::jxSocialFriendMapping_getSocialID(_ptr));
        }
        NullableText Name() const {
            return BorrowedUtf8(Native::jxSocialFriendMapping_getName(_ptr));
        }
        NullableText SocialHash() const {
            return BorrowedUtf8(Native::jxSocialFriendMapping_getSocialHash(_ptr));
        }
        Sprite GetProfileImage(int requestedWidth, int requestedHeight) const;
        // The delegate receives the sprite by const reference, so a callback that needs the
        // picture later must copy the sprite and not keep the reference. It must also be ready for
        // an empty one.
        void RequestProfileImage(int requestedWidth, int requestedHeight,
                                 ProfileImageRequestResultDelegate requestDelegate) const;
    };

    /// A friend on any platform, or on the cloud.
    class Friend final : public Types::BaseObject {
    public:
        using BaseObject::BaseObject;

        NullableText UserID() const { return BorrowedUtf8(Native::jxSocialFriend_getUserID(_ptr)); }
        NullableText UserName() const {
            return BorrowedUtf8(Native::jxSocialFriend_getUserName(_ptr));
        }
        std::shared_ptr<Types::JXKeyedDataBlob> SummaryStatus() const {
            return SafeNull<Types::JXKeyedDataBlob>(Native::jxSocialFriend_getSummaryStatus(_ptr),
                                                    false);
        }
        bool IsGameFriend() const { return Native::jxSocialFriend_isGameFriend(_ptr); }

        int MappingCount() const { return Native::jxSocialFriend_getMappingCount(_ptr); }
        // Never null: a mapping that does not exist reads as empty.
        std::shared_ptr<FriendMapping> GetFriendMapping(ServiceType serviceType);
        // The index is a position among this friend's mappings, below `MappingCount()`, and not a
        // platform number. A plain int picks this overload even if its value equals that of a
        // platform, so pass a `ServiceType` to ask by platform.
        std::shared_ptr<FriendMapping> GetFriendMapping(int mappingIndex);
        Objects<FriendMapping> Mappings();

    private:
        // Belongs to this `Friend` object, so another object for the same person starts with an
        // empty cache of its own.
        ObjectDictionaryCache<ServiceType, FriendMapping> _mappingCache;
    };

    /// A friend together with this platform's view of them.
    struct ServiceFriend {
        ServiceType Service;
        std::shared_ptr<Friend> BaseFriend;
        std::shared_ptr<FriendMapping> Mapping;
    };

    // The handle is looked up once, here. The platform may have no friends service, so
    // `SocialServices` checks `IsValid()` before it hands the object out.
    explicit FriendsService(ServiceType service)
        : SocialService(service, Native::jxSocialFriends_getSocialFriends(service)) {}

    static int BaseFriendCount();
    static std::shared_ptr<Friend> GetBaseFriend(int friendIndex);
    // Passes on the two functions above, not a list that is already filled.
    static Objects<Friend> BaseFriends() { return Indexed(BaseFriendCount, GetBaseFriend); }

    int FriendCount() const { return Native::jxSocialFriends_getFriendCount(_ptr); }
    std::shared_ptr<ServiceFriend> GetFriend(int friendIndex);
    Objects<ServiceFriend> Friends();

    Sprite GetMyProfileImage(int requestedWidth, int requestedHeight) const;
    void RequestMyProfileImage(int requestedWidth, int requestedHeight,
                               ProfileImageRequestResultDelegate requestDelegate) const;
};

}  // namespace Tolvane::Social::Services
