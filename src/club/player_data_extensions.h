#pragma once

#include <string>

#include "players/player_position.h"

namespace PlayerDataExtensions {

/// In the current language: "LW". Empty for what is not one of the six positions.
std::string GetPositionShortName(HockeyBase::PlayerPosition position);

}  // namespace PlayerDataExtensions
