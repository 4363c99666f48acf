/*
 * Reads the types of live events, with their groups and events, from the content and reports when
 * an event starts or ends. Reading checks that references to boards and groups lead somewhere, so
 * that later code can look them up by id. The watch compares each event's two moments with the
 * span since its last look.
 */
#include "backend/community/live_events.h"

#include "backend/content/content.h"
#include "backend/content/content_node.h"

namespace Backend {

namespace {

using Boards = std::vector<LeaderboardDefinition>;

LiveScope ReadScope(const ContentNode& node, const Boards& boards) {
    LiveScope scope{node.Required("id").Count(), node["name"].Text()};
    for (const ContentNode& counter : node["counters"].Children())
        scope.counters.push_back(counter.Text());
    for (const ContentNode& name : node["leaderboards"].Children()) {
        const LeaderboardDefinition* board = WithId(boards, name.Text());
        // Collections are refused because a scope stores the board's id alone, with no room for a
        // sub-name.
        if (!board || !board->members.empty())
            name.Fail("there is no single leaderboard '" + name.Text() + "'");
        scope.leaderboards.push_back(board->id);
    }
    return scope;
}

LiveEvent ReadEvent(const ContentNode& node, const LiveEventType& type, const Boards& boards) {
    LiveEvent event{ReadScope(node, boards)};
    // The type holds the events read so far, so the second of two with the same id fails. The same
    // id under another type is allowed.
    if (WithId(type.events, event.id)) node.Fail("the event is defined twice");
    if (node["group"]) event.group = node["group"].Count();
    if (event.group && !WithId(type.groups, *event.group)) node.Fail("there is no such group");
    event.from = node.Required("from").Time();
    event.until = node.Required("until").Time();
    for (const ContentNode& value : node["config"].Children()) {
        auto& attribute = event.config[value.Key()];
        if (value.IsScalar()) {
            attribute = value.Text();
            continue;
        }
        // A value with children becomes a list of integers, even an empty one, while a scalar
        // stays text until someone asks for a number.
        auto& numbers = attribute.emplace<std::vector<int32_t>>();
        for (const ContentNode& number : value.Children()) numbers.push_back(number.Integer());
    }
    return event;
}

}  // namespace

LiveEventType LiveEventType::Read(const ContentNode& node, const Boards& boards) {
    LiveEventType type{ReadScope(node, boards)};
    type.name = node.Key();
    // Groups have to be read before events, as ReadEvent looks each event's group up in the type.
    for (const ContentNode& group : node["groups"].Children())
        type.groups.push_back(ReadScope(group, boards));
    for (const ContentNode& event : node["events"].Children())
        type.events.push_back(ReadEvent(event, type, boards));
    // The id settles equal starts, so an event's index does not depend on the order in the
    // content.
    std::ranges::sort(type.events, {},
                      [](const LiveEvent& event) { return std::pair(event.from, event.id); });
    return type;
}

void LiveEventWatch::Tick() {
    // The first look is set when the watch is made, so moments before that are not announced. If
    // the clock goes back, nothing is raised, but moments that it then passes again are announced
    // again.
    const Instant now = _context.Now(), before = std::exchange(_lastLook, now);
    for (const auto& [name, type] : _context.content.liveEventTypes) {
        for (const LiveEvent& event : type.events) {
            // The span excludes its start and includes its end, so adjoining looks share no
            // moment: after looks at 100 and 110, a start at 100 belongs to the first and one at
            // 110 to the second. An event that lies wholly within one span raises both events, the
            // start first.
            const auto passed = [&](Instant moment) { return before < moment && moment <= now; };
            if (passed(event.from))
                _context.events.Raise(EventID::Cloud_OnLiveEventStart,
                                      TokenFor(Kind::LiveEvent, name, event.id));
            if (passed(event.until))
                _context.events.Raise(EventID::Cloud_OnLiveEventEnd,
                                      TokenFor(Kind::LiveEvent, name, event.id));
        }
    }
}

}  // namespace Backend
