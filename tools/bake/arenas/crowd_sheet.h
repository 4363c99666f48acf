#pragma once

#include "bake/picture/picture.h"

namespace Bake {

/// Thirty-two frames, the first at the bottom, of sixteen spectators in each of the four moods:
/// two of the sheet's eight columns to a mood. The channels are amounts, not colours: red of the
/// shirt's colour, green of the skin's, blue of white.
Picture CrowdSheet();

}  // namespace Bake
