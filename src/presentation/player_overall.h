#pragma once

namespace HockeyBase {

class PlayerData;

/// The overall on a player's card: his attributes by the weights of his own position. What the
/// club's screens show of him, and so what the match's presentation shows too.
float CardOverall(const PlayerData& player);

}  // namespace HockeyBase
