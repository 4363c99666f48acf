#pragma once

#include <string>

// Named factors whose product is the game's time scale, so that the pause menu, a tutorial panel
// and the shootout can each stop time without knowing of the others.
namespace HockeyBase {

void SetTimescale(const std::string& elementName, float timescale);
void UnsetTimescale(const std::string& elementName);
void ResetTimescales();

}  // namespace HockeyBase
