#pragma once

#include <string>

#include "lab/drive/words.h"

namespace HockeyBase {
class Match;
class Team;
}  // namespace HockeyBase

namespace Lab {

/// "home" and "away", or the sides as the user sees them: "user" and "opponent".
std::string ReadSide(Words& words);

/// The team that a side read by ReadSide names in the match; the user is the home side when no
/// side is played by a person.
const HockeyBase::Team& SideOf(const HockeyBase::Match& match, const std::string& side);

}  // namespace Lab
