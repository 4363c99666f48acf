/*
 * Turns native friend handles into wrapper objects and connects the native request events to them.
 * Received and sent requests have separate per-user caches, and both the lists and the events take
 * their wrappers from these. A request met in a list and later in an event can therefore be the
 * same object, which is what makes subscribing to a single request work. The connection is made
 * when the shared events are set up.
 */
#include "sdk/community/cloud/friends_manager.h"

#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/core/types/native_arrays.h"

namespace Tolvane::Cloud::Friends {

using Native::PluginHelpers::EnumerateNativeObjectArray;

namespace {

// Both request caches hold the same type, so the tag `Received` or `Sent` is what makes them two.
// Without it the two functions would return one cache, and listing one kind would purge wrappers
// of the other.
auto& ReceivedRequestCache() {
    return UserCache<ObjectFlatCache<FriendRequest>, struct Received>();
}
auto& SentRequestCache() {
    return UserCache<ObjectFlatCache<FriendRequest>, struct Sent>();
}

}  // namespace

FriendRequest::StaticEvents& FriendRequest::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void FriendRequest::StaticEvents::SetUpOnFirstUse() {
    using namespace EventManager;
    // The plain name is the shared event of this struct, and the member pointer is the event of a
    // single request. Forwarding is set up before the native registrations below, so that it is in
    // place for the first native event.
    ForwardToObject(OnRequestActioned, &FriendRequest::OnRequestActioned);
    ForwardToObject(OnRequestAccepted, &FriendRequest::OnRequestAccepted);
    ForwardToObject(OnRequestDeclined, &FriendRequest::OnRequestDeclined);
    // Turns the native handle into the wrapper that the event passes on. The next four
    // registrations share it; only the sent event looks in the other cache.
    const auto received = FriendsManager::GetOrSetReceivedFriendRequest;
    RegisterObjectEvent(EventID::Cloud_OnFriendRequestReceived, OnRequestReceived, received);
    RegisterObjectEvent(EventID::Cloud_OnFriendRequestActioned, OnRequestActioned, received);
    RegisterObjectEvent(EventID::Cloud_OnFriendRequestAccepted, OnRequestAccepted, received);
    RegisterObjectEvent(EventID::Cloud_OnFriendRequestDeclined, OnRequestDeclined, received);
    RegisterObjectEvent(EventID::Cloud_OnFriendRequestSent, OnRequestSent,
                        FriendsManager::GetOrSetSentFriendRequest);
}

bool FriendRequest::Accept() {
    // The direction is checked before the native call, so a wrong call throws without touching the
    // request. Callers have two outcomes to handle besides success: the exception, and false from
    // the library.
    if (!IsReceivedFromAnotherUser())
        throw std::runtime_error("Cannot accept a friend request that was sent from this user!");
    return Native::jxCloudFriendRequest_accept(_ptr);
}

bool FriendRequest::Decline() {
    // The same check as in `Accept`, again ahead of the native call.
    if (!IsReceivedFromAnotherUser())
        throw std::runtime_error("Cannot decline a friend request that was sent from this user!");
    return Native::jxCloudFriendRequest_decline(_ptr);
}

std::string FriendRequest::ToString() const {
    // The values are read through the getters at this moment, so two calls can give different text
    // for one request.
    return Helpers::ToStringParams(*this,
                                   {{"UserID", UserID()},
                                    {"UserName", UserName()},
                                    {"ExpiryTime", ExpiryTime()},
                                    {"IsReceivedFromAnotherUser", IsReceivedFromAnotherUser()},
                                    {"HasBeenActioned", HasBeenActioned()},
                                    {"HasBeenAccepted", HasBeenAccepted()},
                                    {"HasBeenDeclined", HasBeenDeclined()}});
}

Objects<FriendRequest> FriendsManager::ReceivedRequests() {
    // Wraps the handles that the library lists now and lets go of cached wrappers that are no
    // longer listed. With A and B cached and B and C listed, B keeps its wrapper, C gets a new one
    // and A leaves the cache.
    return ReceivedRequestCache().WrapAndPurge(
        EnumerateNativeObjectArray(Native::cloudServices_friendRequestsReceivedR));
}
Objects<FriendRequest> FriendsManager::SentRequests() {
    return SentRequestCache().WrapAndPurge(
        EnumerateNativeObjectArray(Native::cloudServices_friendRequestsSentR));
}
Objects<FriendsManager::Friend> FriendsManager::Friends() {
    // No tag is needed, as this is the one list of `Friend` wrappers kept here.
    return UserCache<ObjectFlatCache<Friend>>().WrapAndPurge(
        EnumerateNativeObjectArray(Native::cloudServices_friendList, false));
}
std::shared_ptr<FriendRequest> FriendsManager::GetOrSetReceivedFriendRequest(Handle ptr) {
    return ReceivedRequestCache().GetOrAddCachedObject(ptr);
}
std::shared_ptr<FriendRequest> FriendsManager::GetOrSetSentFriendRequest(Handle ptr) {
    return SentRequestCache().GetOrAddCachedObject(ptr);
}

}  // namespace Tolvane::Cloud::Friends
