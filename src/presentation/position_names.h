#pragma once

#include <string>

#include "players/player_position.h"

namespace HockeyBase {

/// In the current language: "LW". Empty for what is not one of the six positions.
std::string PositionShortName(PlayerPosition position);

}  // namespace HockeyBase
