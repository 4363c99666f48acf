#pragma once

#include "match/match_generator.h"

namespace Championship {

/// Tells analytics of the match that a generator is about to build.
void ReportMatchStart(const HockeyBase::MatchGenerator& generator);
/// Tells analytics how the user's match went.
void ReportMatchEnd(const HockeyBase::Match& match, HockeyBase::Match::MatchEndReason endReason);

}  // namespace Championship
