#pragma once

#include <chrono>
#include <string>

namespace Shell {

/// Durations as localised texts. The longer one is, the more of its small units are left out.
/// "3 days 5h", "2h 30m", "9m 5s"; empty below a second.
std::string GetCountdownString(std::chrono::duration<double> timeSpan);
/// The same, but a lone unit is written out: "1 hour".
std::string GetDeliveryString(std::chrono::duration<double> timeSpan);
/// "02:03:04", without whole days.
std::string GetStopWatchString(std::chrono::duration<double> timeSpan);

}  // namespace Shell
