/*
 * Gives access to timed events, their configuration and the user's results in them. A caller
 * starts from `LiveEventManager` with a type name, then picks events from the type's collections
 * or by ID, and from an event reaches its group and leaderboards. Results exist on three levels,
 * event, group and type, with the same method names but separate native calls. Wrappers come from
 * caches, and their getters ask the library each time.
 */
#pragma once

#include "backend/api/live_events.h"
#include "sdk/community/cloud/scores_manager.h"
#include "sdk/core/types/caches.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Cloud::LiveEvents {

using Scores::Leaderboard;

/// Some events of one type, with result counters and a leaderboard in common.
class LiveEventGroup final : public Types::JXObject {
public:
    explicit LiveEventGroup(Handle ptr) : JXObject(ptr) {}
    // Use this instead of the constructor, so that events of one group share one wrapper.
    static std::shared_ptr<LiveEventGroup> GetOrAddLiveEventGroup(Handle ptr);

    int ID() const { return Native::jxCloudLiveEventGroup_getGroupID(_ptr); }
    NullableText Name() const {
        return BorrowedString(Native::jxCloudLiveEventGroup_getGroupName(_ptr));
    }
    std::shared_ptr<Leaderboard> GetLeaderboard() const {
        return Leaderboard::GetOrAddLeaderboard(
            Native::jxCloudLiveEventGroup_getGroupLeaderboard(_ptr));
    }

    // Ask this before using a name. `GetResultAttributeValue` returns a plain number, which cannot
    // by itself tell an unknown name from a real value.
    bool IsResultAttributeValid(Text attributeName) const {
        return Native::jxCloudLiveEventGroup_isGroupResultAttributeValid(_ptr, attributeName);
    }
    // The returned bool is the library's own answer, passed on unchanged.
    bool IncrementResultAttribute(Text attributeName, double incrementAmount) {
        return Native::jxCloudLiveEventGroup_incrementGroupResultAttribute(_ptr, attributeName,
                                                                           incrementAmount);
    }
    double GetResultAttributeValue(Text attributeName) const {
        return Native::jxCloudLiveEventGroup_getGroupResultAttributeValue(_ptr, attributeName);
    }

    std::string ToString() const override;
};

/// Something that runs for a set time, with its configuration and the user's results.
class LiveEvent final : public Types::JXObject {
public:
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<LiveEvent>> OnStart, OnEnd;
    };
    static StaticEvents& Events();
    /// These fire only once `Events()` has been used.
    Engine::Event<> OnStart, OnEnd;

    // For the caches; take wrappers from `GetOrAddLiveEvent`, as only the cached one has `OnStart`
    // and `OnEnd` forwarded to it.
    explicit LiveEvent(Handle ptr) : JXObject(ptr) {}
    static std::shared_ptr<LiveEvent> GetOrAddLiveEvent(Handle ptr);

    int ID() const { return Native::jxCloudLiveEvent_getEventID(_ptr); }
    std::shared_ptr<LiveEventGroup> GetLiveEventGroup() const {
        return LiveEventGroup::GetOrAddLiveEventGroup(
            Native::jxCloudLiveEvent_getLiveEventGroup(_ptr));
    }
    // `LiveEventType` passes this method and the next one to its collections as member pointers,
    // so they must keep the form of `LiveEventCollection::Condition`: const, no parameters,
    // returning bool.
    bool IsActiveEvent() const { return Native::jxCloudLiveEvent_isActiveEvent(_ptr); }
    bool IsFutureEvent() const { return Native::jxCloudLiveEvent_isFutureEvent(_ptr); }
    bool IsPastEvent() const { return Native::jxCloudLiveEvent_isPastEvent(_ptr); }
    // Built from a count of seconds: 90 from the library gives a span of a minute and a half. It
    // is read anew at each call and does not count down by itself.
    TimeSpan RemainingTime() const {
        return TimeSpan(Native::jxCloudLiveEvent_getSecondsRemaining(_ptr));
    }
    TimeSpan TimeUntilStart() const {
        return TimeSpan(Native::jxCloudLiveEvent_getSecondsUntilStart(_ptr));
    }

    int LeaderboardCount() const { return Native::jxCloudLiveEvent_getLeaderboardCount(_ptr); }
    std::shared_ptr<Leaderboard> GetLeaderboard(int index) const;
    Objects<Leaderboard> Leaderboards() const;

    bool IsConfigAttributeValid(Text attributeName) const {
        return Native::jxCloudLiveEvent_isConfigAttributeValid(_ptr, attributeName);
    }
    // Tells which getter fits: the overload without a default reads an array of integers, and
    // those with one read a single value.
    bool IsConfigAttributeAnArray(Text attributeName) const {
        return Native::jxCloudLiveEvent_isConfigAttributeAnArray(_ptr, attributeName);
    }
    // The type of the default picks the overload: 5 reads an integer and 5.0f a float. A plain 5.0
    // is a double, converts equally well to both, and does not compile.
    int GetConfigAttribute(Text attributeName, int defaultValue) const {
        return Native::jxCloudLiveEvent_getConfigAttributeAsInteger(_ptr, attributeName,
                                                                    defaultValue);
    }
    float GetConfigAttribute(Text attributeName, float defaultValue) const {
        return Native::jxCloudLiveEvent_getConfigAttributeAsFloat(_ptr, attributeName,
                                                                  defaultValue);
    }
    // The result goes through `TakeString`, while `Name` and similar getters use `BorrowedString`;
    // the two are not interchangeable. The default is wrapped in a temporary that lasts until the
    // native call has returned.
    NullableText GetConfigAttribute(Text attributeName, Text defaultValue) const {
        return TakeString(Native::jxCloudLiveEvent_getConfigAttributeAsStringR(
            _ptr, attributeName, Types::JXString(defaultValue).Ptr()));
    }
    // There is no default to fall back on, so the result is optional. Check it before use; an
    // optional without a value is not the same as an empty array.
    std::optional<std::vector<int32_t>> GetConfigAttribute(Text attributeName) const {
        return Types::JXIntArray(
                   Native::jxCloudLiveEvent_getConfigAttributeAsIntegerArrayR(_ptr, attributeName),
                   true)
            .Value();
    }

    bool IsResultAttributeValid(Text attributeName) const {
        return Native::jxCloudLiveEvent_isResultAttributeValid(_ptr, attributeName);
    }
    bool IncrementResultAttribute(Text attributeName, double incrementAmount) {
        return Native::jxCloudLiveEvent_incrementResultAttribute(_ptr, attributeName,
                                                                 incrementAmount);
    }
    double GetResultAttributeValue(Text attributeName) const {
        return Native::jxCloudLiveEvent_getResultAttributeValue(_ptr, attributeName);
    }

    std::string ToString() const override;
};

// A kind of event, with its events sorted into four lists and results that span them. The lists
// are members that hold their own caches, so keep the type's wrapper instead of copying them.
class LiveEventType final : public Types::JXObject {
public:
    /// One of a type's lists. Its wrappers are kept by position, and those that no longer belong
    /// are dropped at the first read in each frame.
    class LiveEventCollection {
    public:
        using Count = int32_t (*)(Handle);
        using Get = Handle (*)(Handle, int32_t);
        using Condition = bool (LiveEvent::*)() const;

        // Without a condition the collection is not pruned, which suits lists that events do not
        // leave.
        LiveEventCollection(Handle type, Count count, Get get, Condition condition = nullptr)
            : _type(type), _count(count), _get(get), _condition(condition) {}

        // Asked of the library at each call; the position cache may hold fewer entries than this.
        int EventCount() const { return _count(_type); }
        std::shared_ptr<LiveEvent> GetEvent(int index);
        std::shared_ptr<LiveEvent> operator[](int index) { return GetEvent(index); }
        // Not const, because reading an event can fill or prune the cache.
        Objects<LiveEvent>::Iterator begin();
        // The end is a mere marker: the iterator itself knows when it has run out, so the count is
        // not fixed when a loop starts.
        std::default_sentinel_t end() const { return {}; }

    private:
        ObjectListCache<LiveEvent> _listCache;
        // The collection keeps the handle and not a pointer to the type's wrapper that contains
        // it.
        Handle _type;
        Count _count;
        Get _get;
        Condition _condition;
        // The frame of the last prune, updated only in collections that have a condition.
        int _lastUpdateFrame = 0;
    };

    explicit LiveEventType(Handle ptr);

    int ID() const { return Native::jxCloudLiveEventType_getTypeID(_ptr); }
    NullableText Name() const {
        return BorrowedString(Native::jxCloudLiveEventType_getTypeName(_ptr));
    }
    std::shared_ptr<Leaderboard> GetLeaderboard() const {
        return Leaderboard::GetOrAddLeaderboard(
            Native::jxCloudLiveEventType_getGlobalLeaderboard(_ptr));
    }
    // Takes an event's own ID, as `LiveEvent::ID` returns it. This is not the position that the
    // collections expect.
    std::shared_ptr<LiveEvent> GetLiveEvent(int eventID) const {
        return LiveEvent::GetOrAddLiveEvent(
            Native::jxCloudLiveEventType_getLiveEventByEventID(_ptr, eventID));
    }
    std::shared_ptr<LiveEventGroup> GetLiveEventGroup(int groupID) const {
        return LiveEventGroup::GetOrAddLiveEventGroup(
            Native::jxCloudLiveEventType_getLiveEventGroupByGroupID(_ptr, groupID));
    }

    bool IsResultAttributeValid(Text attributeName) const {
        return Native::jxCloudLiveEventType_isGlobalResultAttributeValid(_ptr, attributeName);
    }
    // Adds to the result of the whole type. Events and groups have methods of the same name that
    // go to other native calls, so choose the object by the level that should count.
    bool IncrementResultAttribute(Text attributeName, double incrementAmount) {
        return Native::jxCloudLiveEventType_incrementGlobalResultAttribute(_ptr, attributeName,
                                                                           incrementAmount);
    }
    double GetResultAttributeValue(Text attributeName) const {
        return Native::jxCloudLiveEventType_getGlobalResultAttributeValue(_ptr, attributeName);
    }

    std::string ToString() const override;

    // All four are built from the same handle and differ in the native functions they read with.
    // One event can be in several at once.
    LiveEventCollection AllEvents, ActiveEvents, FutureEvents, PastEvents;
};

class LiveEventManager {
public:
    /// Throws for an unknown name.
    static std::shared_ptr<LiveEventType> GetLiveEventType(const std::string& typeName);
};

}  // namespace Tolvane::Cloud::LiveEvents
