#pragma once

#include <string>
#include <vector>

#include "bake/sounds/signal.h"

namespace Bake {

/// One instrument's line. `Notes` are words such as "C4", "F#3:2" (two steps long), "C4+E4+G4"
/// (a chord), "x" (a drum stroke) and "." (a rest); a "|" only helps the eye.
struct TunePart {
    std::string Instrument;  ///< organ, lead, pad, bass, bell, kick, snare or hat
    std::string Notes;
    float Gain = 1.0f;
    int Start = 0;  ///< steps
    int Repeat = 1;
};

struct Tune {
    float StepsPerMinute = 240.0f;
    float Hall = 0.3f;  ///< how much of the hall is heard
    bool Loops = false;
    std::vector<TunePart> Parts;
};

/// Throws on an unknown instrument or note.
Signal Perform(const Tune& tune);

}  // namespace Bake
