/*
 * Lets friends send each other rewards and shows the gifts in both directions. `GiftManager` sends
 * gifts and lists them, while the two wrapper types read one gift each from the library at every
 * getter call. A received gift can be collected through its wrapper, and its progress is also
 * reported by events. The sent side reports only through its shared event.
 */
#pragma once

#include "backend/api/friends.h"
#include "engine/core/event.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/jx_values.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Cloud::Gifts {

class GiftReceived final : public Types::JXObject {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<GiftReceived>> OnReceived, OnActioned, OnAccepted;
    };
    // The first use also connects the native events, so call it before relying on any gift event.
    static StaticEvents& Events();
    /// These fire only once `Events()` has been used.
    Engine::Event<> OnActioned, OnAccepted;

    // Meant for the cache. A second wrapper built by hand for the same gift would get none of the
    // forwarded events.
    explicit GiftReceived(Handle ptr) : JXObject(ptr) {}

    NullableText ID() const { return BorrowedString(Native::jxCloudGiftReceived_getID(_ptr)); }
    NullableText SendingUserID() const {
        return BorrowedString(Native::jxCloudGiftReceived_getSendingUserID(_ptr));
    }
    NullableText SendingUserName() const {
        return BorrowedString(Native::jxCloudGiftReceived_getSendingUserName(_ptr));
    }
    NullableText TransactionID() const {
        return BorrowedString(Native::jxCloudGiftReceived_getTransactionID(_ptr));
    }
    NullableText RewardID() const {
        return BorrowedString(Native::jxCloudGiftReceived_getRewardIdentifier(_ptr));
    }
    int RewardAmount() const { return Native::jxCloudGiftReceived_getRewardAmount(_ptr); }
    bool HasBeenActioned() const { return Native::jxCloudGiftReceived_hasBeenActioned(_ptr); }
    // Separate from `HasBeenActioned`, and each is asked of the library on its own; do not derive
    // one from the other.
    bool HasBeenCollected() const { return Native::jxCloudGiftReceived_hasBeenCollected(_ptr); }
    /// Grants the reward, once.
    bool Collect() { return Native::jxCloudGiftReceived_collect(_ptr); }

    std::string ToString() const override;
};

// Read-only: it offers no action and no events per gift, so progress shows through the getters or
// the shared `OnSent`.
class GiftSent final : public Types::JXObject {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<GiftSent>> OnSent;
    };
    static StaticEvents& Events();

    explicit GiftSent(Handle ptr) : JXObject(ptr) {}

    NullableText ReceivingUserID() const {
        return BorrowedString(Native::jxCloudGiftSent_getReceivingUserID(_ptr));
    }
    Engine::DateTime SentTime() const { return DateOf(Native::jxCloudGiftSent_getSentTime(_ptr)); }
    bool HasBeenSent() const { return Native::jxCloudGiftSent_hasBeenSent(_ptr); }

    std::string ToString() const override;
};

/// Rewards of the catalogue that friends send one another.
class GiftManager {
public:
    static bool SendGift(Text userID, Text rewardID, int rewardAmount) {
        // The two texts travel differently: the user ID as a native string object, the reward ID
        // as plain text. The temporary string object lasts until the call has returned, which is
        // why it is built inside the argument list.
        return Call(Native::cloudServices_sendGift, Types::JXString(userID).Ptr(), rewardID,
                    rewardAmount);
    }
    // A direct question to the library that leaves the cache of received gifts as it is.
    static bool AnyUncollectedGifts() { return Call(Native::cloudServices_giftsUncollected); }

    static Objects<GiftReceived> ReceivedGifts();
    static Objects<GiftSent> SentGifts();
    static std::shared_ptr<GiftReceived> GetOrSetReceivedGift(Handle ptr);
    static std::shared_ptr<GiftSent> GetOrSetSentGift(Handle ptr);
};

}  // namespace Tolvane::Cloud::Gifts
