/*
 * Fetches inbox messages and announces new ones, wrapping their native handles in shared
 * `UserMessage` objects. `GetMessages` and the received event both go through one cache, so a
 * message that is announced and later listed is the same object. The event lives in
 * `Engine::PerApplication` while the cache lives in `UserCache`, so listeners are held apart from
 * the messages.
 */
#include "sdk/community/cloud/user_messaging.h"

#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/core/types/native_arrays.h"

namespace Tolvane::Cloud::UserMessaging {

namespace {

// Callers ask for the cache on each use and keep no reference to it, so they work with whichever
// one `UserCache` gives at that moment.
auto& UserMessageCache() {
    return UserCache<ObjectFlatCache<UserMessage>>();
}

}  // namespace

UserMessage::StaticEvents& UserMessage::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void UserMessage::StaticEvents::SetUpOnFirstUse() {
    EventManager::RegisterObjectEvent(EventManager::EventID::Cloud_OnUserMessageReceived,
                                      OnReceived, UserMessagingManager::GetOrSetUserMessage);
}

std::shared_ptr<Economy::Bundle> UserMessage::RewardBundle() {
    // The bundle is kept in the message, so those who share the message share one bundle too. This
    // write to `_rewardBundle` is why the method is not const.
    return FieldCache::GetSetValue(_rewardBundle, [this] {
        return SafeNull<Economy::Bundle>(Native::jxCloudUserMessage_getRewardBundle(_ptr));
    });
}

std::string UserMessage::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"Type", Type()},
                                           {"ExpiryTime", ExpiryTime()},
                                           {"SentTime", SentTime()},
                                           {"SendingUserID", SendingUserID()},
                                           {"SendingUserName", SendingUserName()},
                                           {"MarkedForDelete", MarkedForDelete()},
                                           {"Payload", Payload()}});
}

bool UserMessagingManager::HasPendingUserMessages(Text ofType) {
    return ofType ? Call(Native::cloudServices_hasPendingUserMessagesOfType, ofType)
                  : Call(Native::cloudServices_hasPendingUserMessages);
}

Objects<UserMessage> UserMessagingManager::GetMessages(NullableText ofType) {
    return UserMessageCache().Wrap(
        Native::PluginHelpers::EnumerateNativeObjectArray([ofType](int32_t* length) {
            // The lambda has its own copy of `ofType`, so the pointer from `c_str()` holds for the
            // whole native call.
            return ofType ? Native::cloudServices_getMessagesOfTypeR(ofType->c_str(), length)
                          : Native::cloudServices_getMessagesR(length);
        }));
}

std::shared_ptr<UserMessage> UserMessagingManager::GetOrSetUserMessage(Handle ptr) {
    return UserMessageCache().GetOrAddCachedObject(ptr);
}

}  // namespace Tolvane::Cloud::UserMessaging
