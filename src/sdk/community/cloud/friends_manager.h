/*
 * Gives access to the user's cloud friends and to the requests between users. A request wrapper
 * holds a native handle and asks the library again at each getter call, so its answers can change
 * between two reads. The manager sends requests, counts friends and hands out wrappers from its
 * caches. Changes arrive as events, shared ones for the whole application and some on the single
 * request.
 */
#pragma once

#include "backend/api/friends.h"
#include "sdk/community/social/friends_service.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud::Friends {

class FriendRequest final : public Types::JXObject {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        /// An answer comes with the wrapper for received requests, also to the user who asked.
        Engine::Event<std::shared_ptr<FriendRequest>> OnRequestReceived, OnRequestActioned,
            OnRequestAccepted, OnRequestDeclined, OnRequestSent;
    };
    static StaticEvents& Events();
    /// These fire only once `Events()` has been used.
    Engine::Event<> OnRequestActioned, OnRequestAccepted, OnRequestDeclined;

    // Get wrappers from `FriendsManager` instead of building them. Events are forwarded to the
    // cached wrapper, so one built directly would hear nothing on its own events.
    explicit FriendRequest(Handle ptr) : JXObject(ptr) {}

    /// The other user.
    NullableText UserID() const {
        return BorrowedString(Native::jxCloudFriendRequest_getUserID(_ptr));
    }
    NullableText UserName() const {
        return BorrowedString(Native::jxCloudFriendRequest_getUserName(_ptr));
    }
    Engine::DateTime ExpiryTime() const {
        return DateOf(Native::jxCloudFriendRequest_getExpiryTime(_ptr));
    }
    // Decides whether `Accept` and `Decline` are allowed; ask it first to avoid their exception.
    bool IsReceivedFromAnotherUser() const {
        return Native::jxCloudFriendRequest_isReceivedFromAnotherUser(_ptr);
    }
    bool HasBeenActioned() const { return Native::jxCloudFriendRequest_hasBeenActioned(_ptr); }
    bool HasBeenAccepted() const { return Native::jxCloudFriendRequest_hasBeenAccepted(_ptr); }
    bool HasBeenDeclined() const { return Native::jxCloudFriendRequest_hasBeenDeclined(_ptr); }

    // Both throw for a request that this user sent.
    bool Accept();
    bool Decline();

    std::string ToString() const override;
};

/// The user's friends on the cloud.
class FriendsManager {
public:
    using Friend = Social::Services::FriendsService::Friend;

    static bool SendFriendRequest(Text userID) {
        // The temporary string object lives until the end of the full expression, and so through
        // the native call. Storing its pointer in a variable first would leave that pointer
        // dangling.
        return Call(Native::cloudServices_sendFriendRequest, Types::JXString(userID).Ptr());
    }
    static bool RemoveFriend(const Friend& person) {
        return Call(Native::cloudServices_removeFriend, person.Ptr());
    }
    // Asks the library directly, without building wrappers or purging the cache as
    // `ReceivedRequests` does.
    static bool AnyFriendRequestsReceived() {
        return Call(Native::cloudServices_friendRequestsReceived);
    }
    static int NumberOfFriendsInvited() {
        return Call(Native::cloudServices_getNumberFriendsInvited);
    }
    static int NumberOfFriendInvitesAccepted() {
        return Call(Native::cloudServices_getNumberFriendsInvitesAccepted);
    }
    static int NumberOfFriends() { return Call(Native::cloudServices_getNumberFriends); }

    static Objects<FriendRequest> ReceivedRequests();
    static Objects<FriendRequest> SentRequests();
    static Objects<Friend> Friends();
    // Public because the event setup passes it on as a function that turns a handle into a
    // wrapper.
    static std::shared_ptr<FriendRequest> GetOrSetReceivedFriendRequest(Handle ptr);
    static std::shared_ptr<FriendRequest> GetOrSetSentFriendRequest(Handle ptr);
};

}  // namespace Tolvane::Cloud::Friends
