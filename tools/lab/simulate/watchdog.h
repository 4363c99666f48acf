#pragma once

#include <map>
#include <string>
#include <string_view>

#include "match/match.h"

namespace Lab {

/// Looks at a running match after each frame for what should never happen.
class Watchdog {
public:
    explicit Watchdog(const HockeyBase::Match& match) : _match(match) {}

    /// Throws with what it has found. `state` is the match's present state path.
    void Check(std::string_view state);

private:
    struct Standstill {
        Engine::Vector2 place;
        float since = 0;
    };

    void CheckProgress(std::string_view state);
    void CheckPuck(bool inPlay) const;
    void CheckPlayer(const HockeyBase::Player& player, bool inPlay);

    const HockeyBase::Match& _match;
    std::string _state;
    float _stateSince = 0;
    std::map<const HockeyBase::Player*, Standstill> _standstills;
};

}  // namespace Lab
