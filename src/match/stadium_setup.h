#pragma once

namespace HockeyBase {

class Match;

/// Connects the goals, lamps and benches of the match's stadium to its clock and rule keepers.
void WireStadium(Match& match);

}  // namespace HockeyBase
