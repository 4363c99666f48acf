#pragma once

namespace HockeyBase {

class Match;
class MatchGenerator;

/// Connects the goals, lamps and benches of the match's stadium to its clock and rule keepers.
void WireStadium(Match& match);

/// Dresses the stadium for the two sides, and hands its camera and cinematics to the match.
void DressStadium(Match& match, const MatchGenerator& settings);

}  // namespace HockeyBase
