#pragma once

#include "bake/sounds/signal.h"

/// The stands: many voices, each a buzz of its own pitch sung through a vowel.
namespace Bake::CrowdSounds {

/// Seamless loops.
Signal Murmur();
Signal Roar();

Signal Cheer();
Signal Oh();
Signal Groan();
Signal Welcome();

Signal RhythmicClapping();
Signal Chant();
Signal FingerWhistles();
Signal DrumAndShout();

}  // namespace Bake::CrowdSounds
