/*
 * Models inbox messages and the sending of new ones, with payloads carried as JSON.
 * `UserMessagingManager` lists messages and sends them, and a `UserMessage` reads its fields from
 * native code on demand. A payload is turned into JSON by the send templates and back by
 * `GetPayload`, so sender and receiver must agree on the type `T`. The reward bundle is the one
 * value that a message keeps for itself.
 */
#pragma once

#include <optional>

#include "backend/api/messages.h"
#include "engine/core/log.h"
#include "engine/serial/json.h"
#include "sdk/core/types/jx_values.h"
#include "sdk/economy/bundle.h"

namespace Tolvane::Cloud::UserMessaging {

/// A message in the user's inbox, from another user or from the game server.
class UserMessage final : public Types::JXObject {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<UserMessage>> OnReceived;
    };
    static StaticEvents& Events();

    explicit UserMessage(Handle ptr) : JXObject(ptr) {}

    NullableText ID() const { return BorrowedString(Native::jxCloudUserMessage_getID(_ptr)); }
    NullableText Type() const { return BorrowedString(Native::jxCloudUserMessage_getType(_ptr)); }
    // Uses `TakeString` where the other texts use `BorrowedString`. The wrapper has to match how
    // its native getter hands over the memory, so change the two together.
    NullableText Payload() const {
        return TakeString(Native::jxCloudUserMessage_getPayloadR(_ptr));
    }
    /// Null if there is none. Reading the message grants it.
    std::shared_ptr<Economy::Bundle> RewardBundle();
    Engine::DateTime ExpiryTime() const {
        return DateOf(Native::jxCloudUserMessage_getExpiryTime(_ptr));
    }
    Engine::DateTime SentTime() const {
        return DateOf(Native::jxCloudUserMessage_getSentTime(_ptr));
    }
    NullableText SendingUserID() const {
        return BorrowedString(Native::jxCloudUserMessage_getSendingUserID(_ptr));
    }
    NullableText SendingUserName() const {
        return BorrowedString(Native::jxCloudUserMessage_getSendingUserName(_ptr));
    }

    bool MarkedForDelete() const { return Native::jxCloudUserMessage_isMarkedForDelete(_ptr); }
    // Asked of native code on each call, as `MarkedForDelete` is. No copy of either flag is kept
    // here that `ReadMessage` or `RemoveMessage` would have to update.
    bool MarkedAsRead() const { return Native::jxCloudUserMessage_isMarkedAsRead(_ptr); }
    bool ReadMessage() { return Native::jxCloudUserMessage_markMessageAsRead(_ptr); }
    bool RemoveMessage() { return Native::jxCloudUserMessage_removeMessage(_ptr); }

    /// Nothing, and a warning, if the payload is not a `T`.
    template <class T>
    std::optional<T> GetPayload() const {
        // A null payload is parsed as empty text. Only `JsonError` is caught, so other exceptions,
        // such as one from a constructor of `T`, reach the caller.
        try {
            return Engine::FromJson<T>(Payload().value_or(""));
        } catch (const Engine::JsonError&) {
            Engine::Log::Warning(
                "Tolvane.Cloud.UserMessaging.UserMessage failed to parse Json Payload.");
            return std::nullopt;
        }
    }

    std::string ToString() const override;

private:
    // Filled by `RewardBundle()`. Read it through that method, since null here may just mean that
    // nobody has asked yet.
    std::shared_ptr<Economy::Bundle> _rewardBundle;
};

/// A null type stands for all types.
class UserMessagingManager {
public:
    /// Whether any is unread.
    static bool HasPendingUserMessages(Text ofType = {});
    /// A snapshot: messages may be read or removed during the walk.
    static Objects<UserMessage> GetMessages(NullableText ofType = {});
    static std::shared_ptr<UserMessage> GetOrSetUserMessage(Handle ptr);

    template <class T>
    static void SendMessageToUser(Text userID, Text messageType, const T& payload,
                                  TimeSpan lifetime, Text pushMessageID, bool overwriteIfExists) {
        // The `JXString` and the JSON text are temporaries that live until the end of this full
        // expression. Their pointers are therefore valid during the call, but would dangle if they
        // were first stored in variables. The lifetime goes over in seconds, so two minutes become
        // 120.
        Call(Native::cloudServices_sendMessageToUser, Types::JXString(userID).Ptr(), messageType,
             Engine::ToJson(payload).c_str(), WholeSeconds(lifetime), pushMessageID,
             overwriteIfExists);
    }
    template <class T>
    static void SendMessageToFriends(Text messageType, const T& payload, TimeSpan lifetime,
                                     Text pushMessageID, bool overwriteIfExists) {
        // Has no recipient argument; otherwise the arguments follow the same order and lifetimes
        // as in `SendMessageToUser`.
        Call(Native::cloudServices_sendMessageToFriends, messageType,
             Engine::ToJson(payload).c_str(), WholeSeconds(lifetime), pushMessageID,
             overwriteIfExists);
    }
};

}  // namespace Tolvane::Cloud::UserMessaging
