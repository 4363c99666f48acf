#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// Pending means unread. The lists hold all that are neither removed nor expired, oldest first.
Bool cloudServices_hasPendingUserMessages();
Bool cloudServices_hasPendingUserMessagesOfType(Utf8 type);
Handle* cloudServices_getMessagesR(int32_t* length);
Handle* cloudServices_getMessagesOfTypeR(Utf8 type, int32_t* length);

// These wait for a connection. `overwrite` replaces this sender's earlier messages of the type.
void cloudServices_sendMessageToUser(StringHandle userID, Utf8 type, Utf8 json,
                                     int64_t lifetimeSeconds, Utf8 pushMessageID, Bool overwrite);
void cloudServices_sendMessageToFriends(Utf8 type, Utf8 json, int64_t lifetimeSeconds,
                                        Utf8 pushMessageID, Bool overwrite);

StringHandle jxCloudUserMessage_getID(Handle message);
StringHandle jxCloudUserMessage_getType(Handle message);
StringHandle jxCloudUserMessage_getPayloadR(Handle message);
Handle jxCloudUserMessage_getRewardBundle(Handle message);
Instant jxCloudUserMessage_getExpiryTime(Handle message);
Instant jxCloudUserMessage_getSentTime(Handle message);
StringHandle jxCloudUserMessage_getSendingUserID(Handle message);
StringHandle jxCloudUserMessage_getSendingUserName(Handle message);
Bool jxCloudUserMessage_isMarkedForDelete(Handle message);
Bool jxCloudUserMessage_isMarkedAsRead(Handle message);
/// The first reading grants the message's bundle.
Bool jxCloudUserMessage_markMessageAsRead(Handle message);
Bool jxCloudUserMessage_removeMessage(Handle message);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
