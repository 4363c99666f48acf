/*
 * Wraps native gift handles and connects the native gift events to the wrappers. Received and sent
 * gifts each have a per-user cache, which serves both the lists and the events, so that an event
 * reaches the object a caller may already hold. Setting up the shared events registers the native
 * ones, and for received gifts also passes them on to the single gift.
 */
#include "sdk/community/cloud/gift_manager.h"

#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/caches.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/core/types/native_arrays.h"

namespace Tolvane::Cloud::Gifts {

using namespace EventManager;
using Native::PluginHelpers::EnumerateNativeObjectArray;

namespace {

// Needs no tag to stay apart from the cache below, because the two hold different types.
auto& ReceivedGiftCache() {
    return UserCache<ObjectFlatCache<GiftReceived>>();
}
auto& SentGiftCache() {
    return UserCache<ObjectFlatCache<GiftSent>>();
}

}  // namespace

GiftReceived::StaticEvents& GiftReceived::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void GiftReceived::StaticEvents::SetUpOnFirstUse() {
    // Passes the shared event on to the same event of the gift concerned. `OnReceived` has no such
    // line, as a gift has no member event for its own arrival. Both lines come before the
    // registrations, so no native event can arrive ahead of them.
    ForwardToObject(OnActioned, &GiftReceived::OnActioned);
    ForwardToObject(OnAccepted, &GiftReceived::OnAccepted);
    RegisterObjectEvent(EventID::Cloud_OnGiftReceived, OnReceived,
                        GiftManager::GetOrSetReceivedGift);
    RegisterObjectEvent(EventID::Cloud_OnGiftActioned, OnActioned,
                        GiftManager::GetOrSetReceivedGift);
    // The native event for a collected gift is the one that raises `OnAccepted`. Whoever waits for
    // a gift to be collected subscribes there.
    RegisterObjectEvent(EventID::Cloud_OnGiftCollected, OnAccepted,
                        GiftManager::GetOrSetReceivedGift);
}

std::string GiftReceived::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"SendingUserID", SendingUserID()},
                                           {"SendingUserName", SendingUserName()},
                                           {"TransactionID", TransactionID()},
                                           {"RewardID", RewardID()},
                                           {"RewardAmount", RewardAmount()},
                                           {"HasBeenActioned", HasBeenActioned()},
                                           {"HasBeenCollected", HasBeenCollected()}});
}

GiftSent::StaticEvents& GiftSent::Events() {
    return Engine::PerApplication<StaticEvents>();
}
void GiftSent::StaticEvents::SetUpOnFirstUse() {
    // There is nothing to forward first, since a sent gift has no events of its own.
    RegisterObjectEvent(EventID::Cloud_OnGiftSent, OnSent, GiftManager::GetOrSetSentGift);
}
std::string GiftSent::ToString() const {
    return Helpers::ToStringParams(*this, {{"ReceivingUserID", ReceivingUserID()},
                                           {"SentTime", SentTime()},
                                           {"HasBeenSent", HasBeenSent()}});
}

Objects<GiftReceived> GiftManager::ReceivedGifts() {
    // The library's present list decides what stays cached: a gift still listed keeps its wrapper,
    // and one that has left the list loses its place.
    return ReceivedGiftCache().WrapAndPurge(
        EnumerateNativeObjectArray(Native::cloudServices_giftsReceivedR));
}
Objects<GiftSent> GiftManager::SentGifts() {
    return SentGiftCache().WrapAndPurge(
        EnumerateNativeObjectArray(Native::cloudServices_giftsSentR));
}
// The lookup for a single handle, used by the three received-gift events. Unlike `ReceivedGifts`,
// it purges nothing.
std::shared_ptr<GiftReceived> GiftManager::GetOrSetReceivedGift(Handle ptr) {
    return ReceivedGiftCache().GetOrAddCachedObject(ptr);
}
std::shared_ptr<GiftSent> GiftManager::GetOrSetSentGift(Handle ptr) {
    return SentGiftCache().GetOrAddCachedObject(ptr);
}

}  // namespace Tolvane::Cloud::Gifts
