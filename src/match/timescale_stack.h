#pragma once

#include <optional>
#include <string>

namespace HockeyBase {

/// Named factors whose product is the game's time scale, so that the pause menu, a tutorial panel,
/// the shootout and the testers' console can each slow or stop time without knowing of the
/// others. It lives for the whole run, not for one match.
class TimescaleStack {
public:
    TimescaleStack() = delete;

    /// Adds the entry, or replaces its factor.
    static void SetTimescale(const std::string& elementName, float timescale);
    static void UnsetTimescale(const std::string& elementName);
    /// Every entry goes, and time runs at 1.
    static void ResetStack();
    static std::optional<float> Timescale(const std::string& elementName);
};

}  // namespace HockeyBase
