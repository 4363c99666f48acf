/*
 * Passes the notification calls on to the device's Notifications and reads responses back from
 * their tokens. A response is listed from the moment a notification is opened until it is marked
 * as finished.
 */
#include "backend/api/notifications.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

// It still waits for the next tick, which finds it due already.
void vqNotifications_showNotificationNow(Utf8 identifier, Utf8 body, Utf8 action, Utf8 userData) {
    vqNotifications_showNotificationDelayed(identifier, 0, body, action, userData);
}

void vqNotifications_showNotificationAtTime(Utf8 identifier, int32_t secondsSince2001, Utf8 body,
                                            Utf8 action, Utf8 userData) {
    Enter([&](Device& device) {
        // The time is stored as it comes and later compared with the context's Now(), so both must
        // count from the same start.
        device.notifications.Schedule(identifier, secondsSince2001, body, action, userData);
    });
}

void vqNotifications_showNotificationDelayed(Utf8 identifier, int32_t seconds, Utf8 body,
                                             Utf8 action, Utf8 userData) {
    Enter([&](Device& device) {
        // A negative delay gives a time in the past, which is due at the next tick.
        device.notifications.Schedule(identifier, device.context.Now() + seconds, body, action,
                                      userData);
    });
}

void vqNotifications_cancelNotification(Utf8 identifier) {
    // A null identifier reads as empty, and so removes only a notification scheduled under the
    // empty identifier.
    Enter([&](Device& device) { device.notifications.Cancel(TextOf(identifier)); });
}
void vqNotifications_cancelAllNotifications() {
    Enter([](Device& device) { device.notifications.CancelAll(); });
}

// The one cloud serves the sandbox too.
void vqNotifications_registerForRemoteNotifications(CallbackId callback, Bool /*sandbox*/) {
    Enter([&](Device& device) {
        // The callback gets its answer later, from the dispatcher, and whether the device is
        // online is asked only then. The context is captured by reference, so it must outlive the
        // queued call.
        device.context.dispatcher.Later([&context = device.context, callback] {
            context.events.CallBack(callback, context.IsOnline());
        });
    });
}

int32_t vqNotifications_getNotificationResponseCount() {
    return Enter([](Device& device) { return CountOf(device.notifications.responses); });
}
Handle vqNotifications_getNotificationResponse(int32_t index) {
    // An index outside the list gives null.
    return Enter([&](Device& device) { return HandleAt(device.notifications.responses, index); });
}
Utf8 vqNotificationResponse_getIdentifier(Handle response) {
    // The text belongs to a permanent token, so it stays readable after the response is finished.
    return IdOf(response, Kind::NotificationResponse);
}

Utf8 vqNotificationResponse_getUserData(Handle response) {
    const Token* token = AsToken(response, Kind::NotificationResponse);
    // Empty user data reads as null, as it does in the event that Notifications raises.
    return token && !token->scope.empty() ? token->scope.c_str() : nullptr;
}

void vqNotificationResponse_markAsFinished(Handle response) {
    // Later responses move down by one: after the first is finished, the one at index 1 is at 0. A
    // loop that finishes them by rising index would skip some.
    Enter([&](Device& device) { std::erase(device.notifications.responses, response); });
}

Bool tolvaneSimulation_openNotification(Utf8 identifier) {
    return Enter([&](Device& device) { return device.notifications.Open(TextOf(identifier)); });
}

}  // namespace Tolvane::Native
