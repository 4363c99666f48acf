/*
 * Answers the game's questions about live events and keeps their counters. Handles name a type, a
 * group or an event by the type's name and a number, and each call finds the definition again in
 * the content. What the three have in common is read through LiveScope, so one set of helpers
 * serves them all. Phases depend on the clock at the time of the call, and counter totals are
 * stored as documents in the save game.
 */
#include <fmt/format.h>

#include <charconv>

#include "backend/api/live_events.h"
#include "backend/api/objects.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Phase = LiveEvent::Phase;

// The pointer leads into the content's own map, so nothing is copied. It is null for a name that
// the content does not have.
const LiveEventType* FindType(Device& device, const Token& token) {
    const auto found = device.context.content.liveEventTypes.find(token.id);
    return found == device.context.content.liveEventTypes.end() ? nullptr : &found->second;
}

// The number of an event's token is its id within the type, so the type has to be found first.
const LiveEvent* FindEvent(Device& device, const Token& token) {
    const LiveEventType* type = FindType(device, token);
    return type ? WithId(type->events, token.number) : nullptr;
}

const LiveScope* FindScope(Device& device, const Token& token) {
    const LiveEventType* type = FindType(device, token);
    // Returns the type itself if the token stands for one, and null if there is no such type. Past
    // this line the type exists, and the number picks an event or a group of it.
    if (!type || token.kind == Kind::LiveEventType) return type;
    return token.kind == Kind::LiveEvent ? FindEvent(device, token)
                                         : WithId(type->groups, token.number);
}

template <class Body>
auto WithType(Handle type, Body body) {
    return EnterWith(type, Kind::LiveEventType, FindType, body);
}

template <class Body>
auto WithEvent(Handle event, Body body) {
    return EnterWith(event, Kind::LiveEvent, FindEvent, body);
}

// Returns the field by value, so callers may keep the result after the lookup is over. The field
// belongs to LiveScope, which is why types, groups and events all fit.
template <class T>
T OfScope(Handle handle, Kind kind, T LiveScope::* field) {
    return EnterWith(handle, kind, FindScope, field);
}

// The board's token gets no sub-name, which is enough because ReadScope admits single boards
// alone. The index defaults to the first board, the one that types and groups show.
Handle BoardOf(Handle handle, Kind kind, int32_t index = 0) {
    const auto boards = OfScope(handle, kind, &LiveScope::leaderboards);
    return TokenOf(Kind::Leaderboard, At(boards, index));
}

/// All of them if no phase is given.
std::vector<Handle> EventsOf(Handle handle, std::optional<Phase> phase) {
    return WithType(handle, [&](Device& device, const LiveEventType& type) {
        std::vector<const LiveEvent*> events;
        for (const LiveEvent& event : type.events) {
            // The events come in the order of their start from LiveEventType::Read, and the filter
            // keeps that order.
            if (!phase || event.PhaseAt(device.context.Now()) == phase) events.push_back(&event);
        }
        // Past events go by their end instead, so one that has just ended joins at the back and
        // the earlier ones keep their index. With one event from 1 to 10 and another from 2 to 5,
        // the second comes first.
        if (phase == Phase::Past)
            std::ranges::sort(events, {}, [](const LiveEvent* event) {
                return std::pair(event->until, event->id);
            });
        std::vector<Handle> handles;
        for (const LiveEvent* event : events)
            handles.push_back(TokenFor(Kind::LiveEvent, type.name, event->id));
        return handles;
    });
}

bool IsIn(Handle handle, Phase phase) {
    return WithEvent(handle, [&](Device& device, const LiveEvent& event) {
        return event.PhaseAt(device.context.Now()) == phase;
    });
}

// The moment is either the start or the end of the event. With an end at 500 the difference is 60
// at 440 and -20 at 520, before Saturated makes the result of it.
int32_t SecondsUntil(Handle handle, Instant LiveEvent::* moment) {
    return WithEvent(handle, [&](Device& device, const LiveEvent& event) {
        return Saturated(event.*moment - device.context.Now());
    });
}

template <class T>
std::optional<T> Config(Handle handle, Utf8 name) {
    return WithEvent(handle, [&](Device&, const LiveEvent& event) {
        const auto found = event.config.find(TextOf(name));
        // Gives a value only if the attribute exists and holds the type asked for. A list asked
        // for as text counts as missing, and so does a text asked for as a list.
        const T* value = found == event.config.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    });
}

template <class Number>
Number NumberIn(const std::string& text, Number fallback) {
    // The fallback doubles as the result, since from_chars leaves it alone when the text does not
    // begin with a number or the number does not fit. Anything after the number is ignored, so "12
    // laps" gives 12 and "3.7" read as an integer gives 3.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool HasCounter(Handle handle, Kind kind, Utf8 name) {
    return std::ranges::count(OfScope(handle, kind, &LiveScope::counters), TextOf(name));
}

// The class code keeps a type, a group and an event with equal numbers apart, and the type's name
// does so for equal numbers under different types. Totals already saved are found by this text, so
// a change to it would lose them.
std::string CounterDocument(const Token& token, Utf8 name) {
    return fmt::format("@counter {} {} {} {}", token.ClassCode(), token.number, token.id,
                       TextOf(name));
}

double CounterValue(Handle handle, Kind kind, Utf8 name) {
    return Enter(handle, kind, [&](Device& device, const Token& token) {
        // The name is not checked against the declared counters here. Text that does not begin
        // with a number counts as 0.
        return NumberIn(device.saves.Document(CounterDocument(token, name)), 0.0);
    });
}

bool Count(Handle handle, Kind kind, Utf8 name, double amount) {
    // The sum is formed before the checks, which is harmless as it only reads. It has to be finite
    // to be stored, and a negative amount is accepted and lowers the total.
    const double total = CounterValue(handle, kind, name) + amount;
    if (!HasCounter(handle, kind, name) || !std::isfinite(total) ||
        (kind == Kind::LiveEvent && !IsIn(handle, Phase::Active)))
        return false;
    return Enter(handle, kind, [&](Device& device, const Token& token) {
        // fmt writes the shortest text that reads back as the same double, so repeated saving does
        // not wear the total down.
        device.saves.SetDocument(CounterDocument(token, name), fmt::to_string(total));
        return true;
    });
}

}  // namespace

Handle cloudServices_getLiveEventType(Utf8 name) {
    return Enter([&](Device& device) {
        // The name is checked first because the token holds just the name, not a pointer to the
        // definition.
        return device.context.content.liveEventTypes.contains(TextOf(name))
                   ? TokenFor(Kind::LiveEventType, TextOf(name))
                   : nullptr;
    });
}

int32_t jxCloudLiveEventType_getTypeID(Handle type) {
    return OfScope(type, Kind::LiveEventType, &LiveScope::id);
}
StringHandle jxCloudLiveEventType_getTypeName(Handle type) {
    return LendStringIfAny(OfScope(type, Kind::LiveEventType, &LiveScope::name));
}
Handle jxCloudLiveEventType_getGlobalLeaderboard(Handle type) {
    return BoardOf(type, Kind::LiveEventType);
}

Handle jxCloudLiveEventType_getLiveEventByEventID(Handle handle, int32_t id) {
    return WithType(handle, [&](Device&, const LiveEventType& type) {
        // The id is looked up in this type's events, so an id that exists under another type gives
        // null.
        return WithId(type.events, id) ? TokenFor(Kind::LiveEvent, type.name, id) : nullptr;
    });
}

Handle jxCloudLiveEventType_getLiveEventGroupByGroupID(Handle handle, int32_t id) {
    return WithType(handle, [&](Device&, const LiveEventType& type) {
        return WithId(type.groups, id) ? TokenFor(Kind::LiveEventGroup, type.name, id) : nullptr;
    });
}

// Each of these calls builds the list again, so a count and the indexes after it belong together
// only as long as no event changes its phase in between. This pair ignores phases and is not
// affected.
int32_t jxCloudLiveEventType_getLiveEventCount(Handle type) {
    return CountOf(EventsOf(type, std::nullopt));
}
Handle jxCloudLiveEventType_getLiveEventByIndex(Handle type, int32_t index) {
    return HandleAt(EventsOf(type, std::nullopt), index);
}
int32_t jxCloudLiveEventType_getActiveLiveEventCount(Handle type) {
    return CountOf(EventsOf(type, Phase::Active));
}
Handle jxCloudLiveEventType_getActiveLiveEventByIndex(Handle type, int32_t index) {
    return HandleAt(EventsOf(type, Phase::Active), index);
}
int32_t jxCloudLiveEventType_getFutureLiveEventCount(Handle type) {
    return CountOf(EventsOf(type, Phase::Future));
}
Handle jxCloudLiveEventType_getFutureLiveEventByIndex(Handle type, int32_t index) {
    return HandleAt(EventsOf(type, Phase::Future), index);
}
int32_t jxCloudLiveEventType_getPastLiveEventCount(Handle type) {
    return CountOf(EventsOf(type, Phase::Past));
}
Handle jxCloudLiveEventType_getPastLiveEventByIndex(Handle type, int32_t index) {
    return HandleAt(EventsOf(type, Phase::Past), index);
}

int32_t jxCloudLiveEventGroup_getGroupID(Handle group) {
    return OfScope(group, Kind::LiveEventGroup, &LiveScope::id);
}
StringHandle jxCloudLiveEventGroup_getGroupName(Handle group) {
    return LendStringIfAny(OfScope(group, Kind::LiveEventGroup, &LiveScope::name));
}
Handle jxCloudLiveEventGroup_getGroupLeaderboard(Handle group) {
    return BoardOf(group, Kind::LiveEventGroup);
}

int32_t jxCloudLiveEvent_getEventID(Handle event) {
    return OfScope(event, Kind::LiveEvent, &LiveScope::id);
}
Bool jxCloudLiveEvent_isActiveEvent(Handle event) {
    return IsIn(event, Phase::Active);
}
Bool jxCloudLiveEvent_isFutureEvent(Handle event) {
    return IsIn(event, Phase::Future);
}
Bool jxCloudLiveEvent_isPastEvent(Handle event) {
    return IsIn(event, Phase::Past);
}
int32_t jxCloudLiveEvent_getSecondsRemaining(Handle event) {
    return SecondsUntil(event, &LiveEvent::until);
}
int32_t jxCloudLiveEvent_getSecondsUntilStart(Handle event) {
    return SecondsUntil(event, &LiveEvent::from);
}
int32_t jxCloudLiveEvent_getLeaderboardCount(Handle event) {
    return CountOf(OfScope(event, Kind::LiveEvent, &LiveScope::leaderboards));
}
Handle jxCloudLiveEvent_getLeaderboardByIndex(Handle event, int32_t index) {
    return BoardOf(event, Kind::LiveEvent, index);
}

Handle jxCloudLiveEvent_getLiveEventGroup(Handle event) {
    // The group is optional, and an event without one gives null. Otherwise the event's token
    // supplies the type's name, which the group's token needs as its id.
    const auto group = WithEvent(event, &LiveEvent::group);
    return group ? TokenFor(Kind::LiveEventGroup, IdOf(event, Kind::LiveEvent), *group) : nullptr;
}

Bool jxCloudLiveEvent_isConfigAttributeValid(Handle event, Utf8 name) {
    // True for text and for lists alike. The next function tells the two apart.
    return WithEvent(event, &LiveEvent::config).contains(TextOf(name));
}
Bool jxCloudLiveEvent_isConfigAttributeAnArray(Handle event, Utf8 name) {
    return Config<std::vector<int32_t>>(event, name).has_value();
}
int32_t jxCloudLiveEvent_getConfigAttributeAsInteger(Handle event, Utf8 name, int32_t fallback) {
    return NumberIn(Config<std::string>(event, name).value_or(""), fallback);
}
float jxCloudLiveEvent_getConfigAttributeAsFloat(Handle event, Utf8 name, float fallback) {
    return NumberIn(Config<std::string>(event, name).value_or(""), fallback);
}

StringHandle jxCloudLiveEvent_getConfigAttributeAsStringR(Handle event, Utf8 name,
                                                          StringHandle fallback) {
    const auto text = Config<std::string>(event, name);
    // Both ways leave the caller with a reference of its own to release, which is why the fallback
    // is retained and not just returned.
    return text ? HandOverString(*text) : jxObject_retain(fallback);
}

Handle jxCloudLiveEvent_getConfigAttributeAsIntegerArrayR(Handle event, Utf8 name) {
    const auto numbers = Config<std::vector<int32_t>>(event, name);
    // An empty list still gives an array, with no numbers in it. Null means that the attribute is
    // missing or is text.
    return numbers ? HandOver<IntArray>(*numbers) : nullptr;
}

Bool jxCloudLiveEventType_isGlobalResultAttributeValid(Handle type, Utf8 name) {
    return HasCounter(type, Kind::LiveEventType, name);
}
// The name must be one of the type's own counters. Counters of its groups and events are separate
// and are not added in here.
Bool jxCloudLiveEventType_incrementGlobalResultAttribute(Handle type, Utf8 name, double amount) {
    return Count(type, Kind::LiveEventType, name, amount);
}
double jxCloudLiveEventType_getGlobalResultAttributeValue(Handle type, Utf8 name) {
    return CounterValue(type, Kind::LiveEventType, name);
}

Bool jxCloudLiveEventGroup_isGroupResultAttributeValid(Handle group, Utf8 name) {
    return HasCounter(group, Kind::LiveEventGroup, name);
}
Bool jxCloudLiveEventGroup_incrementGroupResultAttribute(Handle group, Utf8 name, double amount) {
    return Count(group, Kind::LiveEventGroup, name, amount);
}
double jxCloudLiveEventGroup_getGroupResultAttributeValue(Handle group, Utf8 name) {
    return CounterValue(group, Kind::LiveEventGroup, name);
}

Bool jxCloudLiveEvent_isResultAttributeValid(Handle event, Utf8 name) {
    return HasCounter(event, Kind::LiveEvent, name);
}
Bool jxCloudLiveEvent_incrementResultAttribute(Handle event, Utf8 name, double amount) {
    // False if the event is not running, has no such counter or would reach a total that is not
    // finite. The stored total is then unchanged.
    return Count(event, Kind::LiveEvent, name, amount);
}
double jxCloudLiveEvent_getResultAttributeValue(Handle event, Utf8 name) {
    // Reading is not tied to the phase, so the total can still be asked for after the event has
    // ended.
    return CounterValue(event, Kind::LiveEvent, name);
}

}  // namespace Tolvane::Native
