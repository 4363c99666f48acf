#define DIMMING 1.0
#include "skin.glsl"
