#pragma once

namespace HockeyBase {

class TeamData;

/// Completes the line sets, goalies, extra men and shootout order from the squad's preferred
/// positions. What is already filled in correctly stays, so a second run changes nothing. A squad
/// short of some position keeps empty slots in its later lines.
void EnsureLines(TeamData& team);

}  // namespace HockeyBase
