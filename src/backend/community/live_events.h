#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/community/leaderboards.h"

namespace Backend {

/// What a type, a group and an event have in common.
struct LiveScope {
    int32_t id = 0;
    std::string name;
    std::vector<std::string> counters, leaderboards;
};

struct LiveEvent : LiveScope {
    enum class Phase { Future, Active, Past };

    Phase PhaseAt(Instant now) const {
        return now < from ? Phase::Future : now < until ? Phase::Active : Phase::Past;
    }

    std::optional<int32_t> group;
    Instant from = 0, until = 0;
    std::map<std::string, std::variant<std::string, std::vector<int32_t>>> config;
};

/// A token of a type, group or event has the type's name as its id.
struct LiveEventType : LiveScope {
    static LiveEventType Read(const ContentNode& node,
                              const std::vector<LeaderboardDefinition>& boards);

    std::vector<LiveScope> groups;
    std::vector<LiveEvent> events;  ///< by their start
};

/// Announces the starts and ends that pass while the game runs.
class LiveEventWatch {
public:
    explicit LiveEventWatch(Context& context) : _context(context), _lastLook(context.Now()) {}

    void Tick();

private:
    Context& _context;
    Instant _lastLook;
};

}  // namespace Backend
