#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tolvane::Cloud {

/// The stand-in game server's online league. Its computer-run users play with uploaded teams that
/// only the game can make, so the library asks the game for them.
class StandInLeague {
public:
    /// One computer-run user's team at one rating.
    struct WantedTeam {
        std::string Key;
        int Rating = 0;
        int Index = 0;  ///< the user's place in the league's catalogue
        std::string Name, HomeKit, AwayKit, Stadium;
    };

    static int CountWantedTeams();
    /// Cheap enough for every frame: false once a count has found none, until one is wanted.
    static bool MayWantTeams();
    static std::vector<WantedTeam> WantedTeams();
    /// False if no team is wanted by that key.
    static bool ProvideTeam(const std::string& key, std::span<const std::uint8_t> team);
    /// Moves the clock past the end of the league period that runs, or, between two, past the
    /// start of the next. Returns the seconds moved.
    static std::int64_t FinishPeriod();
};

}  // namespace Tolvane::Cloud
