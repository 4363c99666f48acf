/*
 * Declares the C calls through which the game handles friends, friend requests and gifts. A list
 * call returns an array of handles and writes its size through `length`; each handle then goes to
 * the accessors with the matching prefix, and a request or a received gift is answered through its
 * own handle. Users are named by an ID text when something is sent to them, but a friend is
 * removed by handle.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

Bool cloudServices_sendFriendRequest(StringHandle userID);
Bool cloudServices_removeFriend(Handle person);
/// Whether any request waits for an answer.
Bool cloudServices_friendRequestsReceived();
Handle* cloudServices_friendRequestsReceivedR(int32_t* length);
Handle* cloudServices_friendRequestsSentR(int32_t* length);
/// Borrowed, and valid until the next call.
Handle* cloudServices_friendList(int32_t* length);
int32_t cloudServices_getNumberFriendsInvited();
int32_t cloudServices_getNumberFriendsInvitesAccepted();
int32_t cloudServices_getNumberFriends();

// The user of a request is the other one.
StringHandle jxCloudFriendRequest_getUserID(Handle request);
StringHandle jxCloudFriendRequest_getUserName(Handle request);
Instant jxCloudFriendRequest_getExpiryTime(Handle request);
Bool jxCloudFriendRequest_isReceivedFromAnotherUser(Handle request);
Bool jxCloudFriendRequest_hasBeenActioned(Handle request);
Bool jxCloudFriendRequest_hasBeenAccepted(Handle request);
Bool jxCloudFriendRequest_hasBeenDeclined(Handle request);
Bool jxCloudFriendRequest_accept(Handle request);
Bool jxCloudFriendRequest_decline(Handle request);

/// To a friend: `amount` times a reward of the catalogue.
Bool cloudServices_sendGift(StringHandle userID, Utf8 rewardID, int32_t amount);
Bool cloudServices_giftsUncollected();
// Requests share one set of accessors in both directions, but gifts do not: handles from this list
// go to the jxCloudGiftReceived_ calls, those from the sent list to jxCloudGiftSent_. Both are
// plain `Handle`, so a mix-up compiles.
Handle* cloudServices_giftsReceivedR(int32_t* length);
Handle* cloudServices_giftsSentR(int32_t* length);
StringHandle jxCloudGiftReceived_getID(Handle gift);
StringHandle jxCloudGiftReceived_getSendingUserID(Handle gift);
StringHandle jxCloudGiftReceived_getSendingUserName(Handle gift);
StringHandle jxCloudGiftReceived_getTransactionID(Handle gift);
StringHandle jxCloudGiftReceived_getRewardIdentifier(Handle gift);
int32_t jxCloudGiftReceived_getRewardAmount(Handle gift);
Bool jxCloudGiftReceived_hasBeenActioned(Handle gift);
Bool jxCloudGiftReceived_hasBeenCollected(Handle gift);
Bool jxCloudGiftReceived_collect(Handle gift);
StringHandle jxCloudGiftSent_getReceivingUserID(Handle gift);
Instant jxCloudGiftSent_getSentTime(Handle gift);
Bool jxCloudGiftSent_hasBeenSent(Handle gift);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
