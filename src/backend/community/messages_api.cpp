/*
 * Exposes the device's inbox as plain functions that work on message handles. Listing calls share
 * `List`, calls on one message go through `WithMessage`, and both sending routes build their
 * message in `Compose`. Functions ending in R return their text or arrays through the `HandOver`
 * helpers, while the others use the `Lend` helpers, so a new function should follow the same
 * pairing.
 */
#include "backend/api/messages.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

// Resolves a message handle to the inbox entry with the token's number, then applies `body` to it.
// `body` is either a callable taking the device and the message, or a pointer to a `Message`
// member when a plain field is enough.
template <class Body>
auto WithMessage(Handle message, Body body) {
    return EnterWith(
        message, Kind::Message,
        [](Device& device, const Token& token) { return device.inbox.Find(token.number); }, body);
}

// The untyped calls pass a null `type`, and the typed ones pass the caller's text through
// unchanged.
std::vector<Handle> List(Utf8 type, bool unreadOnly) {
    return Enter([&](Device& device) { return device.inbox.List(type, unreadOnly); });
}

Message Compose(const Device& device, std::string user, std::string sender, Utf8 type, Utf8 json,
                int64_t lifetime) {
    // The clock is read once, so expiry lies exactly one lifetime after sending: sent at 1000 with
    // a lifetime of 3600, a message expires at 4600.
    const Instant now = device.context.Now();
    return {std::move(user),          std::move(sender), TextOf(type), TextOf(json), "", now,
            now + Saturated(lifetime)};
}

}  // namespace

Bool cloudServices_hasPendingUserMessages() {
    // Pending means unread here. The full list of unread handles is built just to see whether it
    // has an entry.
    return !List(nullptr, true).empty();
}
Bool cloudServices_hasPendingUserMessagesOfType(Utf8 type) {
    return !List(type, true).empty();
}
Handle* cloudServices_getMessagesR(int32_t* length) {
    return HandOverArray(List(nullptr, false), length);
}
Handle* cloudServices_getMessagesOfTypeR(Utf8 type, int32_t* length) {
    return HandOverArray(List(type, false), length);
}

// Nothing leaves the machine, so there is no push message to send.
void cloudServices_sendMessageToUser(StringHandle userID, Utf8 type, Utf8 json,
                                     int64_t lifetimeSeconds, Utf8 /*pushMessageID*/,
                                     Bool overwrite) {
    Enter([&](Device& device) {
        // The sender is the current save user, not something the caller can choose.
        device.inbox.Send(
            Compose(device, TextOf(userID), device.saves.User(), type, json, lifetimeSeconds),
            overwrite);
    });
}

void cloudServices_sendMessageToFriends(Utf8 type, Utf8 json, int64_t lifetimeSeconds,
                                        Utf8 pushMessageID, Bool overwrite) {
    // The friends are fetched in an `Enter` of their own, which has finished before the loop body
    // runs. Each send then enters separately, so the batch is not one unit, and with no friends
    // nothing is sent.
    for (const std::string& user : Enter([](Device& device) { return device.friends.List(); })) {
        cloudServices_sendMessageToUser(LendString(user), type, json, lifetimeSeconds,
                                        pushMessageID, overwrite);
    }
}

void tolvaneSimulation_postServerMessage(Utf8 userID, Utf8 type, Utf8 payload,
                                         int64_t lifetimeSeconds, Utf8 bundle) {
    Enter([&](Device& device) {
        Message message = Compose(device, TextOf(userID), "", type, payload, lifetimeSeconds);
        // `Compose` has no bundle parameter, so the bundle is filled in before posting. Unlike a
        // message between users, this one goes to the cloud through `PostMessage` and not through
        // `inbox.Send`.
        message.bundle = TextOf(bundle);
        PostMessage(device.context.cloud, message);
    });
}

StringHandle jxCloudUserMessage_getID(Handle handle) {
    return WithMessage(handle, [](Device&, const Message& message) {
        // The id is a number internally and crosses this interface as decimal text.
        return LendString(std::to_string(message.id));
    });
}
StringHandle jxCloudUserMessage_getType(Handle message) {
    return LendStringIfAny(WithMessage(message, &Message::type));
}
StringHandle jxCloudUserMessage_getPayloadR(Handle handle) {
    return WithMessage(
        handle, [](Device&, const Message& message) { return HandOverString(message.payload); });
}
Handle jxCloudUserMessage_getRewardBundle(Handle message) {
    // The message stores the bundle as text; the caller gets a token of kind `Bundle` for it.
    return TokenIfAny(Kind::Bundle, WithMessage(message, &Message::bundle));
}
Instant jxCloudUserMessage_getExpiryTime(Handle message) {
    return WithMessage(message, &Message::expiresAt);
}
Instant jxCloudUserMessage_getSentTime(Handle message) {
    return WithMessage(message, &Message::sentAt);
}
StringHandle jxCloudUserMessage_getSendingUserID(Handle message) {
    return LendStringIfAny(WithMessage(message, &Message::sender));
}
StringHandle jxCloudUserMessage_getSendingUserName(Handle message) {
    return LendPublicName(WithMessage(message, &Message::sender));
}
Bool jxCloudUserMessage_isMarkedForDelete(Handle message) {
    return WithMessage(message, &Message::removed);
}
Bool jxCloudUserMessage_isMarkedAsRead(Handle message) {
    return WithMessage(message, &Message::read);
}
Bool jxCloudUserMessage_markMessageAsRead(Handle handle) {
    // The message arrives as const, so changes to it must go through the inbox, as in the removal
    // below.
    return WithMessage(handle, [](Device& device, const Message& message) {
        return device.inbox.MarkRead(message);
    });
}
Bool jxCloudUserMessage_removeMessage(Handle handle) {
    return WithMessage(handle, [](Device& device, const Message& message) {
        return device.inbox.Remove(message);
    });
}

}  // namespace Tolvane::Native
