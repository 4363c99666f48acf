#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// A notification replaces an earlier one with its identifier. Showing it means a line in the log
// and in "notifications.log".
void vqNotifications_showNotificationNow(Utf8 identifier, Utf8 body, Utf8 action, Utf8 userData);
void vqNotifications_showNotificationAtTime(Utf8 identifier, int32_t secondsSince2001, Utf8 body,
                                            Utf8 action, Utf8 userData);
void vqNotifications_showNotificationDelayed(Utf8 identifier, int32_t seconds, Utf8 body,
                                             Utf8 action, Utf8 userData);
void vqNotifications_cancelNotification(Utf8 identifier);
void vqNotifications_cancelAllNotifications();
void vqNotifications_registerForRemoteNotifications(CallbackId callback, Bool sandbox);

// A response is pending until it is marked as finished.
int32_t vqNotifications_getNotificationResponseCount();
Handle vqNotifications_getNotificationResponse(int32_t index);
Utf8 vqNotificationResponse_getIdentifier(Handle response);
Utf8 vqNotificationResponse_getUserData(Handle response);
void vqNotificationResponse_markAsFinished(Handle response);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
