#pragma once

#include "lab/match_setup.h"
#include "lab/simulate/match_record.h"

namespace Lab {

struct Simulation {
    MatchSetup setup;
    int framesPerSecond = 60;
    std::string traceFile;  ///< empty for none
    bool narrate = false;
    /// Who has the home side's controls: empty for the computer, "scripted", "novice" or "idle".
    std::string user;
    std::string assists = "Simplified";
    /// The follow camera's height, Medium, Low or High; empty keeps the user's setting.
    std::string camera;
    /// Runs out the clock of every period as it starts, so that the match goes to its shootout.
    bool toShootout = false;

    /// Plays one match in an application of its own. What goes wrong is told on standard error
    /// and counted in the record.
    MatchRecord Play(std::uint64_t seed) const;
    /// Builds a match and plays none of it, so that the content that it reads is read before the
    /// workers are forked, once for them all.
    void ReadContent() const;
};

}  // namespace Lab
