/*
 * Resolves native live events, their groups and their types to shared wrappers, and keeps the
 * time-dependent event lists up to date. Events and groups are cached per user, types per
 * application by name. A type's collections add a cache by position on top of the event cache, and
 * drop outdated entries as frames pass. Start and end events use the same event cache, so they
 * reach the wrappers that the lists hand out.
 */
#include "sdk/community/cloud/live_events.h"

#include "engine/core/time.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/debug_text.h"

namespace Tolvane::Cloud::LiveEvents {

using Helpers::Exceptions::CheckIndex;

std::shared_ptr<LiveEventGroup> LiveEventGroup::GetOrAddLiveEventGroup(Handle ptr) {
    return UserCache<ObjectFlatCache<LiveEventGroup>>().GetOrAddCachedObject(ptr);
}
std::string LiveEventGroup::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()}, {"Name", Name()}});
}

LiveEvent::StaticEvents& LiveEvent::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void LiveEvent::StaticEvents::SetUpOnFirstUse() {
    using namespace EventManager;
    // Each shared event is passed on to the event of the same name on the live event concerned,
    // and this is arranged before native events can come in.
    ForwardToObject(OnStart, &LiveEvent::OnStart);
    ForwardToObject(OnEnd, &LiveEvent::OnEnd);
    RegisterObjectEvent(EventID::Cloud_OnLiveEventStart, OnStart, GetOrAddLiveEvent);
    RegisterObjectEvent(EventID::Cloud_OnLiveEventEnd, OnEnd, GetOrAddLiveEvent);
}

std::shared_ptr<LiveEvent> LiveEvent::GetOrAddLiveEvent(Handle ptr) {
    return UserCache<ObjectFlatCache<LiveEvent>>().GetOrAddCachedObject(ptr);
}

std::shared_ptr<Leaderboard> LiveEvent::GetLeaderboard(int index) const {
    // Valid indices run from 0 to the count less one: with 3 leaderboards, 2 passes and 3 is
    // rejected before the library sees it.
    CheckIndex(index, LeaderboardCount());
    return Leaderboard::GetOrAddLeaderboard(
        Native::jxCloudLiveEvent_getLeaderboardByIndex(_ptr, index));
}

Objects<Leaderboard> LiveEvent::Leaderboards() const {
    // Both functions capture the bare `this`, which does not keep the event alive. Hold on to the
    // event while using the sequence.
    return Indexed([this] { return LeaderboardCount(); },
                   [this](int index) { return GetLeaderboard(index); });
}

std::string LiveEvent::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()},
                                           {"IsActiveEvent", IsActiveEvent()},
                                           {"IsFutureEvent", IsFutureEvent()},
                                           {"IsPastEvent", IsPastEvent()},
                                           {"RemainingTime", RemainingTime()},
                                           {"TimeUntilStart", TimeUntilStart()},
                                           {"LeaderboardCount", LeaderboardCount()}});
}

std::shared_ptr<LiveEvent> LiveEventType::LiveEventCollection::GetEvent(int index) {
    const int frame = Engine::Time::FrameCount();
    // Prunes at most once per frame. If the last prune was in frame 10 and this is frame 11, the
    // exchange stores 11 and returns 10, so the list is pruned; the next read in frame 11 gets 11
    // back and skips it. Without a condition the exchange is not even evaluated.
    if (_condition && std::exchange(_lastUpdateFrame, frame) != frame)
        _listCache.Prune(std::mem_fn(_condition));
    // Checked against the library's present count, not against what is cached.
    CheckIndex(index, EventCount());
    // A position without a cached wrapper is resolved through the per-user event cache. The same
    // event thus has one wrapper in, for example, `AllEvents` and `ActiveEvents`.
    return _listCache.GetOrSetCachedObject(
        index, [&] { return LiveEvent::GetOrAddLiveEvent(_get(_type, index)); });
}

Objects<LiveEvent>::Iterator LiveEventType::LiveEventCollection::begin() {
    // Iteration reads through `GetEvent`, so the pruning and the index check hold for loops as
    // well.
    return Indexed([this] { return EventCount(); }, [this](int index) { return GetEvent(index); })
        .begin();
}

// Only active and future events get a condition, because an event leaves those lists as time
// passes. A past event stays past, and the full list does not depend on an event's state, so
// neither needs pruning.
LiveEventType::LiveEventType(Handle ptr)
    : JXObject(ptr),
      AllEvents(ptr, Native::jxCloudLiveEventType_getLiveEventCount,
                Native::jxCloudLiveEventType_getLiveEventByIndex),
      ActiveEvents(ptr, Native::jxCloudLiveEventType_getActiveLiveEventCount,
                   Native::jxCloudLiveEventType_getActiveLiveEventByIndex,
                   &LiveEvent::IsActiveEvent),
      FutureEvents(ptr, Native::jxCloudLiveEventType_getFutureLiveEventCount,
                   Native::jxCloudLiveEventType_getFutureLiveEventByIndex,
                   &LiveEvent::IsFutureEvent),
      PastEvents(ptr, Native::jxCloudLiveEventType_getPastLiveEventCount,
                 Native::jxCloudLiveEventType_getPastLiveEventByIndex) {}

std::string LiveEventType::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()}, {"Name", Name()}});
}

std::shared_ptr<LiveEventType> LiveEventManager::GetLiveEventType(const std::string& typeName) {
    // Types are kept under their name for the whole application, not per user like events and
    // groups. The function passed last asks the library for the handle of a name.
    return Engine::PerApplication<ObjectStringDictionaryCache<LiveEventType>>().GetOrFind(
        typeName, "typeName",
        [](Native::Utf8 name) { return Call(Native::cloudServices_getLiveEventType, name); });
}

}  // namespace Tolvane::Cloud::LiveEvents
