#pragma once

#include "engine/core/answered.h"
#include "match/match.h"

namespace HockeyBase {
class MatchGenerator;
}

namespace Shell {

/// What the match loader tells of the user's match as it starts and as it ends. The competitions
/// answer: they report the match, and count its result for the user's statistics, the cards, the
/// competition and achievements. With no answer, a match counts for nothing.
class MatchRecords : public Engine::Answered<MatchRecords> {
public:
    virtual ~MatchRecords() = default;

    /// The generator is set up and about to build the match.
    virtual void Started(const HockeyBase::MatchGenerator& /*generator*/) const {}
    /// While the match still exists; `match` is null when it was simulated.
    virtual void Ended(HockeyBase::Match* /*match*/,
                       HockeyBase::Match::MatchEndReason /*endReason*/) const {}
};

}  // namespace Shell
