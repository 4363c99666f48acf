/*
 * Schedules and cancels notifications, and delivers the user's responses to them. A caller may
 * attach user data as text, which `EncodeToJSON` makes from a typed value and `ConvertUserData`
 * turns back into one. Responses can be heard through `Events()` or walked with
 * `NotificationResponses()`, and `MarkAsFinished` takes one off the pending list. The manager has
 * no state of its own beyond the event, so the list and its count come from native code each time.
 */
#pragma once

#include <functional>
#include <optional>

#include "backend/api/notifications.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/serial/json.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/jx_object.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Notifications {

/// The user has opened a notification. It stays pending until it is marked as finished.
class NotificationResponse final : public Types::JXObject {
public:
    explicit NotificationResponse(Handle ptr) : JXObject(ptr) {}

    NullableText Identifier() const {
        return BorrowedUtf8(Native::vqNotificationResponse_getIdentifier(_ptr));
    }
    NullableText UserData() const {
        return BorrowedUtf8(Native::vqNotificationResponse_getUserData(_ptr));
    }
    // Changes the pending list, so indices and counts read before this call may no longer hold.
    void MarkAsFinished() { Native::vqNotificationResponse_markAsFinished(_ptr); }

    /// Nothing, and a warning, if the user data is not a `T` in JSON.
    template <class T>
    std::optional<T> ConvertUserData() const {
        // Null user data is parsed as empty text. A notification shown without any data therefore
        // has nothing to decode, and callers should expect an empty optional as a normal result.
        try {
            return Engine::FromJson<T>(UserData().value_or(""));
        } catch (const Engine::JsonError&) {
            Engine::Log::Warning(
                "Tolvane.Notifications.NotificationResponse failed to parse Json User Data.");
            return std::nullopt;
        }
    }
};

/// Local notifications. For typed user data, pass `EncodeToJSON(data)`.
class NotificationManager {
public:
    using ResponsePtr = std::shared_ptr<NotificationResponse>;

    // `SetUpOnFirstUse` registers the native event, so get the instance through `Events()`; one
    // that is made directly receives nothing.
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<const NullableText& /*identifier*/, const NullableText& /*userData*/,
                      ResponsePtr>
            OnNotificationResponse;
    };
    static StaticEvents& Events();

    /// A listener for `OnNotificationResponse` that decodes the user data first.
    template <class T>
    static auto CreateJSONDecoderEventDelegate(
        std::function<void(const NullableText&, const std::optional<T>&, const ResponsePtr&)>
            listener) {
        // The listener is copied into the lambda, which can thus outlive this function. The raw
        // user data is ignored, because the decoding goes through the response.
        return [listener](const NullableText& identifier, const NullableText&,
                          const ResponsePtr& response) {
            // An empty listener is skipped. The listener gets no data both when the response is
            // null and when its JSON does not parse; the response argument tells the two apart.
            if (listener)
                listener(identifier, response ? response->ConvertUserData<T>() : std::nullopt,
                         response);
        };
    }
    template <class T>
    static std::string EncodeToJSON(const T& userData) {
        return Engine::ToJson(userData);
    }

    static void ShowNotificationNow(Text identifier, Text body, Text action = {},
                                    Text userData = {}) {
        Call(Native::vqNotifications_showNotificationNow, identifier, body, action, userData);
    }
    static void ShowNotificationAtTime(Text identifier, Engine::DateTime timeToShow, Text body,
                                       Text action = {}, Text userData = {});
    static void ShowNotificationDelayed(Text identifier, TimeSpan delayDuration, Text body,
                                        Text action = {}, Text userData = {}) {
        // The delay goes over in seconds, so a minute and a half becomes 90.
        Call(Native::vqNotifications_showNotificationDelayed, identifier,
             WholeSeconds(delayDuration), body, action, userData);
    }
    static void CancelNotification(Text identifier) {
        Call(Native::vqNotifications_cancelNotification, identifier);
    }
    static void CancelAllNotifications() { Call(Native::vqNotifications_cancelAllNotifications); }
    static void RegisterForRemoteNotifications(std::function<void(bool success)> resultDelegate,
                                               bool sandbox);

    // Asked of native code on each call. It bounds the index for `GetNotificationResponse`, whose
    // valid range is empty when this is 0.
    static int NotificationResponseCount() {
        return Call(Native::vqNotifications_getNotificationResponseCount);
    }
    static ResponsePtr GetNotificationResponse(int responseIndex);
    /// From the last to the first, so that each may be finished on the way.
    static Objects<NotificationResponse> NotificationResponses();
};

}  // namespace Tolvane::Notifications
