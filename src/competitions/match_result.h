#pragma once

#include "match/match.h"

namespace Championship {

/// Everything that the end of the user's match counts for: his statistics, analytics, the cards,
/// the competition and achievements. The tutorial counts for nothing, and a quit only for
/// analytics.
void RecordMatchResult(HockeyBase::Match* match, HockeyBase::Match::MatchEndReason endReason);

}  // namespace Championship
