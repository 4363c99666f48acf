#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

class Match;
class MatchStateManager;
class Puck;
class Rulebook;

/// One duty of the officials, on a child of the match object. The state manager holds them all.
class RuleKeeper : public Engine::Component {
public:
    void OnCreate() override;

protected:
    RuleKeeper() = default;

    Match& GetMatch() const { return *_match; }
    MatchStateManager& Manager() const;
    const Rulebook& Rules() const;
    Puck& GetPuck() const;
    bool IsClockRunning() const;
    /// Calls are made only by an enabled keeper, and only in running play.
    bool IsOfficiating() const { return IsEnabled() && IsClockRunning(); }

private:
    Engine::Ref<Match> _match;
};

}  // namespace HockeyBase
