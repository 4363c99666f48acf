/*
 * Connects notification calls and events to the native layer, converting dates, callbacks and
 * handles on the way. Responses reach the game by two routes: an event as they arrive, and an
 * indexed list of those still pending.
 */
#include "sdk/community/device/notification_manager.h"

#include "engine/core/per_application.h"
#include "sdk/core/event_manager.h"

namespace Tolvane::Notifications {

NotificationManager::StaticEvents& NotificationManager::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void NotificationManager::StaticEvents::SetUpOnFirstUse() {
    // The lambda keeps a raw `this`, so the `StaticEvents` object must outlive the registration,
    // as the per-application instance does. A null response handle reaches listeners as a null
    // pointer.
    EventManager::RegisterEvent(EventManager::EventID::Notifications_OnNotificationResponse,
                                [this](void* identifier, void* userData, void* response) {
                                    OnNotificationResponse(
                                        BorrowedUtf8(identifier), BorrowedUtf8(userData),
                                        SafeNull<NotificationResponse>(AsHandle(response)));
                                });
}

void NotificationManager::ShowNotificationAtTime(Text identifier, Engine::DateTime timeToShow,
                                                 Text body, Text action, Text userData) {
    // Native code gets a point in time here, as seconds since an epoch, whereas
    // `ShowNotificationDelayed` gives it a length of time.
    const TimeSpan sinceEpoch(Native::PluginHelpers::MarshalToSecondsSinceEpoch(timeToShow));
    Call(Native::vqNotifications_showNotificationAtTime, identifier, WholeSeconds(sinceEpoch), body,
         action, userData);
}

void NotificationManager::RegisterForRemoteNotifications(std::function<void(bool)> resultDelegate,
                                                         bool sandbox) {
    // The wrapper turns the native flag into a `bool`, and copies `resultDelegate` because the
    // answer may come after this method has returned.
    const auto callback = DelegateWrapper::CacheDelegate(
        [resultDelegate](Native::Flag success) { resultDelegate(IsSet(success)); }, true);
    Call(Native::vqNotifications_registerForRemoteNotifications, callback, sandbox);
}

NotificationManager::ResponsePtr NotificationManager::GetNotificationResponse(int responseIndex) {
    // The count is read afresh, so an index that was valid before a response was finished may now
    // be refused. With a count of 3, indices 0 to 2 pass.
    Helpers::Exceptions::CheckIndex(responseIndex, NotificationResponseCount(), "responseIndex");
    return SafeNull<NotificationResponse>(
        Native::vqNotifications_getNotificationResponse(responseIndex));
}

Objects<NotificationResponse> NotificationManager::NotificationResponses() {
    // The count is read once, at the start. With three responses the walk visits 2, 1, 0, so
    // finishing 2 does not move 1 or 0. Going upwards, finishing 0 would move the next response
    // into its place and the walk would skip it.
    for (int index = NotificationResponseCount() - 1; index >= 0; --index)
        co_yield GetNotificationResponse(index);
}

}  // namespace Tolvane::Notifications
