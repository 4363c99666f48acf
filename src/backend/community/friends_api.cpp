/*
 * Gives the game plain calls for friends, friend requests and gifts, and passes them on to the
 * Friends object of the Device. A call that starts from a request or gift handle takes the number
 * out of its token and looks the record up anew, so a handle stands for an identity and two calls
 * with the same one can see different states. The friend list is lent from a vector that Friends
 * keeps, while the other arrays are handed over to the caller.
 */
#include "backend/api/friends.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Answer = FriendRequest::Answer;

// The method comes as a member pointer, which std::invoke applies to the Friends object, so one
// template serves methods of different signatures. The arguments are taken by value, so texts made
// in the call expression live until the method has returned.
template <class Question, class... Arguments>
auto Ask(Question question, Arguments... arguments) {
    return Enter(
        [&](Device& device) { return std::invoke(question, device.friends, arguments...); });
}

// The body is either a function of the device and the request or a pointer to a field of the
// request. It works on the copy that FindRequest returns, so a change to a request has to go
// through Friends.
template <class Body>
auto WithRequest(Handle request, Body body) {
    return EnterWith(
        request, Kind::FriendRequest,
        [](Device& device, const Token& token) { return device.friends.FindRequest(token.number); },
        body);
}

// Accepting and declining differ in the answer alone. The request is passed on as just looked up,
// with any earlier answer still in it.
bool Respond(Handle handle, Answer answer) {
    return WithRequest(handle, [&](Device& device, const FriendRequest& request) {
        return device.friends.Answer(request, answer);
    });
}

// Received and sent gifts share one lookup by number and differ in the kind asked for. The default
// suits received gifts, so a getter for sent ones must name Kind::GiftSent itself.
template <class Body>
auto WithGift(Handle gift, Body body, Kind kind = Kind::GiftReceived) {
    return EnterWith(
        gift, kind,
        [](Device& device, const Token& token) { return device.friends.FindGift(token.number); },
        body);
}

}  // namespace

Bool cloudServices_sendFriendRequest(StringHandle userID) {
    return Ask(&Friends::Invite, TextOf(userID));
}
Bool cloudServices_removeFriend(Handle person) {
    // The token of a friend carries the user as its id, as cloudServices_friendList makes it, so
    // no lookup is needed here.
    return Ask(&Friends::Remove, TextOf(IdOf(person, Kind::Friend)));
}
Bool cloudServices_friendRequestsReceived() {
    return !Ask(&Friends::OpenRequests, true).empty();
}
Handle* cloudServices_friendRequestsReceivedR(int32_t* length) {
    return HandOverArray(Ask(&Friends::OpenRequests, true), length);
}
Handle* cloudServices_friendRequestsSentR(int32_t* length) {
    return HandOverArray(Ask(&Friends::OpenRequests, false), length);
}
int32_t cloudServices_getNumberFriendsInvited() {
    return Ask(&Friends::CountInvitations, false);
}
int32_t cloudServices_getNumberFriendsInvitesAccepted() {
    return Ask(&Friends::CountInvitations, true);
}
int32_t cloudServices_getNumberFriends() {
    return CountOf(Ask(&Friends::List));
}

Handle* cloudServices_friendList(int32_t* length) {
    return Enter([&](Device& device) {
        // The caller gets a pointer into this vector, so the vector has to outlive the call. The
        // next call refills it, which ends the use of the earlier pointer.
        std::vector<Handle>& list = device.friends.lentList;
        list.clear();
        for (const std::string& user : device.friends.List())
            list.push_back(TokenFor(Kind::Friend, user));
        // The pointer is taken after the last push_back, since that may move the storage. Without
        // friends the caller must go by the length of 0, as data() of an empty vector need not be
        // null.
        Put(length, list.size());
        return list.data();
    });
}

StringHandle jxCloudFriendRequest_getUserID(Handle request) {
    return LendStringIfAny(WithRequest(request, &FriendRequest::otherUser));
}
StringHandle jxCloudFriendRequest_getUserName(Handle request) {
    return LendPublicName(WithRequest(request, &FriendRequest::otherUser));
}
Instant jxCloudFriendRequest_getExpiryTime(Handle request) {
    return WithRequest(request, &FriendRequest::expiresAt);
}
Bool jxCloudFriendRequest_isReceivedFromAnotherUser(Handle request) {
    return WithRequest(request, &FriendRequest::received);
}
Bool jxCloudFriendRequest_hasBeenActioned(Handle request) {
    return WithRequest(request, &FriendRequest::answer) != Answer::None;
}
Bool jxCloudFriendRequest_hasBeenAccepted(Handle request) {
    return WithRequest(request, &FriendRequest::answer) == Answer::Accepted;
}
// Not the reverse of jxCloudFriendRequest_hasBeenAccepted: while the answer is None, both are
// false.
Bool jxCloudFriendRequest_hasBeenDeclined(Handle request) {
    return WithRequest(request, &FriendRequest::answer) == Answer::Declined;
}
Bool jxCloudFriendRequest_accept(Handle request) {
    return Respond(request, Answer::Accepted);
}
Bool jxCloudFriendRequest_decline(Handle request) {
    return Respond(request, Answer::Declined);
}

Bool cloudServices_sendGift(StringHandle userID, Utf8 rewardID, int32_t amount) {
    return Ask(&Friends::SendGift, TextOf(userID), TextOf(rewardID), amount);
}
Bool cloudServices_giftsUncollected() {
    return !Ask(&Friends::OpenGifts, true).empty();
}
Handle* cloudServices_giftsReceivedR(int32_t* length) {
    return HandOverArray(Ask(&Friends::OpenGifts, true), length);
}
Handle* cloudServices_giftsSentR(int32_t* length) {
    return HandOverArray(Ask(&Friends::OpenGifts, false), length);
}

StringHandle jxCloudGiftReceived_getID(Handle handle) {
    return WithGift(handle,
                    [](Device&, const Gift& gift) { return LendString(std::to_string(gift.id)); });
}
StringHandle jxCloudGiftReceived_getTransactionID(Handle handle) {
    return WithGift(handle, [](Device&, const Gift& gift) {
        // Gift 12 from the user "ann" gives "ann-gift-12". The text is built from the gift's own
        // fields, so asking again for the same gift gives the same text.
        return LendString(gift.sender + "-gift-" + std::to_string(gift.id));
    });
}
StringHandle jxCloudGiftReceived_getSendingUserID(Handle gift) {
    return LendStringIfAny(WithGift(gift, &Gift::sender));
}
StringHandle jxCloudGiftReceived_getSendingUserName(Handle gift) {
    return LendPublicName(WithGift(gift, &Gift::sender));
}
StringHandle jxCloudGiftReceived_getRewardIdentifier(Handle gift) {
    return LendStringIfAny(WithGift(gift, &Gift::reward));
}
int32_t jxCloudGiftReceived_getRewardAmount(Handle gift) {
    return WithGift(gift, &Gift::amount);
}
Bool jxCloudGiftReceived_hasBeenCollected(Handle gift) {
    return WithGift(gift, &Gift::collected);
}

// Collecting is the only thing that can be done with a gift.
Bool jxCloudGiftReceived_hasBeenActioned(Handle gift) {
    return jxCloudGiftReceived_hasBeenCollected(gift);
}

Bool jxCloudGiftReceived_collect(Handle handle) {
    return WithGift(handle,
                    [](Device& device, const Gift& gift) { return device.friends.Collect(gift); });
}
StringHandle jxCloudGiftSent_getReceivingUserID(Handle gift) {
    return LendStringIfAny(WithGift(gift, &Gift::receiver, Kind::GiftSent));
}
Instant jxCloudGiftSent_getSentTime(Handle gift) {
    return WithGift(gift, &Gift::sentAt, Kind::GiftSent);
}
Bool jxCloudGiftSent_hasBeenSent(Handle gift) {
    return WithGift(gift, &Gift::id, Kind::GiftSent) != 0;
}

}  // namespace Tolvane::Native
