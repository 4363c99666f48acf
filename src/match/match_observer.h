#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

class Match;

/// Watches one match. The generator copies it from an inactive template, gives it the match and
/// then activates it, before the match's own components have started.
class MatchObserver : public Engine::Component {
public:
    /// Observers outlive the match: this tests false once it has gone.
    virtual Engine::Ref<Match> GetMatch() const { return _match; }
    virtual void SetMatch(Match* match);

protected:
    MatchObserver() = default;

private:
    Engine::Ref<Match> _match;
};

}  // namespace HockeyBase
